/*
 * Works out pixel shifts from one anchor cell and draws tiles with them. The constructor fixes the
 * anchor and the shift of view cell (0, 0); the other methods build on these without changing
 * them.
 */
#include "quota/view/tile_placement.hpp"

#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "terminal/terminal.hpp"

namespace quota {

int whole_pixels(float offset) { return static_cast<int>(offset); }

tile_placement::tile_placement(const actor& viewer) {
  const configuration& c = viewer.mContent.mConfig;
  mAnchorX = c.UI_LEFT * c.REL_TILE_WIDTH;
  mAnchorY = c.UI_TOP * c.REL_TILE_HEIGHT;
  mTileWidth = c.TILE_PIXEL_WIDTH;
  mTileHeight = c.TILE_PIXEL_HEIGHT;
  mOriginDx = whole_pixels(viewer.mOffsetX.value) - c.FOV_SPARE * mTileWidth;
  mOriginDy = whole_pixels(viewer.mOffsetY.value) - c.FOV_SPARE * mTileHeight;
}

pixel_offset tile_placement::cell_offset(tessel::vec cell) const {
  return {mOriginDx + cell.x * mTileWidth, mOriginDy + cell.y * mTileHeight};
}

// For the viewer this takes off the same whole pixels that the origin added, so it stays put while
// the map slides.
pixel_offset tile_placement::actor_offset(pixel_offset cell, const actor& a) {
  return {cell.dx - whole_pixels(a.mOffsetX.value), cell.dy - whole_pixels(a.mOffsetY.value)};
}

void tile_placement::put(pixel_offset at, int code) const {
  terminal_put_ext(mAnchorX, mAnchorY, at.dx, at.dy, code, nullptr);
}

}  // namespace quota
