#include "game/shell/startup.hpp"

#include <cstdlib>
#include <ctime>

#include "game/common.hpp"
#include "game/data/data_table.hpp"
#include "game/dungeon/population_engine.hpp"

namespace quota {

void start_up(std::optional<unsigned> seed) {
  // The data tables are loaded first; their first tile conversion builds the configuration.
  actor_templates();
  item_templates();
  temps();
  levelups();
  config();
  if (seed)
    seed_population_engine(*seed);
  else
    population_engine();  // first use seeds it from the random device
  std::srand(seed ? *seed : static_cast<unsigned>(std::time(nullptr)));
}

}  // namespace quota
