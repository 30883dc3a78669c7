// terminal/sdl/layer_cache.hpp — the bottom layers of a frame drawn once into a texture and
// copied, moved, into the frames that hold them moved by one pixel shift: a map sliding under
// the layers above it.
//
// Contract: follow(before, after) fits the cache to `after`, the frame to be drawn where
// `before` was: it keeps what it holds while after's bottom layers are the cached frame's moved
// by one shift (shifted_layers), draws them anew from `after` when they are before's moved by a
// shift that is not zero, and else empties; it says whether the cache then holds after's bottom
// layers. While it does, layers() is how many and copy(area) puts into `area` of the renderer's
// target (picture pixels) what drawing those layers of `after` over opaque black gives there:
// the texture has the target's pixel format, so that blending into it is blending into the
// target, and is copied whole pixels without blending. Layers that would need a texture far
// larger than the picture, or a texture that the renderer cannot make or draw into, leave the
// cache empty. The renderer, the painter and their assets must outlive the cache.
#pragma once

#include <cstdint>
#include <memory>

#include <SDL.h>

#include "terminal/frame_model.hpp"
#include "terminal/grid_geometry.hpp"
#include "terminal/sdl/renderer.hpp"

namespace terminal_core {

class layer_cache {
 public:
  layer_cache(SDL_Renderer* renderer, frame_renderer& painter, std::uint32_t pixel_format);

  bool follow(const frame_model& before, const frame_model& after, const grid_geometry& grid);
  int layers() const { return mLayers; }
  void copy(const SDL_Rect& area) const;
  void drop() { mLayers = 0; }

 private:
  struct texture_deleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };

  // Draws the bottom `layers` of `frame` into the texture; false when it cannot.
  bool draw(const frame_model& frame, const grid_geometry& grid, int layers);

  SDL_Renderer* mRenderer;
  frame_renderer& mPainter;
  std::uint32_t mPixelFormat;
  std::unique_ptr<SDL_Texture, texture_deleter> mTexture;
  int mTextureWidth = 0, mTextureHeight = 0;
  frame_model mCached;      // the frame whose bottom layers the texture holds
  int mLayers = 0;          // 0: the cache holds nothing
  SDL_Point mOrigin{0, 0};  // where the texture's top-left pixel lies in mCached's picture
  SDL_Point mShift{0, 0};   // of the frame followed last from mCached
};

}  // namespace terminal_core
