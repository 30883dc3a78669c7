// terminal/sdl/layer_shift.hpp — whether the bottom layers of a frame are another frame's moved
// by one pixel shift, as when a whole map slides.
//
// Contract: shifted_layers compares the layers of `after` with those of `before` from layer 0
// up to `end` (excluded). A layer counts while it holds as many items as before's, each a put with
// the code and colour of the item in its place there, and every put of the layers counted so far
// lies moved by the same pixels (the shift) from its counterpart; the count ends at the first
// layer that does not. A layer empty in both counts and takes any shift. `layers` is the count
// from layer 0, `filled` the count up to the highest of them that holds an item (0 when none
// does: the shift is then zero).
#pragma once

#include "terminal/frame_model.hpp"
#include "terminal/grid_geometry.hpp"

namespace terminal_core {

struct layer_shift {
  int layers = 0;
  int filled = 0;
  int dx = 0, dy = 0;
};

layer_shift shifted_layers(const frame_model& before, const frame_model& after,
                           const grid_geometry& grid, int end = frame_model::LAYER_COUNT);

}  // namespace terminal_core
