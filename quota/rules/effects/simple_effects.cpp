// The usable kinds that need no map: "Free Heal", "Bite Tongue", "Instakill" and
// "Missile Attack".
#include "quota/data/actor.hpp"
#include "quota/data/special.hpp"
#include "quota/rules/effects/effect_handlers.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"

namespace quota {

void always_performed(game_event& event, game&) {
  if (event.kind != ACTIVATE) return;
  event_as<event_activate>(event).performed = true;
}

void free_heal(game_event& event, game&) {
  if (event.kind != ACTIVATE) return;
  actor& user = *event_as<event_activate>(event).user;
  user.mHealth = user.mStats.stats.max_health;
  user.mMana = user.mStats.stats.max_mana;
}

void bite_tongue(game_event& event, game& world) {
  if (event.kind != ACTIVATE) return;
  auto& use = event_as<event_activate>(event);
  event_damage(use.user, use.user, 1).apply(world);
}

// Only a living target can be slain.
void instakill_check(game_event& event, game&) {
  if (event.kind != ACTIVATE) return;
  auto& use = event_as<event_activate>(event);
  if (use.target && use.target->mAlive) use.performed = true;
}

void instakill(game_event& event, game& world) {
  if (event.kind != ACTIVATE) return;
  auto& use = event_as<event_activate>(event);
  if (use.target) event_die(use.target, use.user).apply(world);
}

// Only a living enemy can be shot at.
void missile_check(game_event& event, game&) {
  if (event.kind != ACTIVATE) return;
  auto& use = event_as<event_activate>(event);
  use.performed =
      use.target && use.target->mAlive && hostile(use.user->mAllegiance, use.target->mAllegiance);
}

void missile_attack(game_event& event, game& world) {
  if (event.kind != ACTIVATE) return;
  auto& use = event_as<event_activate>(event);
  if (!use.target) return;
  const int attack = use.special ? use.special->attack : 0;
  const int damage = use.special ? use.special->damage : 0;
  event_attack(use.user, use.target, attack, use.target->mStats.stats.defence, damage).apply(world);
}

}  // namespace quota
