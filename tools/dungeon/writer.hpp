// Writes a dungeon's text (generator.hpp) to a file. The text goes to a file beside `path` that
// has no name while it is written (O_TMPFILE, where the file system offers it; a named temporary
// file otherwise), is named once complete and renamed to `path`, so `path` never holds half a
// dungeon and a generator killed while it writes leaves no temporary file. A `path` that exists
// and is not a regular file (a link, pipe, device or folder) is refused before anything is
// written.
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
