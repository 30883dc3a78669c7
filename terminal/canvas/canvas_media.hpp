// terminal/canvas/canvas_media.hpp — the terminal's tiles, font and window on a web page, for a
// program built for the browser.
//
// Contract: tiles and the font as terminal/canvas/canvas_assets.hpp loads them; the window is
// the page's canvas (terminal/canvas/canvas_backend.hpp). A page has no files to write pictures
// into, so the headless backend's pictures are not written (its text frames are). Give it to a
// terminal as terminal_options::open_media.
#pragma once

#include <memory>

#include "terminal/media.hpp"

namespace terminal_core {

std::unique_ptr<media> open_canvas_media(bool window);

}  // namespace terminal_core
