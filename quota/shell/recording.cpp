#include "quota/shell/recording.hpp"

#include <cstdio>
#include <fstream>

#include "quota/common/failure.hpp"

namespace quota {

namespace {

constexpr const char* TITLE_LINE = "Quota recording: play it back with quota --replay FILE";

}  // namespace

std::vector<std::string> recording_header(const recorded_run& run) {
  char date[32];
  std::snprintf(date, sizeof date, "date %04d-%02d-%02d", run.date.tm_year + 1900,
                run.date.tm_mon + 1, run.date.tm_mday);
  return {TITLE_LINE, "seed " + std::to_string(run.seed), date};
}

recorded_run read_recording_header(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) throw fatal_error(file + ": cannot read the recording");
  recorded_run run;
  bool titled = false, seeded = false, dated = false;
  std::string line;
  // The header is the comment block at the top; the first event ends it.
  while (std::getline(in, line) && line.rfind("# ", 0) == 0) {
    const std::string text = line.substr(2);
    unsigned long seed = 0;
    int year = 0, month = 0, day = 0;
    char end = 0;
    if (text == TITLE_LINE) {
      titled = true;
    } else if (std::sscanf(text.c_str(), "seed %lu%c", &seed, &end) == 1 && seed <= 0xFFFFFFFFul) {
      run.seed = static_cast<unsigned>(seed);
      seeded = true;
    } else if (std::sscanf(text.c_str(), "date %d-%d-%d%c", &year, &month, &day, &end) == 3 &&
               month >= 1 && month <= 12 && day >= 1 && day <= 31) {
      run.date.tm_year = year - 1900;
      run.date.tm_mon = month - 1;
      run.date.tm_mday = day;
      dated = true;
    }
  }
  if (!titled || !seeded || !dated)
    throw fatal_error(file + ": not a Quota recording (its first lines give no " +
                      (!titled   ? "title"
                       : !seeded ? "seed"
                                 : "date") +
                      ")");
  return run;
}

}  // namespace quota
