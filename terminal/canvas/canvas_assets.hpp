// terminal/canvas/canvas_assets.hpp — the tilesets and the font of a terminal drawn on the page.
//
// Contract: the files are read from the program's file system (in the browser: the files packed
// with the page) and handed to the page, which decodes them; the page keeps the images, this
// keeps how each is cut into tiles. Tile i of a tileset is code base + i, row by row; a later
// tileset covering a code wins over an earlier one, and one loaded again at the same code
// replaces it. Loading failures leave the assets as they were and return a message naming the
// file. version() changes whenever the assets change, so that the backend redraws.
#pragma once

#include <string>
#include <vector>

#include "terminal/settings.hpp"

namespace terminal_core {

struct canvas_tileset {
  tileset_setting setting;
  int image = -1;  // the page's image
  int columns = 0, count = 0;

  bool covers(int code) const {
    return code >= setting.base_code && code < setting.base_code + count;
  }
};

class canvas_assets {
 public:
  std::string load_tileset(const tileset_setting& setting);
  std::string load_font(const font_setting& setting);

  bool has_font() const { return mHasFont; }
  // Newest first: the first that covers a code draws it.
  const std::vector<canvas_tileset>& tilesets() const { return mTilesets; }
  int version() const { return mVersion; }

 private:
  std::vector<canvas_tileset> mTilesets;
  bool mHasFont = false;
  int mVersion = 0;
};

}  // namespace terminal_core
