/*
 * Writes and reads the comment lines that make an input script a recording. The writer returns
 * them without the comment sign, while the reader expects "# " before each and strips it. Both
 * share TITLE_LINE and the same field formats, so a change to one side must be made to the other,
 * and older recordings stop being readable.
 */
#include "quota/shell/recording.hpp"

#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>

#include "quota/common/failure.hpp"
#include "terminal/regular_file.hpp"
#include "terminal/script_player.hpp"

namespace quota {

namespace {

constexpr const char* TITLE_LINE = "Quota recording: play it back with quota --replay FILE";

// A century counts only when 400 divides it: 2000 is a leap year, 1900 is not.
bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// "date YYYY-MM-DD" of a day that exists, in the years 1 to 9999 that the header writes.
std::optional<std::tm> recorded_date(const std::string& text) {
  int year = 0, month = 0, day = 0;
  char end = 0;
  // The last %c must find nothing: "date 2024-02-03" converts three fields, "date 2024-02-03x"
  // four, and is refused.
  if (std::sscanf(text.c_str(), "date %4d-%2d-%2d%c", &year, &month, &day, &end) != 3)
    return std::nullopt;
  constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || month < 1 || month > 12 || day < 1) return std::nullopt;
  // February 29 passes in 2024, where the limit is 28 + 1, and fails in 2023.
  if (day > DAYS[month - 1] + (month == 2 && leap(year) ? 1 : 0)) return std::nullopt;
  std::tm date{};
  date.tm_year = year - 1900;
  date.tm_mon = month - 1;
  date.tm_mday = day;
  return date;
}

}  // namespace

std::vector<std::string> recording_header(const recorded_run& run) {
  char date[32];
  std::snprintf(date, sizeof date, "date %04d-%02d-%02d", run.date.tm_year + 1900,
                run.date.tm_mon + 1, run.date.tm_mday);
  return {TITLE_LINE, "seed " + std::to_string(run.seed), date};
}

recorded_run read_recording_header(const std::string& file) {
  terminal_core::file_text read;
  try {
    read = terminal_core::read_regular_file(file, terminal_core::MAX_SCRIPT_BYTES);
  } catch (const std::exception& failure) {
    throw fatal_error(file + ": " + failure.what());
  }
  if (!read.opened)
    throw fatal_error(file + ": cannot read the recording: " + std::strerror(read.error));
  recorded_run run;
  bool titled = false, seeded = false, dated = false;
  std::istringstream in(read.text);
  std::string line;
  // The header is the comment block at the top; the first event ends it. A file saved with
  // CRLF line ends reads the same.
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("# ", 0) != 0) break;
    const std::string text = line.substr(2);
    // Where long has 64 bits, 4294967296 is read whole and refused by the bound, instead of
    // wrapping to seed 0.
    unsigned long seed = 0;
    char end = 0;
    if (text == TITLE_LINE) {
      titled = true;
    } else if (std::sscanf(text.c_str(), "seed %lu%c", &seed, &end) == 1 && seed <= 0xFFFFFFFFul) {
      run.seed = static_cast<unsigned>(seed);
      seeded = true;
    } else if (const std::optional<std::tm> date = recorded_date(text)) {
      run.date = *date;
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
