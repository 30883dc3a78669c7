// terminal/sdl/tile_assets.hpp — the tilesets and the font that the picture is drawn with.
//
// Contract: holds decoded images (surfaces), never textures, so one set of assets serves any
// renderer. A tileset image is cut into tiles row by row; tile i is code base + i. A later
// tileset covering a code wins over an earlier one. Loading failures leave the assets as they
// were and return a message. version() changes whenever the assets change, so renderers know
// to rebuild their textures. Needs a live sdl_runtime.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "terminal/settings.hpp"

namespace terminal_core {

struct surface_deleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using surface_ptr = std::unique_ptr<SDL_Surface, surface_deleter>;

struct font_deleter {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using font_ptr = std::unique_ptr<TTF_Font, font_deleter>;

struct tileset {
  tileset_setting setting;
  int columns = 0, count = 0;
  surface_ptr image;  // RGBA, 8 bits per channel

  bool covers(int code) const {
    return code >= setting.base_code && code < setting.base_code + count;
  }
  SDL_Rect source_of(int code) const;
};

class tile_assets {
 public:
  // Each returns an empty string on success, otherwise what went wrong.
  std::string load_tileset(const tileset_setting& setting);
  std::string load_font(const font_setting& setting);

  TTF_Font* font() const { return mFont.get(); }
  // Newest first: the first that covers a code draws it.
  const std::vector<tileset>& tilesets() const { return mTilesets; }
  int version() const { return mVersion; }

 private:
  std::vector<tileset> mTilesets;
  font_ptr mFont;
  int mVersion = 0;
};

}  // namespace terminal_core
