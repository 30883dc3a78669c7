// terminal/sdl/changed_areas.hpp — where two pictures of the same grid differ, as a few
// rectangles to redraw, from the per-cell digests of frame_renderer::cell_digests.
//
// Contract: both digest lists hold one digest per cell of the grid, row by row. The result
// covers every cell whose digests differ and lists rectangles in picture pixels that do not
// overlap: one for each run of consecutive rows with a changed cell, as wide as the run's
// changed cells reach. No change gives none.
#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "terminal/grid_geometry.hpp"

namespace terminal_core {

std::vector<SDL_Rect> changed_areas(const std::vector<std::uint64_t>& before,
                                    const std::vector<std::uint64_t>& after,
                                    const grid_geometry& grid);

}  // namespace terminal_core
