/*
 * Loads tileset images and a font, and works out which part of an image a code is cut from. Each
 * load builds the new object in a local first and touches the members only once nothing more can
 * be refused, so the earlier assets stay in use after a failure. The version goes up last, on
 * success alone.
 */
#include "terminal/sdl/tile_assets.hpp"

#include <algorithm>

#include <SDL_image.h>

namespace terminal_core {

// The code must be one that covers() accepts. With base code 100, 16 columns and 8x8 tiles, code
// 135 has index 35: column 3 of row 2, so x 24 and y 16.
SDL_Rect tileset::source_of(int code) const {
  const int index = code - setting.base_code;
  return {index % columns * setting.tile_width, index / columns * setting.tile_height,
          setting.tile_width, setting.tile_height};
}

std::string tile_assets::load_tileset(const tileset_setting& setting) {
  surface_ptr loaded(IMG_Load(setting.file.c_str()));
  if (!loaded) return "cannot load tileset '" + setting.file + "': " + SDL_GetError();
  surface_ptr image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!image) return "cannot convert tileset '" + setting.file + "': " + SDL_GetError();
  // A partial tile at the right or bottom edge is dropped: 130 pixels at 16 a tile make 8 columns.
  const int columns = image->w / setting.tile_width;
  const int rows = image->h / setting.tile_height;
  if (columns == 0 || rows == 0) return "tileset '" + setting.file + "' is smaller than one tile";
  tileset loaded_set{setting, columns, columns * rows, std::move(image)};
  // A tileset loaded again at the same code replaces the old one; otherwise the newest is
  // looked up first, so it wins where ranges overlap.
  mTilesets.erase(std::remove_if(mTilesets.begin(), mTilesets.end(),
                                 [&](const tileset& old) {
                                   return old.setting.base_code == setting.base_code;
                                 }),
                  mTilesets.end());
  mTilesets.insert(mTilesets.begin(), std::move(loaded_set));
  ++mVersion;
  return {};
}

std::string tile_assets::load_font(const font_setting& setting) {
  font_ptr font(TTF_OpenFont(setting.file.c_str(), setting.size));
  if (!font) return "cannot load font '" + setting.file + "': " + SDL_GetError();
  mFont = std::move(font);
  ++mVersion;
  return {};
}

}  // namespace terminal_core
