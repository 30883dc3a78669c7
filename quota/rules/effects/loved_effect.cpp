// The "Loved" kind: kobolds come out to avenge a loved creature.
#include <memory>

#include "quota/data/actor.hpp"
#include "quota/rules/effects/effect_handlers.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"

namespace quota {

namespace {

constexpr int REVENGE_ATTEMPTS = 3;
// Each search tries the outside position and then at most nine random floor cells.
constexpr unsigned SEARCH_ATTEMPTS = 10;

}  // namespace

void kobold_revenge(event_die&, game& world) {
  game_map& map = world.mMap;
  const auto free_floor = [&map](tessel::position<tessel::map_pos> p) {
    return !map.mActors->full(p) && !map.is_blocked(p);
  };

  for (int attempt = 0; attempt < REVENGE_ATTEMPTS; ++attempt) {
    const tessel::position<tessel::map_pos> cell = map.random_position(free_floor, SEARCH_ATTEMPTS);
    // A failed search gives the outside position, which is blocked.
    if (!free_floor(cell)) continue;
    const std::shared_ptr<actor> kobold = world.create_monster(template_names::KOBOLD);
    map.mActors->acquire(kobold);
    map.mActors->place(kobold, cell);
  }
}

}  // namespace quota
