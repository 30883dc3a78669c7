// terminal/drawn_codes.hpp — what a frame draws where, for every painter of its picture.
//
// Contract: visit_drawn_codes calls draw(code, pixel_x, pixel_y, argb) for every code that the
// frame draws, layers in ascending order and each layer's items in drawing order: a put's code
// at its cell's top-left pixel shifted by its offset; a print's code points one cell apart
// rightwards from its cell, in the colours of its markup, up to the picture's right edge. Items
// far outside the picture are skipped, since nothing of them shows and their pixel sums could
// overflow. Given a range of layers, it visits those alone. tile_origin is where a tile of the
// given size goes for a cell whose top-left pixel is (x, y), aligned to the cell as its tileset
// says.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "terminal/frame_model.hpp"
#include "terminal/grid_geometry.hpp"
#include "terminal/markup.hpp"
#include "terminal/settings.hpp"

namespace terminal_core {

struct pixel_point {
  int x = 0, y = 0;
};

pixel_point tile_origin(tile_align align, int x, int y, int width, int height,
                        const grid_geometry& grid);

template <class Draw>
void visit_drawn_codes(const frame_model& frame, const grid_geometry& grid, Draw&& draw,
                       int first_layer = 0, int end_layer = frame_model::LAYER_COUNT) {
  constexpr long long FAR_AWAY = 1 << 24;
  for (int layer = first_layer; layer < end_layer; ++layer) {
    for (const drawn_item& item : frame.layer(layer)) {
      const long long pixel_x = static_cast<long long>(item.x) * grid.cell_width + item.dx;
      const long long pixel_y = static_cast<long long>(item.y) * grid.cell_height + item.dy;
      if (std::llabs(pixel_x) > FAR_AWAY || std::llabs(pixel_y) > FAR_AWAY) continue;
      if (item.what == drawn_item::kind::put) {
        draw(item.code, static_cast<int>(pixel_x), static_cast<int>(pixel_y), item.color);
        continue;
      }
      int text_x = static_cast<int>(pixel_x);
      for (const text_run& run : parse_markup(frame.text(layer, item), item.color)) {
        for (char32_t code_point : run.code_points) {
          if (text_x >= grid.pixel_width()) break;  // the rest of the line is off the picture
          draw(static_cast<int>(code_point), text_x, static_cast<int>(pixel_y), run.color);
          text_x += grid.cell_width;
        }
      }
    }
  }
}

}  // namespace terminal_core
