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
#include "quota/rules/licence.hpp"
#include "quota/rules/message_log.hpp"

namespace quota {

namespace {

// Experience for killing a creature of this template depth.
int kill_experience(int depth) {
  const int d = std::max(depth, 0);
  return 10 * d * d;
}

// Character points that go with a level.
int character_points(int level) { return 15 * (level + 2); }

// The extended view warns the licensed player as the quota comes near: at the last kill left
// and when none is left.
void warn_of_the_quota(int kills, game& world) {
  if (kills == KILL_QUOTA - 1)
    add_message(world.mMessages, world.config(), "One kill is left on your licence.");
  else if (kills == KILL_QUOTA)
    add_message(world.mMessages, world.config(),
                "Your licence is used up: the next kill a ranger sees makes you a poacher.");
}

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
  // The extended view says what a kill brought the player: its experience, why it is none
  // (the creature's depth, not the dungeon's level), that the licence did not count it, and
  // what a new level gives.
  const bool tells = world.config().mPresentation.tells_progress;
  const bool earns = death.killer == world.mPlayer && (world.mEasy || registered);
  const int earned = earns ? kill_experience(victim.mBase.depth) : 0;
  const char* const name = victim.mStats.name.c_str();
  // The creature's own level, which is neither the dungeon's nor the wizard's.
  const char* const why_none = earned == 0 ? " (a level 0 creature gives none)" : "";
  if (registered) {
    ++killer.mKills;
    if (tells && earns)
      add_message(world.mMessages, world.config(), "Your kill of a %s has been noted: %d XP%s.",
                  name, earned, why_none);
    else
      add_message(world.mMessages, world.config(), "Your kill of a %s has been noted.", name);
  } else if (tells && earns) {
    add_message(world.mMessages, world.config(),
                "Your kill of a %s earns %d XP%s; no ranger saw it, so the licence does not count "
                "it.",
                name, earned, why_none);
  }

  if (death.killer == world.mPlayer) {
    if (!registered) ++killer.mUnregisteredKills;
    if (earns) {
      const int level_before = killer.mLevel;
      const int points_before = killer.mCP;
      killer.mXP += earned;
      killer.mLevel = level_in(world.mLevels, killer.mXP);
      killer.mCP = character_points(killer.mLevel);
      if (tells && killer.mLevel > level_before)
        add_message(world.mMessages, world.config(), "Your character reaches level %d: +%d CP.",
                    killer.mLevel, killer.mCP - points_before);
    } else {
      add_message(world.mMessages, world.config(), "No experience awarded for unregistered kills.");
    }
  }

  if (killer.mAllegiance == allegiance::LICENSED_WIZARD &&
      (victim.mAllegiance == allegiance::RANGER || killer.mKills > KILL_QUOTA)) {
    add_message(world.mMessages, world.config(), "You are a poacher!");
    killer.mAllegiance = allegiance::POACHER;
  }

  if (tells && registered && death.killer == world.mPlayer &&
      killer.mAllegiance == allegiance::LICENSED_WIZARD)
    warn_of_the_quota(killer.mKills, world);

  victim.mAlive = false;
  victim.mKilledBy = killer.mStats.name;
  if (in_player_view(victim)) world.mMessages.push_back(victim.mStats.name + " died.");

  game_map& map = world.mMap;
  if (map.contains(victim.mPosition)) map.mActors->remove(death.victim);
  map.mActors->release(death.victim);
}

}  // namespace quota
