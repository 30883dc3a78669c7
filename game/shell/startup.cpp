#include "game/shell/startup.hpp"

#include <ctime>
#include <random>

#include "game/data/config.hpp"
#include "game/data/data_table.hpp"

namespace quota {

seeded_random start_up(std::optional<unsigned> seed) {
  // The data tables are loaded first; their first tile conversion builds the configuration.
  actor_templates();
  item_templates();
  temps();
  levelups();
  config();
  if (seed) return seeded_random(*seed);
  return seeded_random(static_cast<unsigned>(std::time(nullptr)), std::random_device{}());
}

}  // namespace quota
