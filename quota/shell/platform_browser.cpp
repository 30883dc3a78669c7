/*
 * Fills in the terminal options left unset, builds the dungeon inside the process, and passes the
 * user's folders to the page's script. That script is asynchronous: js_keep_folders suspends its
 * C++ caller until the promise settles, so the reason is in the buffer when it returns.
 */
#include <emscripten.h>

#include "quota/dungeon/in_process_dungeon.hpp"
#include "quota/shell/platform.hpp"
#include "terminal/canvas/canvas_media.hpp"

namespace quota {

namespace {

// clang-format off
EM_ASYNC_JS(void, js_keep_folders, (const char* folders, char* why, int why_size), {
  const failure = await Module.quotaStorage.open(UTF8ToString(folders).split('\n'));
  stringToUTF8(failure, why, why_size);
});
// clang-format on

constexpr int WHY_SIZE = 512;

}  // namespace

terminal_options platform_terminal(terminal_options options) {
  if (!options.open_media) options.open_media = terminal_core::open_canvas_media;
  if (options.backend.empty()) options.backend = "window";
  return options;
}

dungeon_text platform_dungeon(const configuration& settings, std::optional<unsigned> seed,
                              const dungeon_folders&) {
  return generate_configured_dungeon(settings, seed);
}

std::string platform_keep_folders(const std::vector<std::filesystem::path>& folders) {
  std::string joined;
  // The script splits on newlines, so they separate the folders, with none before the first.
  for (const std::filesystem::path& folder : folders)
    joined += (joined.empty() ? "" : "\n") + folder.string();
  char why[WHY_SIZE] = "";
  js_keep_folders(joined.c_str(), why, WHY_SIZE);
  return why;
}

}  // namespace quota
