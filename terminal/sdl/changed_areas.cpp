/*
 * Scans the grid's rows from the top and gathers neighbouring changed rows into one open run,
 * which close_run turns into a pixel rectangle at the first unchanged row.
 */
#include "terminal/sdl/changed_areas.hpp"

#include <algorithm>

namespace terminal_core {

std::vector<SDL_Rect> changed_areas(const std::vector<std::uint64_t>& before,
                                    const std::vector<std::uint64_t>& after,
                                    const grid_geometry& grid) {
  std::vector<SDL_Rect> areas;
  // The run of rows being gathered: its first row and the changed columns it reaches.
  int first_row = -1, low = 0, high = 0;
  // end_row is the first row after the run. With cells of 8 by 16 pixels, rows 2 and 3 changed
  // over columns 4 to 9 give x 32, y 32, width 48, height 32.
  const auto close_run = [&](int end_row) {
    if (first_row < 0) return;
    areas.push_back({low * grid.cell_width, first_row * grid.cell_height,
                     (high - low + 1) * grid.cell_width, (end_row - first_row) * grid.cell_height});
    first_row = -1;
  };
  for (int y = 0; y < grid.rows; ++y) {
    int row_low = -1, row_high = -1;
    for (int x = 0; x < grid.columns; ++x) {
      const std::size_t cell = static_cast<std::size_t>(y) * grid.columns + x;
      if (before[cell] == after[cell]) continue;
      if (row_low < 0) row_low = x;
      row_high = x;
    }
    if (row_low < 0) {
      close_run(y);
      continue;
    }
    if (first_row < 0) {
      first_row = y;
      low = row_low;
      high = row_high;
    } else {
      low = std::min(low, row_low);
      high = std::max(high, row_high);
    }
  }
  // A run that reaches the bottom row has no unchanged row after it to close it.
  close_run(grid.rows);
  return areas;
}

}  // namespace terminal_core
