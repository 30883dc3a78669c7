// The "Travel" kind: one step through the glued topology, and choosing an auto-travel
// destination.
#include "quota/data/actor.hpp"
#include "quota/rules/effects/effect_handlers.hpp"
#include "quota/rules/effects/effect_support.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"
#include "quota/rules/message_log.hpp"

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
    // In the extended view the player and a creature that is not hostile change places, so
    // that no ranger can trap him in a corridor.
    const bool swaps = world.config().mPresentation.swaps_places && travel.traveller->mIsPlayer &&
                       !strike.confirmed && travel.occupant->mAlive &&
                       !hostile(travel.occupant->mAllegiance, travel.traveller->mAllegiance) &&
                       !travel.blocked;
    if (swaps) {
      travel.swapped = travel.occupant;
      map.mActors->remove(travel.swapped);
      travel.allowed = map.mActors->can_move(travel.traveller, travel.to);
      if (!travel.allowed) {
        map.mActors->place(travel.swapped, travel.to);
        travel.swapped = nullptr;
      }
    }
  }
  if (travel.allowed) travel.acted = true;
}

void travel_resolve(event_travel& travel, game& world) {
  actor& traveller = *travel.traveller;

  world.mMap.mActors->move(travel.traveller, travel.to);
  // The slide follows the pressed direction, whatever the orientation of the new cell.
  const tessel::vec step = tessel::deltas8.delta(tessel::dirN<8>(travel.direction));
  world.slide(traveller, step);
  if (travel.swapped) {
    world.mMap.mActors->place(travel.swapped, travel.from);
    world.slide(*travel.swapped, tessel::vec(-step.x, -step.y));
    add_message(world.mMessages, world.config(), "You change places with %s.",
                with_article(travel.swapped->mStats.name).c_str());
  }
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
