/*
 * Joins the canvas assets and the canvas backend: tilesets and fonts loaded through this object
 * reach the windows it opens.
 */
#include "terminal/canvas/canvas_media.hpp"

#include "terminal/canvas/canvas_assets.hpp"
#include "terminal/canvas/canvas_backend.hpp"

namespace terminal_core {

namespace {

class canvas_media : public media {
 public:
  std::string load_tileset(const tileset_setting& setting) override {
    return mAssets.load_tileset(setting);
  }
  std::string load_font(const font_setting& setting) override { return mAssets.load_font(setting); }
  void write_picture(const frame_model&, const grid_geometry&, const std::string&) override {}
  // The window keeps a reference to mAssets, so this object must outlive it.
  std::unique_ptr<backend> open_window(const grid_geometry& grid) override {
    return std::make_unique<canvas_backend>(grid, mAssets);
  }

 private:
  canvas_assets mAssets;
};

}  // namespace

// The flag is ignored; the same object serves with or without a window.
std::unique_ptr<media> open_canvas_media(bool) { return std::make_unique<canvas_media>(); }

}  // namespace terminal_core
