// Writes a dungeon's text (generator.hpp) to a file. The text goes to a temporary file beside
// `path` that is renamed to `path` only once complete, so `path` never holds half a dungeon. A
// `path` that exists and is not a regular file (a link, pipe, device or folder) is refused before
// anything is written.
#pragma once

#include <stdexcept>
#include <string>

namespace quota::dungeon_tool {

// The file could not be written; the message names it. No temporary file is left behind.
class write_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void write_dungeon(const std::string& path, const std::string& text);

}  // namespace quota::dungeon_tool
