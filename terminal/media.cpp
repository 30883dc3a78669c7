/*
 * Gives a terminal without a drawing library a media that accepts tilesets and fonts, draws
 * nothing and refuses to open a window.
 */
#include "terminal/media.hpp"

#include <stdexcept>

namespace terminal_core {

namespace {

class no_drawing_library : public media {
 public:
  // An empty result means success, so settings that name a tileset or font still pass.
  std::string load_tileset(const tileset_setting&) override { return {}; }
  std::string load_font(const font_setting&) override { return {}; }
  void write_picture(const frame_model&, const grid_geometry&, const std::string&) override {}
  std::unique_ptr<backend> open_window(const grid_geometry&) override {
    throw std::runtime_error(
        "terminal: this program has no window; play with --text (TERMINAL_BACKEND=text) in a "
        "terminal");
  }
};

}  // namespace

std::unique_ptr<media> plain_media() { return std::make_unique<no_drawing_library>(); }

}  // namespace terminal_core
