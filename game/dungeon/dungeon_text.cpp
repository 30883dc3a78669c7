#include "game/dungeon/dungeon_text.hpp"

#include <fstream>
#include <iterator>

#include "game/common.hpp"

namespace quota {

namespace {

// The characters the file format skips wherever they stand.
bool is_dungeon_whitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

dungeon_text read_dungeon_text(std::istream& in, std::size_t cells) {
  // The whole file at once: a dungeon is a few kilobytes, and one pass over a string is far
  // cheaper than a formatted extraction per character.
  const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  dungeon_text text;
  text.mCells.reserve(cells);
  // Before anything is read there is no character to repeat; wall keeps such a dungeon closed.
  char current = WALL_CHARACTER;
  std::size_t next = 0;
  for (std::size_t i = 0; i < cells; ++i) {
    while (next < content.size() && is_dungeon_whitespace(content[next])) ++next;
    if (next < content.size()) current = content[next++];
    text.mCells.push_back(current);
    if (current != WALL_CHARACTER && current != FLOOR_CHARACTER)
      text.mMarkers[static_cast<signed char>(current)].push_back(i);
  }
  return text;
}

dungeon_text read_dungeon_file(const std::string& file, const std::string& fallback,
                               std::size_t cells) {
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) in.open(fallback, std::ios::binary);
  // With no file there is no dungeon worth playing: stop instead of building a walled one.
  if (!in.is_open())
    throw fatal_error("cannot open the dungeon file \"" + file + "\" nor the fallback \"" +
                      fallback + "\"");
  return read_dungeon_text(in, cells);
}

}  // namespace quota
