// The usable kinds that need no map: "Free Heal", "Bite Tongue", "Instakill" and
// "Missile Attack".
#include <algorithm>

#include "quota/data/ability.hpp"
#include "quota/data/actor.hpp"
#include "quota/rules/effects/effect_handlers.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"
#include "quota/rules/message_log.hpp"

namespace quota {

void always_performed(event_activate& use, game&) { use.performed = true; }

void free_heal(event_activate& use, game& world) {
  actor& user = *use.user;
  const int health = user.mStats.stats.max_health - user.mHealth;
  const int mana = user.mStats.stats.max_mana - user.mMana;
  user.mHealth = user.mStats.stats.max_health;
  user.mMana = user.mStats.stats.max_mana;
  // After the use's own line, what it gave the player.
  if (use.user != world.mPlayer || !world.config().mPresentation.tells_progress) return;
  add_message(world.mMessages, world.config(), "You recover %d HP and %d MP.", std::max(health, 0),
              std::max(mana, 0));
}

void bite_tongue(event_activate& use, game& world) {
  event_damage(use.user, use.user, 1).apply(world);
}

// Only a living target can be slain.
void instakill_check(event_activate& use, game&) {
  if (use.target && use.target->mAlive) use.performed = true;
}

void instakill(event_activate& use, game& world) {
  if (use.target) event_die(use.target, use.user).apply(world);
}

// Only a living enemy can be shot at.
void missile_check(event_activate& use, game&) {
  use.performed =
      use.target && use.target->mAlive && hostile(use.user->mAllegiance, use.target->mAllegiance);
}

void missile_attack(event_activate& use, game& world) {
  if (!use.target) return;
  const int attack = use.special ? use.special->attack : 0;
  const int damage = use.special ? use.special->damage : 0;
  event_attack(use.user, use.target, attack, use.target->mStats.stats.defence, damage).apply(world);
}

}  // namespace quota
