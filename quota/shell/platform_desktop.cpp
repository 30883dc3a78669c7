#include <iostream>

#include "quota/dungeon/configured_dungeon.hpp"
#include "quota/shell/platform.hpp"
#include "terminal/sdl/sdl_media.hpp"

namespace quota {

terminal_options platform_terminal(terminal_options options) {
  if (!options.open_media) options.open_media = terminal_core::open_sdl_media;
  return options;
}

dungeon_text platform_dungeon(const configuration& settings, std::optional<unsigned> seed,
                              const dungeon_folders& folders) {
  return fetch_configured_dungeon(settings, seed, std::cerr, folders);
}

}  // namespace quota
