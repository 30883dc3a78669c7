// Places doorway markers into a generated level. A doorway marker sits at the dead end of
// a corridor: its one open side (west or east) is floor, the other seven cells around it
// are wall and stay wall, and the corridor is dug to the level's existing floor, so the
// level stays connected. Markers placed earlier keep their surroundings.
#pragma once

#include "tools/dungeon/level.hpp"
#include "tools/dungeon/seeded_random.hpp"

#include <vector>

namespace quota::dungeon_tool {

// The side of a marker from which its corridor arrives.
enum class opening { west, east };

class doorway_digger {
 public:
  // Callers guarantee that the level outlives the digger.
  explicit doorway_digger(level& map);

  // Puts `marker` on a wall cell whose corridor opens to `side`; false when the level has
  // no room left for it, in which case the level is unchanged.
  bool place(char marker, opening side, random_source& random);

 private:
  bool try_at(cell marker_cell, char marker, opening side);
  bool fits(cell marker_cell, cell open_cell) const;
  bool dig_to_floor(cell start, int first_direction);
  bool is_protected(cell c) const;
  void set_protected(cell c, bool value);

  level& mMap;
  // Cells around markers that later corridors must not touch.
  std::vector<bool> mProtected;
};

}  // namespace quota::dungeon_tool
