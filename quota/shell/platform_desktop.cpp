#include <iostream>

#include "quota/dungeon/configured_dungeon.hpp"
#include "quota/shell/platform.hpp"
#include "terminal/sdl/sdl_media.hpp"

namespace quota {

std::unique_ptr<terminal_core::media> platform_media(bool window) {
  return terminal_core::open_sdl_media(window);
}

dungeon_text platform_dungeon(const configuration& settings, std::optional<unsigned> seed) {
  return fetch_configured_dungeon(settings, seed, std::cerr);
}

}  // namespace quota
