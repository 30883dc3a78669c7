/*
 * Builds the table that leads from an effect's name to its handlers. Each registered kind is a
 * function-local static, made when all_effect_kinds() first asks for it, so its address holds for
 * the rest of the run. effect_kind_index() files those pointers by id and the ids by name, and
 * find_effect_kind() goes through both maps.
 */
#include "game/rules/effects/effect_kind.hpp"

#include "game/common.hpp"
#include "game/rules/hooks.hpp"

namespace quota {

namespace {

// Ids follow the order in which the kinds are first built; all_effect_kinds() fixes that order.
std::int32_t next_kind_id() {
  // Every effect_kind constructed takes a number, so one built before the list would push the ids
  // of all twelve up by one.
  static std::int32_t counter = 0;
  return counter++;
}

// No handler is filed under USE_RESOLVE, so handler(USE_RESOLVE) returns null for this kind.
const effect_kind* travel_kind() {
  static const effect_kind kind(
      "Travel", {{USE_CHECK, travel_use}, {TRAVEL_CHECK, travel_check},
                 {TRAVEL_RESOLVE, travel_resolve}});
  return &kind;
}

const effect_kind* strike_kind() {
  static const effect_kind kind(
      "Strike", {{STRIKE_CHECK, strike_check}, {STRIKE_RESOLVE, strike_resolve}});
  return &kind;
}

const effect_kind* vulnerable_kind() {
  static const effect_kind kind(
      "Vulnerable", {{ATTACKED_CHECK, attacked_check}, {ATTACKED_RESOLVE, attacked_resolve},
                     {DEAL_DAMAGE_CHECK, deal_damage_check},
                     {DEAL_DAMAGE_RESOLVE, deal_damage_resolve}});
  return &kind;
}

const effect_kind* mortal_kind() {
  static const effect_kind kind("Mortal",
                                {{DIE_CHECK, die_check}, {DIE_RESOLVE, die_resolve}});
  return &kind;
}

const effect_kind* loved_kind() {
  static const effect_kind kind("Loved", {{DIE_RESOLVE, kobold_revenge}});
  return &kind;
}

const effect_kind* free_heal_kind() {
  static const effect_kind kind("Free Heal",
                                {{USE_CHECK, always_performed}, {USE_RESOLVE, free_heal}});
  return &kind;
}

const effect_kind* bite_tongue_kind() {
  static const effect_kind kind("Bite Tongue",
                                {{USE_CHECK, always_performed}, {USE_RESOLVE, bite_tongue}});
  return &kind;
}

const effect_kind* instakill_kind() {
  static const effect_kind kind("Instakill",
                                {{USE_CHECK, instakill_check}, {USE_RESOLVE, instakill}});
  return &kind;
}

const effect_kind* missile_kind() {
  static const effect_kind kind(
      "Missile Attack", {{USE_CHECK, missile_check}, {USE_RESOLVE, missile_attack}});
  return &kind;
}

const effect_kind* inventory_kind() {
  static const effect_kind kind("Inventory",
                                {{USE_CHECK, pickup_check}, {USE_RESOLVE, pickup}});
  return &kind;
}

const effect_kind* upgrade_kind() {
  static const effect_kind kind("Upgrade",
                                {{USE_CHECK, upgrade_use}, {USE_RESOLVE, upgrade_settle}});
  return &kind;
}

const effect_kind* notice_kind() {
  static const effect_kind kind(
      "Notice", {{NOTICE_CHECK, notice_check}, {NOTICE_RESOLVE, notice_resolve}});
  return &kind;
}

}  // namespace

// A hook listed twice keeps its first handler, since the map's range insertion skips keys it
// already holds. mByHook is then filled from the map, so both give the same answer.
effect_kind::effect_kind(std::string name,
                         std::vector<std::pair<std::int32_t, effect_handler>> handlers)
    : mHandlers(handlers.begin(), handlers.end()), mId(next_kind_id()), mName(std::move(name)) {
  for (const auto& [hook, handler] : mHandlers) {
    QUOTA_CHECK(hook >= FIRST_HOOK && hook <= LAST_HOOK);
    mByHook[static_cast<std::size_t>(hook)] = handler;
  }
}

// A kind added in the middle renumbers those after it: one placed before loved_kind() would take
// id 4 and move "Loved" to 5. Adding at the end keeps the existing ids.
const std::vector<const effect_kind*>& all_effect_kinds() {
  // The braced list is evaluated left to right, which gives the ids 0 to 11 in this order.
  static const std::vector<const effect_kind*> kinds{
      travel_kind(),      strike_kind(),    vulnerable_kind(), mortal_kind(),
      loved_kind(),       free_heal_kind(), bite_tongue_kind(), instakill_kind(),
      missile_kind(),     inventory_kind(), upgrade_kind(),     notice_kind()};
  return kinds;
}

const effect_kind_maps& effect_kind_index() {
  static const effect_kind_maps maps = [] {
    effect_kind_maps built;
    for (const effect_kind* kind : all_effect_kinds()) {
      built.mById[kind->mId] = kind;
      // Names must be unique: a second kind with the same name would replace the first one's id
      // here, leaving the first reachable by id only.
      built.mIdByName[kind->mName] = kind->mId;
    }
    return built;
  }();
  return maps;
}

const effect_kind* find_effect_kind(const std::string& name) {
  const effect_kind_maps& maps = effect_kind_index();
  // The inner lookup runs first: "Mortal" gives 3, and 3 gives the kind from mortal_kind().
  return lookup(maps.mById, lookup(maps.mIdByName, name));
}

}  // namespace quota
