// terminal/media.hpp — what the terminal asks of a drawing library: tiles, font, pictures and
// the window.
//
// Contract: a session owns one media for its whole life and makes it before anything else, so
// a library that must be started (SDL) is started first and shut down last. The loads return
// "" on success, otherwise what went wrong, and leave what was loaded before as it was.
// write_picture writes the frame's picture as a PNG file or throws std::runtime_error naming
// the file. open_window gives a backend that shows frames in a window, or throws
// std::runtime_error saying why it cannot; the grid outlives it. plain_media() is the media of
// a terminal without a drawing library: it takes tilesets and fonts unread, writes no pictures
// and has no window.
#pragma once

#include <memory>
#include <string>

#include "terminal/backend.hpp"
#include "terminal/frame_model.hpp"
#include "terminal/grid_geometry.hpp"
#include "terminal/settings.hpp"

namespace terminal_core {

class media {
 public:
  virtual ~media() = default;

  virtual std::string load_tileset(const tileset_setting& setting) = 0;
  virtual std::string load_font(const font_setting& setting) = 0;
  virtual void write_picture(const frame_model& frame, const grid_geometry& grid,
                             const std::string& file) = 0;
  virtual std::unique_ptr<backend> open_window(const grid_geometry& grid) = 0;
};

std::unique_ptr<media> plain_media();

}  // namespace terminal_core
