// One level of the dungeon as characters: "#" wall, "." floor, any other character a
// doorway marker. Cells outside the level read as wall, so callers may look one step
// beyond any edge without checking.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quota::dungeon_tool {

inline constexpr char wall_cell = '#';
inline constexpr char floor_cell = '.';

struct cell {
  int x = 0;
  int y = 0;
};

class level {
 public:
  // A level of width × height walls; callers guarantee both are positive.
  level(int width, int height);

  int width() const { return mWidth; }
  int height() const { return mHeight; }
  bool inside(cell c) const { return c.x >= 0 && c.y >= 0 && c.x < mWidth && c.y < mHeight; }
  // Inside and not on the outermost ring, which every level keeps as wall.
  bool interior(cell c) const {
    return c.x >= 1 && c.y >= 1 && c.x < mWidth - 1 && c.y < mHeight - 1;
  }

  char at(cell c) const { return inside(c) ? mCells[index(c)] : wall_cell; }
  bool is_wall(cell c) const { return at(c) == wall_cell; }
  // Callers guarantee that c is inside.
  void set(cell c, char value) { mCells[index(c)] = value; }

  // Row y as text; callers guarantee 0 <= y < height.
  std::string row(int y) const;

 private:
  std::size_t index(cell c) const { return static_cast<std::size_t>(c.y) * mWidth + c.x; }

  int mWidth;
  int mHeight;
  std::vector<char> mCells;
};

}  // namespace quota::dungeon_tool
