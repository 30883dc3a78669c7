// The "Travel" kind: one step through the glued topology, and choosing an auto-travel
// destination.
#include "quota/data/actor.hpp"
#include "quota/rules/effects/effect_handlers.hpp"
#include "quota/rules/effects/effect_support.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"

namespace quota {

using tessel::map_pos;
using tessel::position;

void travel_check(event_travel& travel, game& world) {
  game_map& map = world.mMap;

  travel.from = travel.traveller->mPosition;
  travel.to = map.contains(travel.from)
                  ? map.mTopology->neighbour(travel.from, tessel::dirN<8>(travel.direction))
                  : position<map_pos>();
  travel.placeable = map.mActors->can_move(travel.traveller, travel.to);
  // No neighbour: nothing to step into, and the attempt costs no turn.
  if (!map.contains(travel.to)) return;

  travel.blocked = map.is_blocked(travel.to);
  travel.occupant = map.mActors->at(travel.to);
  travel.allowed = !travel.blocked && travel.placeable;
  if (travel.occupant) {
    travel.allowed = false;
    event_strike strike(travel.traveller, travel.occupant);
    strike.apply(world);
    if (strike.confirmed) travel.acted = true;
  }
  if (travel.allowed) travel.acted = true;
}

void travel_resolve(event_travel& travel, game& world) {
  actor& traveller = *travel.traveller;

  world.mMap.mActors->move(travel.traveller, travel.to);
  // The slide follows the pressed direction, whatever the orientation of the new cell.
  const tessel::vec step = tessel::deltas8.delta(tessel::dirN<8>(travel.direction));
  world.slide(traveller, step);
  if (traveller.mMemory) traveller.mMemory->scroll(tessel::dirN<8>(travel.direction));
  if (traveller.mView) world.field_of_view(travel.traveller);
}

void travel_use(event_activate& use, game& world) {
  actor& user = *use.user;
  const game_map& map = world.mMap;

  if (!map.contains(use.target_position)) return;
  user.mDestination = use.target_position;
  if (!user.mPosition.none && user.mPosition.location() == use.target_position.location()) return;
  // Only the player carries a travel field; anybody else has no way to follow one.
  if (!user.mTravelField) return;
  flood_walkable(world.config(), map, *user.mTravelField, use.target_position);
  user.mTravelling = true;
}

}  // namespace quota
