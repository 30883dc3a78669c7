/*
 * Works out where a tile goes in its cell from the spare space, which is negative when the tile is
 * larger.
 */
#include "terminal/drawn_codes.hpp"

namespace terminal_core {

pixel_point tile_origin(tile_align align, int x, int y, int width, int height,
                        const grid_geometry& grid) {
  const int spare_x = grid.cell_width - width, spare_y = grid.cell_height - height;
  switch (align) {
    case tile_align::top_left: return {x, y};
    case tile_align::top_right: return {x + spare_x, y};
    case tile_align::bottom_left: return {x, y + spare_y};
    case tile_align::bottom_right: return {x + spare_x, y + spare_y};
    case tile_align::center: break;
  }
  // A 24-pixel tile in a 16-pixel cell has -8 to spare and starts 4 pixels before it.
  return {x + spare_x / 2, y + spare_y / 2};
}

}  // namespace terminal_core
