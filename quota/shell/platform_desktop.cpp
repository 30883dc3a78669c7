/*
 * Picks SDL for drawing when the window is compiled in, and hands the dungeon to the configured
 * generator; the folders need no work here.
 */
#include <iostream>

#include "quota/dungeon/configured_dungeon.hpp"
#include "quota/shell/platform.hpp"
#ifdef QUOTA_WINDOW
#include "terminal/sdl/sdl_media.hpp"
#endif

namespace quota {

// An opener the caller has set already stays, and the backend is passed on as given.
terminal_options platform_terminal(terminal_options options) {
  // A build without the window draws in text terminals alone.
#ifdef QUOTA_WINDOW
  if (!options.open_media) options.open_media = terminal_core::open_sdl_media;
#endif
  return options;
}

dungeon_text platform_dungeon(const configuration& settings, std::optional<unsigned> seed,
                              const dungeon_folders& folders) {
  return fetch_configured_dungeon(settings, seed, std::cerr, folders);
}

std::string platform_keep_folders(const std::vector<std::filesystem::path>&) { return {}; }

}  // namespace quota
