#include "quota/dungeon/in_process_dungeon.hpp"
#include "quota/shell/platform.hpp"
#include "terminal/canvas/canvas_media.hpp"

namespace quota {

std::unique_ptr<terminal_core::media> platform_media(bool window) {
  return terminal_core::open_canvas_media(window);
}

dungeon_text platform_dungeon(const configuration& settings, std::optional<unsigned> seed) {
  return generate_configured_dungeon(settings, seed);
}

}  // namespace quota
