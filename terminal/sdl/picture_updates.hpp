// terminal/sdl/picture_updates.hpp — a picture that keeps its pixels from frame to frame (the
// software renderer's window surface), each frame drawn over the one before only where they
// differ.
//
// Contract: draw_whole() draws a frame as frame_renderer::draw does; update() then draws a later
// frame only inside the rectangles of changed_areas, over the cells whose digests differ from
// the frame drawn before, and returns those rectangles (picture pixels, nothing presented).
// Either way the target then holds what frame_renderer::draw gives for the frame. When the
// bottom layers of a frame hold the items of the frame before moved by one pixel shift (a map
// that slides), a layer_cache draws them once and copies them moved, so that only the layers
// above them are drawn item by item; cached_layers() says how many layers the last update took
// from it (0: none). ready() says whether a frame was drawn to update. The renderer and the
// painter must outlive this.
#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "terminal/frame_model.hpp"
#include "terminal/grid_geometry.hpp"
#include "terminal/sdl/layer_cache.hpp"
#include "terminal/sdl/renderer.hpp"

namespace terminal_core {

class picture_updates {
 public:
  // pixel_format is the target's.
  picture_updates(SDL_Renderer* renderer, frame_renderer& painter, std::uint32_t pixel_format);

  void draw_whole(const frame_model& frame, const grid_geometry& grid);
  std::vector<SDL_Rect> update(const frame_model& frame, const grid_geometry& grid);
  int cached_layers() const { return mCachedLayers; }
  bool ready() const { return !mDigests.empty(); }

 private:
  SDL_Renderer* mRenderer;
  frame_renderer& mPainter;
  layer_cache mCache;
  frame_model mDrawn;
  std::vector<std::uint64_t> mDigests;  // of mDrawn; empty before the first frame
  int mCachedLayers = 0;
};

}  // namespace terminal_core
