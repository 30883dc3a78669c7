// quota/shell/recording.hpp — what a recorded game keeps beside its input: the seed that every
// random choice of the run follows, and the date its welcome notice shows.
//
// Contract: a recording is an input script of the terminal (terminal/recorder.hpp) whose
// comment lines at the top are recording_header's: "Quota recording ...", "seed N" and
// "date YYYY-MM-DD". read_recording_header reads them back from the file and throws
// fatal_error "FILE: ..." when it cannot be read or is no recording.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace quota {

struct recorded_run {
  unsigned seed = 0;
  std::tm date{};
};

std::vector<std::string> recording_header(const recorded_run& run);
recorded_run read_recording_header(const std::string& file);

}  // namespace quota
