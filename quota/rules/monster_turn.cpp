// How every actor but the player spends its turn: hunting the player or patrolling.

#include "quota/data/ability.hpp"
#include "quota/data/actor.hpp"
#include "quota/rules/effects/effect_kind.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"

namespace quota {

namespace {

using tessel::map_pos;
using tessel::position;

// Orientation plays no part in where somebody stands.
bool same_cell(const position<map_pos>& a, const position<map_pos>& b) {
  return !a.none && !b.none && a.location() == b.location();
}

// The next cell toward the field's source from the actor's cell; none where the field did not
// reach it, and for an actor off the map.
template <class Field>
position<map_pos> next_toward(const game_map& map, const Field& field,
                              const position<map_pos>& from) {
  return map.contains(from) ? field.mPrevious[from] : position<map_pos>();
}

void step_in(game& g, const std::shared_ptr<actor>& a, int direction) {
  event_travel travel(a, direction);
  travel.apply(g);
  if (travel.allowed) {
    if (a->mFrustration > 0 && g.mRandom.below(3) == 0) --a->mFrustration;
  } else {
    ++a->mFrustration;
  }
}

// Strikes the player when adjacent, else steps onto `next` when it is free, else steps in the
// fallback direction.
void approach(game& g, const std::shared_ptr<actor>& a, const position<map_pos>& next,
              int fallback) {
  // The neighbours in direction order, each moved to only until one is taken (most monsters
  // take an early one), on the map's own topology type so that the moves are inlined.
  const game_map::topology_type& topology = *g.mMap.mTopology;
  const position<map_pos> from = a->mPosition;
  const bool next_open = !g.mMap.is_blocked(next) && !g.mMap.mActors->full(next);
  for (int d = 0; d < 8; ++d) {
    const position<map_pos> n =
        topology.game_map::topology_type::neighbour(from, tessel::dirN<8>(d));
    if (same_cell(n, g.mPlayer->mPosition)) {
      event_strike strike(a, g.mPlayer);
      strike.apply(g);
      if (!strike.confirmed) step_in(g, a, fallback);
      return;
    }
    if (same_cell(n, next) && next_open) {
      step_in(g, a, d);
      return;
    }
  }
  step_in(g, a, fallback);
}

// Uses the template's own specials on the player, each with a chance of one in three; true
// when one of them was performed.
bool use_specials(game& g, const std::shared_ptr<actor>& a) {
  // A copy: a use may rebuild the bearer's records.
  const std::vector<std::shared_ptr<special>> specials = a->mBase.specials;
  for (const std::shared_ptr<special>& s : specials) {
    // Choosing a travel destination is for the player alone.
    if (s->kind->mId == TRAVEL_KIND_ID || !s->kind->handler(hook_id::USE_CHECK) ||
        g.mRandom.below(3) != 0)
      continue;
    event_activate use(a, s->identity());
    use.target = g.mPlayer;
    use.target_position = g.mPlayer->mPosition;
    use.apply(g);
    if (use.performed) return true;
  }
  return false;
}

void hunt(game& g, const std::shared_ptr<actor>& a, int fallback) {
  if (!a->mViewCell.none && use_specials(g, a)) return;
  approach(g, a, next_toward(g.mMap, *g.mMap.mPlayerField, a->mPosition), fallback);
}

void patrol(game& g, const std::shared_ptr<actor>& a, int fallback) {
  const game_map& map = g.mMap;
  const int levels = static_cast<int>(map.mWaypoints.size());
  if (a->mHomeLevel < 0 || a->mHomeLevel >= levels || a->mWaypoint < 0 ||
      a->mWaypoint >= static_cast<int>(map.mWaypoints[a->mHomeLevel].size())) {
    step_in(g, a, fallback);
    return;
  }
  const std::vector<map_pos>& waypoints = map.mWaypoints[a->mHomeLevel];
  const position<map_pos> next =
      next_toward(map, map.mWaypointFields[a->mHomeLevel][a->mWaypoint], a->mPosition);
  if (same_cell(a->mPosition, waypoints[a->mWaypoint]) || g.mRandom.below(200) == 0 ||
      a->mFrustration > 4) {
    a->mFrustration = 1;
    a->mWaypoint = static_cast<int>(g.mRandom.below(waypoints.size()));
  }
  approach(g, a, next, fallback);
}

}  // namespace

void game::monster_turn(const std::shared_ptr<actor>& a) {
  const int fallback = static_cast<int>(mRandom.below(8));
  if (hostile(a->mAllegiance, mPlayer->mAllegiance) && a->mAlert >= a->mBase.alert_threshold) {
    hunt(*this, a, fallback);
  } else {
    patrol(*this, a, fallback);
  }
}

}  // namespace quota
