// quota/rules/hooks.hpp — the hooks under which effect kinds file their handlers, and the kind
// tags that tell the event classes apart.
//
// Both sets of numbers are fixed: effect kinds are keyed by the hooks and every handler is
// reached only through a test of the event's tag, so the values must never change.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quota {

// One moment of one event class; a check hook may open the event's gate, the matching resolve
// hook (always the next number) runs only while it is open.
enum class hook_id : std::int32_t {
  TRAVEL_CHECK = 1,
  TRAVEL_RESOLVE = 2,
  STRIKE_CHECK = 3,
  STRIKE_RESOLVE = 4,
  STRUCK_CHECK = 5,
  STRUCK_RESOLVE = 6,
  ATTACKED_CHECK = 7,
  ATTACKED_RESOLVE = 8,
  DEAL_DAMAGE_CHECK = 9,
  DEAL_DAMAGE_RESOLVE = 10,
  TAKE_DAMAGE_CHECK = 11,
  TAKE_DAMAGE_RESOLVE = 12,
  DIE_CHECK = 13,
  DIE_RESOLVE = 14,
  KILL_CHECK = 15,
  KILL_RESOLVE = 16,
  USE_CHECK = 17,
  USE_RESOLVE = 18,
  NOTICE_CHECK = 19,
  NOTICE_RESOLVE = 20,
};

constexpr std::size_t HOOK_COUNT = 20;

// The hook's place among the hooks, 0 for TRAVEL_CHECK.
constexpr std::size_t hook_slot(hook_id hook) { return static_cast<std::size_t>(hook) - 1; }

// Every hook in increasing order.
constexpr std::array<hook_id, HOOK_COUNT> all_hooks() {
  std::array<hook_id, HOOK_COUNT> hooks{};
  for (std::size_t slot = 0; slot < HOOK_COUNT; ++slot)
    hooks[slot] = static_cast<hook_id>(slot + 1);
  return hooks;
}

constexpr bool is_check(hook_id hook) { return static_cast<std::int32_t>(hook) % 2 == 1; }

// The resolve hook that runs after this check hook when the gate is open.
constexpr hook_id resolve_of(hook_id check) {
  return static_cast<hook_id>(static_cast<std::int32_t>(check) + 1);
}

// The kind tag of an event; no event class uses 7.
enum class event_kind : std::int32_t {
  END_TURN = 0,
  TRAVEL = 1,
  STRIKE = 2,
  ATTACK = 3,
  DAMAGE = 4,
  DIE = 5,
  ACTIVATE = 6,
  LOS = 8,
};

// The kind of the events whose chains run the hook.
constexpr event_kind event_kind_of(hook_id hook) {
  switch (hook) {
    case hook_id::TRAVEL_CHECK:
    case hook_id::TRAVEL_RESOLVE: return event_kind::TRAVEL;
    case hook_id::STRIKE_CHECK:
    case hook_id::STRIKE_RESOLVE:
    case hook_id::STRUCK_CHECK:
    case hook_id::STRUCK_RESOLVE: return event_kind::STRIKE;
    case hook_id::ATTACKED_CHECK:
    case hook_id::ATTACKED_RESOLVE: return event_kind::ATTACK;
    case hook_id::DEAL_DAMAGE_CHECK:
    case hook_id::DEAL_DAMAGE_RESOLVE:
    case hook_id::TAKE_DAMAGE_CHECK:
    case hook_id::TAKE_DAMAGE_RESOLVE: return event_kind::DAMAGE;
    case hook_id::DIE_CHECK:
    case hook_id::DIE_RESOLVE:
    case hook_id::KILL_CHECK:
    case hook_id::KILL_RESOLVE: return event_kind::DIE;
    case hook_id::USE_CHECK:
    case hook_id::USE_RESOLVE: return event_kind::ACTIVATE;
    case hook_id::NOTICE_CHECK:
    case hook_id::NOTICE_RESOLVE: return event_kind::LOS;
  }
  return event_kind::END_TURN;
}

}  // namespace quota
