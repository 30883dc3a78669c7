/*
 * Runs each event by passing it through the effect handlers of the actors it names, with the
 * event's own fields as the shared state. A raiser builds an event and calls apply; the check
 * handlers write a gate field such as allowed, confirmed or hit, and the resolve handlers then act
 * on the same object. Activation differs by asking one special's kind and charging for the use,
 * and the end of a turn calls no handlers. Each apply here returns false whatever happened, so the
 * outcome has to be read from the event's fields.
 */
#include "quota/rules/events.hpp"

#include <array>
#include <vector>

#include "quota/data/ability.hpp"
#include "quota/data/actor.hpp"
#include "quota/rules/effects/effect_kind.hpp"
#include "quota/rules/game.hpp"
#include "quota/rules/message_log.hpp"

namespace quota {

void game_event::run_hooks(const specials_list& specials, hook_id hook, game& g) {
  // The handlers are gathered before the first one runs: a handler may rebuild the very list
  // it came from (a pick-up or a level-up recomputes its bearer), which must not disturb this
  // chain. The kinds outlive every event, so their handlers are the whole snapshot needed.
  // Every event runs several chains, mostly short ones: those stay on the stack.
  constexpr std::size_t ON_STACK = 16;
  // Slots follow the order of the list across both containers: with 18 handlers, numbers 0 to 15
  // lie here and numbers 16 and 17 are rest[0] and rest[1].
  std::array<const effect_handler*, ON_STACK> first{};
  std::vector<const effect_handler*> rest;
  std::size_t count = 0;
  for (const std::shared_ptr<quota::special>& s : specials) {
    if (const effect_handler* handler = s->kind->handler(hook)) {
      if (count < ON_STACK)
        first[count] = handler;
      else
        rest.push_back(handler);
      ++count;
    }
  }
  for (std::size_t i = 0; i < count; ++i)
    (*(i < ON_STACK ? first[i] : rest[i - ON_STACK]))(*this, g);
}

// The gate is a reference to a field of this event, because the check chains run here set it;
// passed by value, it would hold the state from before them. What counts is the value left by the
// last check handler to write it. Both parties are dereferenced, so neither may be null, though
// they may be the same actor.
void game_event::run_two_parties(const std::shared_ptr<actor>& first, hook_id first_check,
                                 const std::shared_ptr<actor>& second, hook_id second_check,
                                 const bool& gate, game& g) {
  run_hooks(first->mStats.specials, first_check, g);
  run_hooks(second->mStats.specials, second_check, g);
  if (gate) {
    run_hooks(first->mStats.specials, resolve_of(first_check), g);
    run_hooks(second->mStats.specials, resolve_of(second_check), g);
  }
}

event_travel::event_travel(std::shared_ptr<actor> traveller, std::int32_t direction)
    : game_event(KIND), direction(direction), traveller(std::move(traveller)) {}

bool event_travel::apply(game& g) {
  run_hooks(traveller->mStats.specials, hook_id::TRAVEL_CHECK, g);
  // allowed starts false, so a traveller with no check handler that sets it goes nowhere.
  if (allowed) run_hooks(traveller->mStats.specials, hook_id::TRAVEL_RESOLVE, g);
  return false;
}

event_strike::event_strike(std::shared_ptr<actor> striker, std::shared_ptr<actor> target)
    : game_event(KIND), striker(std::move(striker)), target(std::move(target)) {
  // The parameters hide the members of the same name and have already been moved from, so this->
  // is needed to reach the actors. The three numbers are copies: a later change to either actor's
  // stats does not alter this strike.
  attack = this->striker->mStats.stats.attack;
  defence = this->target->mStats.stats.defence;
  damage = this->striker->mStats.stats.damage;
}

bool event_strike::apply(game& g) {
  run_two_parties(striker, hook_id::STRIKE_CHECK, target, hook_id::STRUCK_CHECK, confirmed, g);
  return false;
}

event_attack::event_attack(std::shared_ptr<actor> attacker, std::shared_ptr<actor> defender,
                           std::int32_t attack, std::int32_t defence, std::int32_t damage)
    : game_event(KIND), attacker(std::move(attacker)), defender(std::move(defender)),
      attack(attack), defence(defence), damage(damage) {}

bool event_attack::apply(game& g) {
  run_hooks(defender->mStats.specials, hook_id::ATTACKED_CHECK, g);
  // Only the defender's chains run. hit is tested here as the gate, and attacked_resolve then
  // overwrites it with the result of the roll; that does not cut short a resolve chain already
  // started.
  if (hit) run_hooks(defender->mStats.specials, hook_id::ATTACKED_RESOLVE, g);
  return false;
}

event_damage::event_damage(std::shared_ptr<actor> victim, std::shared_ptr<actor> source,
                           std::int32_t amount)
    : game_event(KIND), victim(std::move(victim)), source(std::move(source)), amount(amount) {}

bool event_damage::apply(game& g) {
  // The victim's chains run before the source's, in both phases.
  run_two_parties(victim, hook_id::TAKE_DAMAGE_CHECK, source, hook_id::DEAL_DAMAGE_CHECK, confirmed,
                  g);
  return false;
}

event_die::event_die(std::shared_ptr<actor> victim, std::shared_ptr<actor> killer)
    : game_event(KIND), victim(std::move(victim)), killer(std::move(killer)) {}

bool event_die::apply(game& g) {
  run_two_parties(victim, hook_id::DIE_CHECK, killer, hook_id::KILL_CHECK, confirmed, g);
  return false;
}

event_activate::event_activate(std::shared_ptr<actor> user, special_identity special_id)
    : game_event(KIND), user(std::move(user)), special_id(special_id) {}

// Works out the price without changing user or special. With charge 10, cost 30 and mana 25, the
// charge falls to -20; a channellable special takes those 20 from mana, leaving mana 5 and charge
// 0. With mana 15 the use is not affordable, and the charge stays at -20 in the result.
use_price price_of_use(const actor& user, const special& s) {
  use_price price;
  price.charge = s.current_charge - s.use_cost;
  price.mana = user.mMana;
  if (price.charge >= 0) {
    price.affordable = true;
  } else if (s.channellable && user.mMana >= -price.charge) {
    // The charge is negative here, so adding it lowers the mana; this must come before the charge
    // is set to 0.
    price.mana = user.mMana + price.charge;
    price.charge = 0;
    price.affordable = true;
  }
  return price;
}

bool event_activate::apply(game& g) {
  // The first special of the identity that the user can pay for.
  use_price price;
  for (const std::shared_ptr<quota::special>& s : user->mStats.specials) {
    if (s->identity() != special_id || (only && s != only)) continue;
    special = s;
    price = price_of_use(*user, *s);
    if (price.affordable) break;
    if (user == g.mPlayer)
      add_message(g.mMessages, g.config(), "Insufficient charge or mana to use %s.",
                  s->name.c_str());
  }
  // Also taken when no special matched, since a fresh use_price is not affordable.
  if (!price.affordable) return false;
  const int new_charge = price.charge;
  const int new_mana = price.mana;

  // Only the used special's own kind is asked, never the user's other specials.
  const std::shared_ptr<quota::special> used = special;
  // Either handler may be missing. Without a check, performed keeps the value it had before apply,
  // which is false unless the raiser set it.
  const effect_handler* check = used->kind->handler(hook_id::USE_CHECK);
  const effect_handler* resolve = used->kind->handler(hook_id::USE_RESOLVE);
  for (int repetition = 0; repetition < used->repeat; ++repetition) {
    if (check) (*check)(*this, g);
    // A refused repetition skips payment and resolve, but the next one is still checked.
    if (!performed) continue;
    if (repetition == 0) {
      const char* user_name = user->mStats.name.c_str();
      // The mana must not be stored before this point: the difference between old and new is the
      // amount reported, such as 25 - 5 = 20.
      if (user->mMana != new_mana) {
        add_message(g.mMessages, g.config(), "%s channelled %d mana to use %s.", user_name,
                    user->mMana - new_mana, used->name.c_str());
      } else {
        add_message(g.mMessages, g.config(), "%s used %s.", user_name, used->name.c_str());
      }
    }
    // Storing the same values again on later repetitions charges the use only once.
    user->mMana = new_mana;
    used->current_charge = new_charge;
    if (resolve) (*resolve)(*this, g);
  }
  return false;
}

event_los::event_los(std::shared_ptr<actor> observer, std::int32_t distance)
    : game_event(KIND), observer(std::move(observer)), distance(distance) {}

bool event_los::apply(game& g) {
  run_hooks(observer->mStats.specials, hook_id::NOTICE_CHECK, g);
  if (noticed) run_hooks(observer->mStats.specials, hook_id::NOTICE_RESOLVE, g);
  return false;
}

event_end_turn::event_end_turn(std::shared_ptr<quota::actor> actor, bool enabled)
    : game_event(KIND), actor(std::move(actor)), enabled(enabled) {}

// With a threshold of 20, an alertness of 45 holds two full thresholds and drops by 10 to 35. The
// threshold is a divisor and must not be 0.
bool event_end_turn::apply(game&) {
  if (!enabled) return false;
  // Alertness fades in steps of 5 per full threshold reached; below the threshold it stays.
  actor->mAlert -= 5 * (actor->mAlert / actor->mBase.alert_threshold);
  for (const std::shared_ptr<quota::special>& s : actor->mStats.specials) {
    s->current_charge += s->recharge_rate;
    // The charge is kept between 0 and max_charge, so 95 plus a rate of 10 stops at a maximum of
    // 100, and a negative rate cannot push it below 0.
    if (s->current_charge < 0) s->current_charge = 0;
    if (s->current_charge > s->max_charge) s->current_charge = s->max_charge;
  }
  return false;
}

}  // namespace quota
