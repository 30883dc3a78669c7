// terminal/grid_geometry.hpp — the grid of cells of the open terminal and its pixel size.
//
// Contract: a plain value; the "window:" setting changes it. Pixel sizes are what a picture of
// the grid measures; backends without pixels use the cells alone.
#pragma once

namespace terminal_core {

struct grid_geometry {
  int columns = 80, rows = 25;
  int cell_width = 8, cell_height = 16;
  int window_scale = 1;  // the window opens this many times the picture's size

  int pixel_width() const { return columns * cell_width; }
  int pixel_height() const { return rows * cell_height; }
};

}  // namespace terminal_core
