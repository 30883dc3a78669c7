// The "Vulnerable" kind: being attacked (the roll) and dealing damage.
#include <cstddef>
#include <string>

#include "quota/data/actor.hpp"
#include "quota/rules/effects/effect_handlers.hpp"
#include "quota/rules/effects/effect_support.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"
#include "quota/rules/message_log.hpp"

namespace quota {

namespace {

constexpr int ROLL_SIDES = 10;
constexpr int MISS_ROLL = 0;
constexpr int CRITICAL_ROLL = 9;
// A roll r of 1 .. 8 hits when attack + r − defence exceeds this margin.
constexpr int HIT_MARGIN = 4;

// In the extended view a blow by or on the player that does not hit is worth a line; others
// pass in silence.
void tell_miss(const event_attack& attack, game& world) {
  if (!world.config().mPresentation.tells_misses) return;
  if (attack.attacker == world.mPlayer)
    add_message(world.mMessages, world.config(), "You miss the %s.",
                attack.defender->mStats.name.c_str());
  else if (attack.defender == world.mPlayer)
    add_message(world.mMessages, world.config(), "The %s misses you.",
                attack.attacker->mStats.name.c_str());
}

}  // namespace

// A blow that follows the fatal one (a second Strike special, a repeated missile) finds a dead
// defender, which neither is hit nor takes damage.
void attacked_check(event_attack& attack, game&) { attack.hit = attack.defender->mAlive; }

void attacked_resolve(event_attack& attack, game& world) {
  const int roll = static_cast<int>(world.mRandom.below(ROLL_SIDES));
  if (roll == MISS_ROLL) {
    attack.hit = false;
    tell_miss(attack, world);
    return;
  }
  if (roll == CRITICAL_ROLL) {
    attack.hit = true;
    attack.amount = attack.damage;  // whole, even when it is 0 or negative
  } else {
    attack.hit = attack.attack + roll - attack.defence > HIT_MARGIN;
    if (!attack.hit) tell_miss(attack, world);
    if (attack.damage < 1 || !attack.hit) return;
    attack.amount =
        static_cast<int>(world.mRandom.below(static_cast<std::size_t>(attack.damage))) + 1;
  }
  event_damage(attack.defender, attack.attacker, attack.amount).apply(world);
}

void deal_damage_check(event_damage& damage, game&) { damage.confirmed = damage.victim->mAlive; }

void deal_damage_resolve(event_damage& damage, game& world) {
  actor& victim = *damage.victim;

  victim.mHealth -= damage.amount;
  if (in_player_view(victim))
    world.mMessages.push_back(victim.mStats.name + " took " + std::to_string(damage.amount) +
                              " damage.");
  if (victim.mHealth < 1) event_die(damage.victim, damage.source).apply(world);
}

}  // namespace quota
