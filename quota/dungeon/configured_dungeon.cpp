#include "quota/dungeon/configured_dungeon.hpp"

#include <cstdlib>
#include <string>

#include "quota/dungeon/dungeon_source.hpp"
#include "quota/dungeon/game_map.hpp"
#include "quota/dungeon/generator_run.hpp"

namespace quota {

namespace {

// The game's PATH with `tools` in front (without a PATH of its own, the usual system folders).
std::string search_path(const std::filesystem::path& tools) {
  const char* path = std::getenv("PATH");
  return tools.string() + ":" + (path != nullptr && *path != '\0' ? path : "/usr/bin:/bin");
}

}  // namespace

dungeon_text fetch_configured_dungeon(const configuration& settings, std::optional<unsigned> seed,
                                      std::ostream& reports, const dungeon_folders& folders) {
  game_map::check_sizes(settings);
  // A path joined to an empty folder, or an absolute name joined to any, stays as it is.
  dungeon_source source{settings.DUNGEON_GENERATOR,
                        (folders.mDungeon / settings.DUNGEON_FILENAME).string(),
                        (folders.mData / settings.FALLBACK_DUNGEON_FILENAME).string(),
                        settings.DELETE_DUNGEON, GENERATOR_TIME_LIMIT};
  source.mFolder = folders.mDungeon.string();
  if (seed) source.mEnvironment["QUOTA_DUNGEON_SEED"] = std::to_string(*seed);
  if (!folders.mTools.empty()) source.mEnvironment["PATH"] = search_path(folders.mTools);
  return fetch_dungeon(source, game_map::dungeon_cells(settings), reports);
}

}  // namespace quota
