// terminal/sdl/sdl_runtime.hpp — the SDL libraries for the lifetime of one open terminal.
//
// Contract: construction starts SDL, SDL_ttf and SDL_image's PNG support, and the video
// subsystem only when `video` is true (the headless backend needs no display), on a driver
// that can show a window (terminal/sdl/video_driver.hpp); it throws std::runtime_error with the
// reason when that fails. SIGINT and SIGTERM are left to their default action, which ends the
// program; the X server's errors go to terminal/sdl/x11_errors.hpp's handler. Destruction shuts
// them down; every font, surface, texture and window must be released before.
#pragma once

namespace terminal_core {

class sdl_runtime {
 public:
  explicit sdl_runtime(bool video);
  ~sdl_runtime();
  sdl_runtime(const sdl_runtime&) = delete;
  sdl_runtime& operator=(const sdl_runtime&) = delete;
};

}  // namespace terminal_core
