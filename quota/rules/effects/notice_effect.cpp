// The "Notice" kind: a creature in the player's view grows alert and spreads the alarm.
#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "quota/rules/effects/effect_handlers.hpp"
#include "quota/rules/effects/effect_support.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"

namespace quota {

namespace {

using tessel::map_pos;
using tessel::position;

// The extra alert of a hostile observer that has just reached its threshold.
constexpr int ALARM_BONUS = 50;
// What each neighbour-of-a-neighbour pair adds to a nearby actor.
constexpr int ALARM_SPREAD = 2;

}  // namespace

void notice_check(event_los& sight, game& world) {
  actor& observer = *sight.observer;
  const int threshold = observer.mBase.alert_threshold;
  const int before = observer.mAlert;
  if (before > 2 * threshold) return;

  observer.mAlert += world.config().FOV_MAX_RANGE - sight.distance;
  if (observer.mAlert >= threshold && hostile(observer.mAllegiance, world.mPlayer->mAllegiance)) {
    if (before < threshold) observer.mAlert += ALARM_BONUS;
    sight.noticed = true;
  }
}

void notice_resolve(event_los& sight, game& world) {
  const std::shared_ptr<actor>& observer = sight.observer;
  game_map& map = world.mMap;

  // One refresh per round serves every observer of that round, and none is needed while the
  // player stands where the last flood started: the terrain it crossed never changes.
  if (map.mPlayerFieldRound < world.mRound) {
    if (!(map.mPlayerFieldSource == world.mPlayer->mPosition)) {
      flood_walkable(world.config(), map, *map.mPlayerField, world.mPlayer->mPosition);
      map.mPlayerFieldSource = world.mPlayer->mPosition;
    }
    map.mPlayerFieldRound = world.mRound;
  }

  if (!map.contains(observer->mPosition)) return;
  map.mTopology->for_each_neighbour(observer->mPosition, [&](position<map_pos> near) {
    if (!map.contains(near)) return;
    map.mTopology->for_each_neighbour(near, [&](position<map_pos> cell) {
      if (!map.contains(cell) || !map.mActors->full(cell)) return;
      const std::shared_ptr<actor> other = map.mActors->at(cell);
      if (other != observer) other->mAlert += ALARM_SPREAD;
    });
  });
}

}  // namespace quota
