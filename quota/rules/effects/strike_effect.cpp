// The "Strike" kind: a bump into a hostile actor becomes a blow.
#include "quota/data/ability.hpp"
#include "quota/data/actor.hpp"
#include "quota/rules/effects/effect_handlers.hpp"
#include "quota/rules/effects/effect_kind.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"
#include "quota/rules/hooks.hpp"
#include "quota/rules/message_log.hpp"

namespace quota {

void strike_check(event_strike& strike, game&) {
  // The dead are struck no more, whatever blow of a chain comes after the fatal one.
  if (strike.striker && strike.target && strike.target->mAlive &&
      hostile(strike.striker->mAllegiance, strike.target->mAllegiance))
    strike.confirmed = true;
}

namespace {

// The extended view names the special behind a further blow of the player's strike (a
// level-up such as Flurry strikes again), so that a kill the player did not expect has a cause
// in the log. Each special that resolves strikes deals one blow, in list order.
void tell_further_blow(const event_strike& strike, game& world) {
  if (strike.blows == 0 || strike.striker != world.mPlayer || !strike.target->mAlive ||
      !world.config().mPresentation.tells_misses)
    return;
  std::int32_t blow = 0;
  for (const std::shared_ptr<special>& s : strike.striker->mStats.specials) {
    if (s->kind->handler(hook_id::STRIKE_RESOLVE) == nullptr) continue;
    if (blow++ < strike.blows) continue;
    add_message(world.mMessages, world.config(), "%s: another blow at the %s.", s->name.c_str(),
                strike.target->mStats.name.c_str());
    return;
  }
}

}  // namespace

void strike_resolve(event_strike& strike, game& world) {
  tell_further_blow(strike, world);
  ++strike.blows;
  // The numbers copied when the strike was built, not the actors' current ones.
  event_attack(strike.striker, strike.target, strike.attack, strike.defence, strike.damage)
      .apply(world);
}

}  // namespace quota
