#include "quota/dungeon/in_process_dungeon.hpp"
#include "quota/shell/platform.hpp"
#include "terminal/canvas/canvas_media.hpp"

namespace quota {

terminal_options platform_terminal(terminal_options options) {
  if (!options.open_media) options.open_media = terminal_core::open_canvas_media;
  if (options.backend.empty()) options.backend = "window";
  return options;
}

dungeon_text platform_dungeon(const configuration& settings, std::optional<unsigned> seed,
                              const dungeon_folders&) {
  return generate_configured_dungeon(settings, seed);
}

}  // namespace quota
