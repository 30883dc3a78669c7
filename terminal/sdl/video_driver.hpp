// terminal/sdl/video_driver.hpp — starting SDL's video on a driver that can show a window.
//
// Contract: SDL itself is started. A driver named in SDL_VIDEODRIVER is the user's choice and
// is taken as it is, even one without a display (offscreen, dummy). Otherwise only the drivers
// that show a window on a display are tried, in SDL's order; when none starts, the window
// would be invisible, so start_video throws std::runtime_error with one line saying that no
// display is available and how to run headless instead.
#pragma once

namespace terminal_core {

void start_video();

}  // namespace terminal_core
