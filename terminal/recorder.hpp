// terminal/recorder.hpp — writes the input a terminal receives as a script that replays it.
//
// Contract: the file starts with the header lines given (each written as a '#' comment line),
// then holds one script line per event the backend delivered, in order: "FRAME N" where the
// event came after the Nth frame and the event before had come earlier, "CHECK DIGEST" where the
// last presented frame differs from the one last checked, and the event itself ("UP", "MOUSE 4 7",
// "CLOSE"). Each line is flushed as it is written, so a game that stops still leaves its recording.
// The constructor throws std::runtime_error "FILE: cannot write" when the file cannot be made.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "terminal/backend.hpp"

namespace terminal_core {

class recorder {
 public:
  recorder(const std::string& file, const std::vector<std::string>& header);

  // One event, delivered after `frame_number` frames were presented, the last of which had the
  // digest given.
  void record(const input_event& event, int frame_number, std::uint64_t shown_digest);

 private:
  void write(const std::string& line);

  std::string mFile;
  std::ofstream mOut;
  int mFrameNumber = 0;
  bool mChecked = false;
  std::uint64_t mCheckedDigest = 0;
};

}  // namespace terminal_core
