/*
 * Fills a new level with wall and copies out single rows of its row-major cells, where row y
 * starts at y * width.
 */
#include "tools/dungeon/level.hpp"

namespace quota::dungeon_tool {

level::level(int width, int height)
    : mWidth(width), mHeight(height),
      mCells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), wall_cell) {}

std::string level::row(int y) const {
  const auto start = mCells.begin() + static_cast<std::ptrdiff_t>(index({0, y}));
  return std::string(start, start + mWidth);
}

}  // namespace quota::dungeon_tool
