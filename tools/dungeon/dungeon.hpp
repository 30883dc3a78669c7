// Builds a whole dungeon: `level_count` generated levels, each consecutive pair joined by
// two to four doorways. A doorway is one marker character used exactly twice: first on the
// upper level at the end of a corridor arriving from the west, then on the lower level at
// the start of a corridor leaving to the east. Every floor cell is reachable from every
// other once each marker pair is taken as one cell.
#pragma once

#include "tools/dungeon/level.hpp"
#include "tools/dungeon/seeded_random.hpp"

#include <string_view>
#include <vector>

namespace quota::dungeon_tool {

// Every printable character except space, wall and floor, in the order they are handed out.
inline constexpr std::string_view marker_characters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    "!\"$%&'()*+,-/:;<=>?@[\\]^_`{|}~";
inline constexpr int doorways_per_pair_minimum = 2;
inline constexpr int doorways_per_pair_maximum = 4;
// Each pair of levels needs at least the minimum number of distinct markers.
inline constexpr int maximum_level_count =
    1 + static_cast<int>(marker_characters.size()) / doorways_per_pair_minimum;

// Callers guarantee 1 <= level_count <= maximum_level_count and sizes of at least the
// minimum level size. Throws std::runtime_error when a level cannot take its doorways.
std::vector<level> build_dungeon(int level_count, int width, int height, random_source& random);

}  // namespace quota::dungeon_tool
