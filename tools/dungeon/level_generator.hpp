// Lays out one level as rectangular rooms joined by corridors. Room sizes and the number
// of rooms grow with the level; every floor cell of the result is connected to every
// other through 4-neighbour steps, and the outermost ring of cells stays wall.
#pragma once

#include "tools/dungeon/level.hpp"
#include "tools/dungeon/seeded_random.hpp"

namespace quota::dungeon_tool {

// The smallest level that still holds rooms and the doorways of two neighbouring levels.
inline constexpr int minimum_level_width = 20;
inline constexpr int minimum_level_height = 10;

// Callers guarantee width >= minimum_level_width and height >= minimum_level_height.
level generate_level(int width, int height, random_source& random);

}  // namespace quota::dungeon_tool
