#include "quota/dungeon/configured_dungeon.hpp"

#include <string>

#include "quota/dungeon/dungeon_source.hpp"
#include "quota/dungeon/game_map.hpp"
#include "quota/dungeon/generator_run.hpp"

namespace quota {

dungeon_text fetch_configured_dungeon(const configuration& settings, std::optional<unsigned> seed,
                                      std::ostream& reports) {
  game_map::check_sizes(settings);
  dungeon_source source{settings.DUNGEON_GENERATOR, settings.DUNGEON_FILENAME,
                        settings.FALLBACK_DUNGEON_FILENAME, settings.DELETE_DUNGEON,
                        GENERATOR_TIME_LIMIT};
  if (seed) source.mEnvironment["QUOTA_DUNGEON_SEED"] = std::to_string(*seed);
  return fetch_dungeon(source, game_map::dungeon_cells(settings), reports);
}

}  // namespace quota
