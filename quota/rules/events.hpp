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
// list (a pick-up, a level-up) affects only chains that start later. A handler is filed for the
// event class of its hook (hook_event) and reached only through a test of the kind tag, so it
// never sees an event of another class.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "quota/data/ability.hpp"
#include "quota/rules/hooks.hpp"
#include "tessel/directions.hpp"

namespace quota {

class actor;
class game;
class special;

using specials_list = std::vector<std::shared_ptr<special>>;

struct game_event {
  explicit game_event(event_kind kind) : kind(kind) {}
  virtual ~game_event() = default;
  virtual bool apply(game& g) = 0;

  // Calls, for every special of the list in order, its kind's handler for the hook.
  void run_hooks(const specials_list& specials, hook_id hook, game& g);
  // The check chains of both parties, the first's before the second's; then, if the gate is
  // open, their resolve chains in the same order.
  void run_two_parties(const std::shared_ptr<actor>& first, hook_id first_check,
                       const std::shared_ptr<actor>& second, hook_id second_check, const bool& gate,
                       game& g);

  event_kind kind;
};

struct event_travel : game_event {
  static constexpr event_kind KIND = event_kind::TRAVEL;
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
  static constexpr event_kind KIND = event_kind::STRIKE;
  event_strike(std::shared_ptr<actor> striker, std::shared_ptr<actor> target);
  bool apply(game& g) override;

  std::shared_ptr<actor> striker;
  std::shared_ptr<actor> target;
  std::int32_t attack = 0;
  std::int32_t defence = 0;
  std::int32_t damage = 0;
  bool confirmed = false;
  // Blows struck so far: one for each of the striker's specials that resolves the strike.
  std::int32_t blows = 0;
};

struct event_attack : game_event {
  static constexpr event_kind KIND = event_kind::ATTACK;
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
  static constexpr event_kind KIND = event_kind::DAMAGE;
  event_damage(std::shared_ptr<actor> victim, std::shared_ptr<actor> source, std::int32_t amount);
  bool apply(game& g) override;

  std::shared_ptr<actor> victim;
  std::shared_ptr<actor> source;
  std::int32_t amount;
  bool confirmed = false;
};

struct event_die : game_event {
  static constexpr event_kind KIND = event_kind::DIE;
  event_die(std::shared_ptr<actor> victim, std::shared_ptr<actor> killer);
  bool apply(game& g) override;

  std::shared_ptr<actor> victim;
  std::shared_ptr<actor> killer;
  bool confirmed = false;
};

struct event_activate : game_event {
  static constexpr event_kind KIND = event_kind::ACTIVATE;
  event_activate(std::shared_ptr<actor> user, special_identity special_id);
  bool apply(game& g) override;

  std::shared_ptr<actor> user;
  std::shared_ptr<actor> target;
  tessel::position<tessel::map_pos> target_position;
  std::shared_ptr<quota::special> special;
  special_identity special_id;
  bool performed = false;
  // Set by a raiser that means one special object, not the first of the identity that can be
  // paid for (the items of one slot share an identity); only that object is then tried.
  std::shared_ptr<quota::special> only;
};

// What one use of `s` would leave its user with: affordable from the charge alone, or, when the
// special is channellable, with the shortfall paid from the user's mana.
struct use_price {
  bool affordable = false;
  int charge = 0;  // the special's charge after the use
  int mana = 0;    // the user's mana after the use
};
use_price price_of_use(const actor& user, const special& s);

struct event_los : game_event {
  static constexpr event_kind KIND = event_kind::LOS;
  event_los(std::shared_ptr<actor> observer, std::int32_t distance);
  bool apply(game& g) override;

  std::shared_ptr<actor> observer;
  std::int32_t distance;
  bool noticed = false;
};

struct event_end_turn : game_event {
  static constexpr event_kind KIND = event_kind::END_TURN;
  event_end_turn(std::shared_ptr<quota::actor> actor, bool enabled);
  bool apply(game& g) override;

  std::shared_ptr<quota::actor> actor;
  bool enabled;
};

// The event class whose chains run the hook's handlers.
template <event_kind Kind>
struct event_class_of;
template <>
struct event_class_of<event_kind::TRAVEL> {
  using type = event_travel;
};
template <>
struct event_class_of<event_kind::STRIKE> {
  using type = event_strike;
};
template <>
struct event_class_of<event_kind::ATTACK> {
  using type = event_attack;
};
template <>
struct event_class_of<event_kind::DAMAGE> {
  using type = event_damage;
};
template <>
struct event_class_of<event_kind::DIE> {
  using type = event_die;
};
template <>
struct event_class_of<event_kind::ACTIVATE> {
  using type = event_activate;
};
template <>
struct event_class_of<event_kind::LOS> {
  using type = event_los;
};

template <hook_id Hook>
using hook_event = typename event_class_of<event_kind_of(Hook)>::type;

}  // namespace quota
