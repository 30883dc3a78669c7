#include "terminal/sdl/video_driver.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL.h>

namespace terminal_core {

namespace {

bool set(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

// Drivers that start without any display, so that their window is seen by nobody.
bool shows_windows(std::string_view driver) {
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

// libwayland finds a compositor only through these; without them, trying it prints a complaint
// of its own.
bool wayland_reachable() {
  const char* display = SDL_getenv("WAYLAND_DISPLAY");
  return set("XDG_RUNTIME_DIR") || set("WAYLAND_SOCKET") || (display != nullptr && *display == '/');
}

// The drivers worth trying, comma-separated as SDL's driver hint takes them.
std::string display_drivers() {
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view name = SDL_GetVideoDriver(i);
    if (!shows_windows(name) || (name == "wayland" && !wayland_reachable())) continue;
    if (!drivers.empty()) drivers += ',';
    drivers += name;
  }
  return drivers;
}

[[noreturn]] void no_display(const std::string& drivers) {
  const char* display = SDL_getenv("DISPLAY");
  const std::string where =
      set("DISPLAY") ? "DISPLAY is '" + std::string(display) + "'" : "DISPLAY is not set";
  throw std::runtime_error("terminal: no display is available: none of the video drivers '" +
                           drivers + "' could start (" + where +
                           "); set TERMINAL_BACKEND=headless to run without a window");
}

}  // namespace

void start_video() {
  if (set("SDL_VIDEODRIVER")) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      throw std::runtime_error(std::string("terminal: cannot start the video driver '") +
                               SDL_getenv("SDL_VIDEODRIVER") + "': " + SDL_GetError());
    return;
  }
  const std::string drivers = display_drivers();
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  if (drivers.empty() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) no_display(drivers);
}

}  // namespace terminal_core
