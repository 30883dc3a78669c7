// quota/dungeon/dungeon_text.hpp — reading the significant characters of a dungeon file.
//
// Offers read_dungeon_text: from any input stream, exactly `cells` characters in reading order
// (level by level, row by row, column by column), whitespace skipped wherever it stands, and
// the marker cells grouped by character. Knows nothing of levels or positions: the caller maps
// reading index i to its cell. Never fails: a stream that ends early repeats the last character
// read for every missing cell, and a stream with no significant character at all reads as wall.
// Reading stops at the last cell needed, so memory and time follow the map, not the source.
// read_dungeon_file reads the named file, or the fallback file when the first cannot be opened
// (then `on_fallback`, when given, hears the errno of that open once the fallback is open); it
// throws quota::fatal_error naming the file when the one it opened is not a regular file or
// cannot be read, and naming both when neither opens.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace quota {

inline constexpr char WALL_CHARACTER = '#';
inline constexpr char FLOOR_CHARACTER = '.';

struct dungeon_text {
  std::string mCells;  // one significant character per cell, in reading order
  // Every character other than wall and floor, in signed-byte order, with the reading indices
  // of its cells in reading order.
  std::map<signed char, std::vector<std::size_t>> mMarkers;
};

dungeon_text read_dungeon_text(std::istream& in, std::size_t cells);

dungeon_text read_dungeon_file(const std::string& file, const std::string& fallback,
                               std::size_t cells,
                               const std::function<void(int error)>& on_fallback = {});

}  // namespace quota
