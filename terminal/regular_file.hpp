// terminal/regular_file.hpp — reading a whole input file that must be a regular file of bounded
// size, so that a pipe, a device or a folder named as one neither hangs the program nor fills
// its memory.
//
// Contract: read_regular_file opens the file without blocking (a pipe with no writer does not
// wait) and reads at most `most` bytes. When the file cannot be opened at all the result says
// so (`opened` false, `error` the errno); every other failure throws std::runtime_error whose
// message names no file, for the caller to prefix: "is a folder", "is not a regular file (a
// pipe, device or socket)", "is larger than N bytes" or "cannot be read: REASON".
#pragma once

#include <cstddef>
#include <string>

namespace terminal_core {

struct file_text {
  bool opened = false;
  int error = 0;  // why the file could not be opened
  std::string text;
};

file_text read_regular_file(const std::string& path, std::size_t most);

}  // namespace terminal_core
