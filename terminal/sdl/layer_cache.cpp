/*
 * Keeps a frame's bottom layers in a texture so that a sliding picture can be copied rather than
 * drawn again. follow decides for each new frame whether the texture still serves or draw must
 * refill it, and records the shift that copy then applies.
 */
#include "terminal/sdl/layer_cache.hpp"

#include "terminal/sdl/layer_shift.hpp"

namespace terminal_core {

namespace {

// A cache larger than this many pictures costs more memory than its copies save.
constexpr long long LARGEST_CACHE = 4;

}  // namespace

layer_cache::layer_cache(SDL_Renderer* renderer, frame_renderer& painter,
                         std::uint32_t pixel_format)
    : mRenderer(renderer), mPainter(painter), mPixelFormat(pixel_format) {}

bool layer_cache::follow(const frame_model& before, const frame_model& after,
                         const grid_geometry& grid) {
  if (mLayers > 0) {
    // Compared with the cached frame, not with before, so the shift is the whole way moved since
    // the texture was drawn and one drawing serves many frames.
    const layer_shift kept = shifted_layers(mCached, after, grid, mLayers);
    if (kept.layers == mLayers) {
      mShift = {kept.dx, kept.dy};
      return true;
    }
  }
  // Only the layer count is cleared; the texture stays for draw to reuse at the same size. If draw
  // fails, the cache is thus already empty.
  drop();
  const layer_shift slide = shifted_layers(before, after, grid);
  if (slide.filled == 0 || (slide.dx == 0 && slide.dy == 0)) return false;
  return draw(after, grid, slide.filled);
}

bool layer_cache::draw(const frame_model& frame, const grid_geometry& grid, int layers) {
  const SDL_Rect box = mPainter.layers_box(frame, grid, 0, layers);
  if (box.w <= 0 || box.h <= 0) return false;
  // The products are taken in long long. For a picture of 800 by 600 the limit is 1920000 pixels,
  // so a box of 1600 by 1200 just fits.
  if (static_cast<long long>(box.w) * box.h >
      LARGEST_CACHE * grid.pixel_width() * grid.pixel_height())
    return false;
  if (!mTexture || mTextureWidth != box.w || mTextureHeight != box.h) {
    mTexture.reset(
        SDL_CreateTexture(mRenderer, mPixelFormat, SDL_TEXTUREACCESS_TARGET, box.w, box.h));
    if (!mTexture) return false;
    mTextureWidth = box.w;
    mTextureHeight = box.h;
    SDL_SetTextureBlendMode(mTexture.get(), SDL_BLENDMODE_NONE);
  }
  SDL_Texture* target = SDL_GetRenderTarget(mRenderer);
  if (SDL_SetRenderTarget(mRenderer, mTexture.get()) != 0) return false;
  SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
  SDL_RenderClear(mRenderer);
  // The negative offsets put the box's top-left corner at the texture's pixel 0, 0.
  mPainter.draw_layers(frame, grid, 0, layers, -box.x, -box.y, nullptr);
  SDL_SetRenderTarget(mRenderer, target);
  mCached = frame;
  mLayers = layers;
  mOrigin = {box.x, box.y};
  mShift = {0, 0};
  return true;
}

void layer_cache::copy(const SDL_Rect& area) const {
  // With origin 10 and shift -8 the texture lies at x 2, so an area starting at x 20 is read from
  // texture column 18.
  const SDL_Rect placed{mOrigin.x + mShift.x, mOrigin.y + mShift.y, mTextureWidth, mTextureHeight};
  SDL_Rect part;
  if (!SDL_IntersectRect(&placed, &area, &part)) return;
  const SDL_Rect source{part.x - placed.x, part.y - placed.y, part.w, part.h};
  SDL_RenderCopy(mRenderer, mTexture.get(), &source, &part);
}

}  // namespace terminal_core
