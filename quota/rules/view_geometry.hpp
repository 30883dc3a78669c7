// quota/rules/view_geometry.hpp — where a view cell lies relative to the player, who stands at
// the centre of the view grid.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "tessel/chart.hpp"

namespace quota {

// The player's cell: (width ÷ 2, height ÷ 2), truncating.
inline tessel::vec view_centre(const tessel::aligned_grid& grid) {
  return tessel::vec(grid.width / 2, grid.height / 2);
}

// The cell's offset from the centre.
inline tessel::vec view_offset(const tessel::aligned_grid& grid, tessel::vec cell) {
  const tessel::vec centre = view_centre(grid);
  return tessel::vec(cell.x - centre.x, cell.y - centre.y);
}

// The Chebyshev distance from the centre.
inline int view_distance(const tessel::aligned_grid& grid, tessel::vec cell) {
  const tessel::vec offset = view_offset(grid, cell);
  return std::max(std::abs(offset.x), std::abs(offset.y));
}

}  // namespace quota
