// quota/rules/events.hpp — everything that happens to an actor, as event objects.
//
// An event is built on the raiser's stack, filled in and applied at once; apply runs the
// handler chains of its participants (every special of a participant's effective list
// contributes the handler its effect kind files under the hook). Check chains run first; the
// gate flag is then read once and the resolve chains run only if it is set. Handlers may raise
// and apply further events before they return, so one action unfolds depth first; there is no
// queue. Events hold their participants by shared pointer, so an actor that dies during a
// chain stays valid until the last event naming it is gone.
//
// Reentrancy: run_hooks walks a snapshot of the specials list, so a handler that changes the
// list (a pick-up, a level-up) affects only chains that start later. Every handler first tests
// the event's kind tag and ignores other kinds, then takes the event as its class through
// event_as, which checks the tag again: a handler filed under the wrong tag fails loudly
// instead of reading another class's fields.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "quota/common/failure.hpp"
#include "quota/data/special.hpp"
#include "quota/rules/hooks.hpp"
#include "tessel/directions.hpp"

namespace quota {

class actor;
class game;
class special;

using specials_list = std::vector<std::shared_ptr<special>>;

struct game_event {
  explicit game_event(std::int32_t kind) : kind(kind) {}
  virtual ~game_event() = default;
  virtual bool apply(game& g) = 0;

  // Calls, for every special of the list in order, its kind's handler for the hook.
  void run_hooks(const specials_list& specials, std::int32_t hook, game& g);
  // The check chains of both parties, the first's before the second's; then, if the gate is
  // open, their resolve chains in the same order (a check hook's resolve hook is the next one).
  void run_two_parties(const std::shared_ptr<actor>& first, std::int32_t first_check,
                       const std::shared_ptr<actor>& second, std::int32_t second_check,
                       const bool& gate, game& g);

  std::int32_t kind;
};

struct event_travel : game_event {
  static constexpr std::int32_t KIND = TRAVEL;
  event_travel(std::shared_ptr<actor> traveller, std::int32_t direction);
  bool apply(game& g) override;

  std::int32_t direction;
  std::shared_ptr<actor> traveller;
  tessel::position<tessel::map_pos> from;
  tessel::position<tessel::map_pos> to;
  bool blocked = true;
  bool placeable = false;
  bool allowed = false;
  bool acted = false;
  std::shared_ptr<actor> occupant;
  // The occupant that the player swaps places with (extended view), taken off `to` until the
  // player has moved there.
  std::shared_ptr<actor> swapped;
};

struct event_strike : game_event {
  static constexpr std::int32_t KIND = STRIKE;
  event_strike(std::shared_ptr<actor> striker, std::shared_ptr<actor> target);
  bool apply(game& g) override;

  std::shared_ptr<actor> striker;
  std::shared_ptr<actor> target;
  std::int32_t attack = 0;
  std::int32_t defence = 0;
  std::int32_t damage = 0;
  bool confirmed = false;
};

struct event_attack : game_event {
  static constexpr std::int32_t KIND = ATTACK;
  event_attack(std::shared_ptr<actor> attacker, std::shared_ptr<actor> defender,
               std::int32_t attack, std::int32_t defence, std::int32_t damage);
  bool apply(game& g) override;

  std::shared_ptr<actor> attacker;
  std::shared_ptr<actor> defender;
  std::int32_t attack = 0;
  std::int32_t defence = 0;
  std::int32_t damage = 0;
  std::int32_t amount = 0;
  bool hit = false;
};

struct event_damage : game_event {
  static constexpr std::int32_t KIND = DAMAGE;
  event_damage(std::shared_ptr<actor> victim, std::shared_ptr<actor> source, std::int32_t amount);
  bool apply(game& g) override;

  std::shared_ptr<actor> victim;
  std::shared_ptr<actor> source;
  std::int32_t amount;
  bool confirmed = false;
};

struct event_die : game_event {
  static constexpr std::int32_t KIND = DIE;
  event_die(std::shared_ptr<actor> victim, std::shared_ptr<actor> killer);
  bool apply(game& g) override;

  std::shared_ptr<actor> victim;
  std::shared_ptr<actor> killer;
  bool confirmed = false;
};

struct event_activate : game_event {
  static constexpr std::int32_t KIND = ACTIVATE;
  event_activate(std::shared_ptr<actor> user, special_identity special_id);
  bool apply(game& g) override;

  std::shared_ptr<actor> user;
  std::shared_ptr<actor> target;
  tessel::position<tessel::map_pos> target_position;
  std::shared_ptr<quota::special> special;
  special_identity special_id;
  bool performed = false;
};

struct event_los : game_event {
  static constexpr std::int32_t KIND = LOS;
  event_los(std::shared_ptr<actor> observer, std::int32_t distance);
  bool apply(game& g) override;

  std::shared_ptr<actor> observer;
  std::int32_t distance;
  bool noticed = false;
};

struct event_end_turn : game_event {
  static constexpr std::int32_t KIND = END_TURN;
  event_end_turn(std::shared_ptr<quota::actor> actor, bool enabled);
  bool apply(game& g) override;

  std::shared_ptr<quota::actor> actor;
  bool enabled;
};

// The event as its class E; an event of another kind fails the check.
template <class E>
E& event_as(game_event& event) {
  QUOTA_CHECK(event.kind == E::KIND);
  return static_cast<E&>(event);
}

template <class E>
const E& event_as(const game_event& event) {
  QUOTA_CHECK(event.kind == E::KIND);
  return static_cast<const E&>(event);
}

}  // namespace quota
