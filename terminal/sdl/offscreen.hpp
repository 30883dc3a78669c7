// terminal/sdl/offscreen.hpp — the picture of a frame as a PNG file, without a display.
//
// Contract: renders the frame with frame_renderer through SDL's software renderer onto a
// surface of the grid's pixel size (the same drawing code as the window) and writes it with
// IMG_SavePNG. Throws std::runtime_error naming the file when that fails.
#pragma once

#include <string>

#include "terminal/sdl/renderer.hpp"

namespace terminal_core {

void write_frame_png(const frame_model& frame, const grid_geometry& grid, const tile_assets& assets,
                     const std::string& file);

}  // namespace terminal_core
