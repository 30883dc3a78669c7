// The "Strike" kind: a bump into a hostile actor becomes a blow.
#include "quota/data/actor.hpp"
#include "quota/rules/effects/effect_handlers.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"

namespace quota {

void strike_check(event_strike& strike, game&) {
  // The dead are struck no more, whatever blow of a chain comes after the fatal one.
  if (strike.striker && strike.target && strike.target->mAlive &&
      hostile(strike.striker->mAllegiance, strike.target->mAllegiance))
    strike.confirmed = true;
}

void strike_resolve(event_strike& strike, game& world) {
  // The numbers copied when the strike was built, not the actors' current ones.
  event_attack(strike.striker, strike.target, strike.attack, strike.defence, strike.damage)
      .apply(world);
}

}  // namespace quota
