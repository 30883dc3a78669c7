/*
 * Puts SDL's lifetime, the loaded tiles and font, and both outputs behind the media interface.
 * Loading fills one asset store, and pictures and windows are both made from it.
 */
#include "terminal/sdl/sdl_media.hpp"

#include "terminal/sdl/offscreen.hpp"
#include "terminal/sdl/sdl_runtime.hpp"
#include "terminal/sdl/tile_assets.hpp"
#include "terminal/sdl/window_backend.hpp"

namespace terminal_core {

namespace {

class sdl_media : public media {
 public:
  // The flag decides only whether video starts; the runtime starts SDL_ttf and SDL_image either
  // way, so tiles, fonts and pictures do not need a window.
  explicit sdl_media(bool window) : mRuntime(window) {}

  std::string load_tileset(const tileset_setting& setting) override {
    return mAssets.load_tileset(setting);
  }
  std::string load_font(const font_setting& setting) override { return mAssets.load_font(setting); }
  void write_picture(const frame_model& frame, const grid_geometry& grid,
                     const std::string& file) override {
    write_frame_png(frame, grid, mAssets, file);
  }
  std::unique_ptr<backend> open_window(const grid_geometry& grid) override {
    return std::make_unique<window_backend>(grid, mAssets);
  }

 private:
  sdl_runtime mRuntime;  // first in, last out: the assets use SDL
  tile_assets mAssets;
};

}  // namespace

std::unique_ptr<media> open_sdl_media(bool window) { return std::make_unique<sdl_media>(window); }

}  // namespace terminal_core
