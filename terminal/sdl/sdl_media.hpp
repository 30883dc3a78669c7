// terminal/sdl/sdl_media.hpp — the terminal's tiles, font, pictures and window drawn with SDL.
//
// Contract: open_sdl_media starts SDL (its video only when a window is wanted, on a driver that
// can show one) and throws std::runtime_error with the reason when that fails. Pictures are
// drawn by the same code as the window's (terminal/sdl/offscreen.hpp). Give it to a terminal
// as terminal_options::open_media.
#pragma once

#include <memory>

#include "terminal/media.hpp"

namespace terminal_core {

std::unique_ptr<media> open_sdl_media(bool window);

}  // namespace terminal_core
