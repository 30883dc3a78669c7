// The "Mortal" kind: dying, with the registration of the kill by a ranger in view, the
// player's experience and the licence rules.
#include <algorithm>
#include <memory>

#include "quota/data/actor.hpp"
#include "quota/rules/effects/effect_handlers.hpp"
#include "quota/rules/effects/effect_support.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"
#include "quota/rules/level_table.hpp"
#include "quota/rules/message_log.hpp"

namespace quota {

namespace {

// Registered kills the licence allows; the next one breaks it.
constexpr int KILL_QUOTA = 20;

// Experience for killing a creature of this template depth.
int kill_experience(int depth) {
  const int d = std::max(depth, 0);
  return 10 * d * d;
}

// Character points that go with a level.
int character_points(int level) { return 15 * (level + 2); }

}  // namespace

void die_check(event_die& death, game& world) {
  // One death resolves once: the kill counts, the experience and the revenge happen only then.
  death.confirmed = death.victim->mAlive && world.mMap.mActors->can_remove(death.victim);
}

void die_resolve(event_die& death, game& world) {
  actor& victim = *death.victim;
  actor& killer = *death.killer;

  // A dead ranger keeps the view cell of the last pass that saw it: only the living watch.
  const bool registered = std::any_of(world.mWitnesses.begin(), world.mWitnesses.end(),
                                      [](const std::shared_ptr<actor>& ranger) {
                                        return ranger->mAlive && in_player_view(*ranger);
                                      });
  if (registered) {
    ++killer.mKills;
    add_message(world.mMessages, world.config(), "Your kill of a %s has been noted.",
                victim.mStats.name.c_str());
  }

  if (death.killer == world.mPlayer) {
    if (!registered) ++killer.mUnregisteredKills;
    if (world.mEasy || registered) {
      killer.mXP += kill_experience(victim.mBase.depth);
      killer.mLevel = level_in(world.mLevels, killer.mXP);
      killer.mCP = character_points(killer.mLevel);
    } else {
      add_message(world.mMessages, world.config(), "No experience awarded for unregistered kills.");
    }
  }

  if (killer.mAllegiance == allegiance::LICENSED_WIZARD &&
      (victim.mAllegiance == allegiance::RANGER || killer.mKills > KILL_QUOTA)) {
    add_message(world.mMessages, world.config(), "You are a poacher!");
    killer.mAllegiance = allegiance::POACHER;
  }

  victim.mAlive = false;
  victim.mKilledBy = killer.mStats.name;
  if (in_player_view(victim)) world.mMessages.push_back(victim.mStats.name + " died.");

  game_map& map = world.mMap;
  if (map.contains(victim.mPosition)) map.mActors->remove(death.victim);
  map.mActors->release(death.victim);
}

}  // namespace quota
