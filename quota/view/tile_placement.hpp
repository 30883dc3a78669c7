// quota/view/tile_placement.hpp — where map tiles go on the screen.
//
// Every map tile is put at one anchor cell, the top-left cell of the map area, and moved into
// place by a pixel offset, so sliding the view or an actor changes two numbers and nothing else.
// A placement is made per layer and frame from the viewer's sliding offset and the
// configuration of the viewer's content.
#pragma once

#include "tessel/directions.hpp"

namespace quota {

class actor;

struct pixel_offset {
  int dx = 0;
  int dy = 0;
};

// A sliding offset in whole pixels, truncated toward zero.
int whole_pixels(float offset);

class tile_placement {
 public:
  explicit tile_placement(const actor& viewer);

  // Where view cell `cell` is drawn: the viewer's own slide plus the cell's place in the map
  // area (the spare ring lands outside it).
  pixel_offset cell_offset(tessel::vec cell) const;

  // Where an actor standing in a view cell drawn at `cell` is drawn: moved back by its own slide.
  static pixel_offset actor_offset(pixel_offset cell, const actor& a);

  // terminal_put_ext of `code` at the anchor cell, shifted by `at`, in the current colour.
  void put(pixel_offset at, int code) const;

 private:
  int mAnchorX;
  int mAnchorY;
  int mOriginDx;  // offset of view cell (0, 0)
  int mOriginDy;
  int mTileWidth;
  int mTileHeight;
};

}  // namespace quota
