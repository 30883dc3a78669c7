// quota/rules/hooks.hpp — the hook identifiers under which effect kinds file their handlers, and
// the kind tags that tell the event classes apart.
//
// Both sets of numbers are fixed: effect kinds are keyed by the hooks and every handler first
// tests an event's tag, so the values must never change.
#pragma once

#include <cstdint>

namespace quota {

// One moment of one event class; a check hook may open the event's gate, the matching resolve
// hook runs only while it is open.
constexpr std::int32_t TRAVEL_CHECK = 1;
constexpr std::int32_t TRAVEL_RESOLVE = 2;
constexpr std::int32_t STRIKE_CHECK = 3;
constexpr std::int32_t STRIKE_RESOLVE = 4;
constexpr std::int32_t STRUCK_CHECK = 5;
constexpr std::int32_t STRUCK_RESOLVE = 6;
constexpr std::int32_t ATTACKED_CHECK = 7;
constexpr std::int32_t ATTACKED_RESOLVE = 8;
constexpr std::int32_t DEAL_DAMAGE_CHECK = 9;
constexpr std::int32_t DEAL_DAMAGE_RESOLVE = 10;
constexpr std::int32_t TAKE_DAMAGE_CHECK = 11;
constexpr std::int32_t TAKE_DAMAGE_RESOLVE = 12;
constexpr std::int32_t DIE_CHECK = 13;
constexpr std::int32_t DIE_RESOLVE = 14;
constexpr std::int32_t KILL_CHECK = 15;
constexpr std::int32_t KILL_RESOLVE = 16;
constexpr std::int32_t USE_CHECK = 17;
constexpr std::int32_t USE_RESOLVE = 18;
constexpr std::int32_t NOTICE_CHECK = 19;
constexpr std::int32_t NOTICE_RESOLVE = 20;

constexpr std::int32_t FIRST_HOOK = TRAVEL_CHECK;
constexpr std::int32_t LAST_HOOK = NOTICE_RESOLVE;

// The kind tag of an event; no event class uses 7.
constexpr std::int32_t END_TURN = 0;
constexpr std::int32_t TRAVEL = 1;
constexpr std::int32_t STRIKE = 2;
constexpr std::int32_t ATTACK = 3;
constexpr std::int32_t DAMAGE = 4;
constexpr std::int32_t DIE = 5;
constexpr std::int32_t ACTIVATE = 6;
constexpr std::int32_t LOS = 8;

}  // namespace quota
