/*
 * Keeps one picture current by comparing the cell digests of successive frames. Both ways of
 * drawing leave the frame and its digests behind for the next comparison, so draw_whole has to
 * come before the first update.
 */
#include "terminal/sdl/picture_updates.hpp"

#include "terminal/sdl/changed_areas.hpp"

namespace terminal_core {

picture_updates::picture_updates(SDL_Renderer* renderer, frame_renderer& painter,
                                 std::uint32_t pixel_format)
    : mRenderer(renderer), mPainter(painter), mCache(renderer, painter, pixel_format) {}

void picture_updates::draw_whole(const frame_model& frame, const grid_geometry& grid) {
  mPainter.draw(frame, grid);
  mDrawn = frame;
  mDigests = mPainter.cell_digests(frame, grid);
  mCache.drop();
  mCachedLayers = 0;
}

std::vector<SDL_Rect> picture_updates::update(const frame_model& frame, const grid_geometry& grid) {
  std::vector<std::uint64_t> digests = mPainter.cell_digests(frame, grid);
  const std::vector<SDL_Rect> areas = changed_areas(mDigests, digests, grid);
  mDigests = std::move(digests);
  // Compares with mDrawn, so it must run before mDrawn is replaced below.
  mCachedLayers = !areas.empty() && mCache.follow(mDrawn, frame, grid) ? mCache.layers() : 0;
  for (const SDL_Rect& area : areas) {
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderFillRect(mRenderer, &area);
    // Codes that reach the area are drawn whole; without the clip their translucent pixels would
    // blend a second time over neighbours that were not cleared.
    SDL_RenderSetClipRect(mRenderer, &area);
    if (mCachedLayers > 0) mCache.copy(area);
    mPainter.draw_layers(frame, grid, mCachedLayers, frame_model::LAYER_COUNT, 0, 0, &area);
    SDL_RenderSetClipRect(mRenderer, nullptr);
  }
  mDrawn = frame;
  return areas;
}

}  // namespace terminal_core
