#include "terminal/sdl/sdl_runtime.hpp"

#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "terminal/sdl/video_driver.hpp"
#include "terminal/sdl/x11_errors.hpp"

namespace terminal_core {

namespace {

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string("terminal: cannot start ") + what + ": " + SDL_GetError());
}

}  // namespace

sdl_runtime::sdl_runtime(bool video) {
  // SDL would turn SIGINT and SIGTERM into a window-close event, which only ends a game and
  // leaves the program at its title screen; their default action ends the program wherever
  // it is.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(0) != 0) fail("SDL");
  if (video) {
    try {
      handle_x11_errors();
      start_video();
    } catch (...) {
      SDL_Quit();
      throw;
    }
  }
  if (TTF_Init() != 0) {
    SDL_Quit();
    fail("SDL_ttf");
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    TTF_Quit();
    SDL_Quit();
    fail("SDL_image");
  }
}

sdl_runtime::~sdl_runtime() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

}  // namespace terminal_core
