// Judges a dungeon file's text against the rules that the game relies on: the exact
// layout, doorway markers used in pairs between consecutive levels with corridor
// surroundings, two to four doorways per pair of levels, connected levels, a connected
// whole when each marker pair is one cell, and no two levels alike.
#pragma once

#include <string>
#include <vector>

namespace quota::dungeon_tool_test {

struct dungeon_shape {
  int levels;
  int width;
  int height;
};

// A description of every broken rule (at most a handful); empty for a good dungeon.
std::vector<std::string> dungeon_faults(const std::string& text, dungeon_shape shape);

}  // namespace quota::dungeon_tool_test
