/*
 * Checks the registry that gives each effect kind its id, its name and its handlers for the rule
 * hooks. A table written in id order is held against the registry, and every route to a kind (by
 * place, name or id) must end at the same object. Other tests run a handler directly on an event,
 * compare two registries, and pin down how a failed lookup reports itself.
 */
#include "quota/rules/effects/effect_kind.hpp"

#include <gtest/gtest.h>

#include <set>

#include "effects_fixture.hpp"
#include "quota/common/failure.hpp"
#include "quota/rules/hooks.hpp"

namespace quota {
namespace {

struct kind_row {
  const char* name;
  std::set<hook_id> hooks;
};

using H = hook_id;

// The order matters: a row's place is the id expected of its kind, so "Travel" is 0 and "Missile
// Attack" 8. A row put in the middle shifts all later ids.
const std::vector<kind_row> registry_rows = {
    {"Travel", {H::USE_CHECK, H::TRAVEL_CHECK, H::TRAVEL_RESOLVE}},
    {"Strike", {H::STRIKE_CHECK, H::STRIKE_RESOLVE}},
    {"Vulnerable",
     {H::ATTACKED_CHECK, H::ATTACKED_RESOLVE, H::DEAL_DAMAGE_CHECK, H::DEAL_DAMAGE_RESOLVE}},
    {"Mortal", {H::DIE_CHECK, H::DIE_RESOLVE}},
    {"Loved", {H::DIE_RESOLVE}},
    {"Free Heal", {H::USE_CHECK, H::USE_RESOLVE}},
    {"Bite Tongue", {H::USE_CHECK, H::USE_RESOLVE}},
    {"Instakill", {H::USE_CHECK, H::USE_RESOLVE}},
    {"Missile Attack", {H::USE_CHECK, H::USE_RESOLVE}},
    {"Inventory", {H::USE_CHECK, H::USE_RESOLVE}},
    {"Upgrade", {H::USE_CHECK, H::USE_RESOLVE}},
    {"Notice", {H::NOTICE_CHECK, H::NOTICE_RESOLVE}},
};

TEST(EffectKindRegistry, KindsHaveTheirIdsNamesAndExactlyTheirHooks) {
  const effect_kind_registry registry;
  const auto& kinds = registry.kinds();
  // Stops the test on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(kinds.size(), registry_rows.size());
  for (std::size_t id = 0; id < kinds.size(); ++id) {
    const effect_kind* kind = kinds[id];
    SCOPED_TRACE(registry_rows[id].name);
    EXPECT_EQ(kind->mId, static_cast<std::int32_t>(id));
    EXPECT_EQ(kind->mName, registry_rows[id].name);
    EXPECT_EQ(registry.find(kind->mName), kind);
    EXPECT_EQ(registry.by_name()(kind->mName), kind);
    EXPECT_EQ(lookup(registry.index().mById, kind->mId, "effect kind"), kind);
    // Going through all hooks, not just the row's, makes a surplus handler fail as well as a
    // missing one.
    for (const hook_id hook : all_hooks()) {
      const bool filed = registry_rows[id].hooks.count(hook) != 0;
      EXPECT_EQ(kind->handler(hook) != nullptr, filed) << "hook " << static_cast<int>(hook);
    }
  }
  EXPECT_EQ(registry.find("Travel")->mId, TRAVEL_KIND_ID);
}

// "Free Heal" and "Bite Tongue" share one check: any use of them is performed, target or not.
TEST(EffectKindRegistry, TheSharedUseCheckPerformsEveryUse) {
  effects_test::scenario room({});
  const effect_kind_registry registry;
  for (const char* name : {"Free Heal", "Bite Tongue"}) {
    event_activate use(room.player(), {0, 0});
    (*registry.find(name)->handler(H::USE_CHECK))(use, *room.world);
    EXPECT_TRUE(use.performed) << name;
  }
}

// Ids are places in a registry, not counts of kinds made so far: a second registry has the same.
TEST(EffectKindRegistry, EveryRegistryNumbersItsKindsFromZero) {
  const effect_kind_registry first;
  const effect_kind_registry second;
  EXPECT_EQ(second.find("Travel")->mId, 0);
  EXPECT_EQ(second.find("Missile Attack")->mId, 8);
  EXPECT_EQ(second.find("Notice")->mId, 11);
  // Equal ids do not mean equal objects: each registry has its own kinds, so pointers are
  // comparable only within one registry.
  EXPECT_NE(first.find("Notice"), second.find("Notice"));
  EXPECT_EQ(&first.kinds(), &first.kinds());
}

TEST(EffectKindRegistry, UnknownNamesFailTheLookup) {
  const effect_kind_registry registry;
  // Names match exactly: a different case, a trailing space, an empty name and a part of "Free
  // Heal" are all refused.
  for (const char* name : {"travel", "Travel ", "", "Heal"}) {
    try {
      registry.find(name);
      // Reached only if `find` returns; without it a lookup that wrongly succeeded would pass
      // unnoticed.
      ADD_FAILURE() << "found a kind named '" << name << "'";
    } catch (const std::out_of_range& failure) {
      EXPECT_EQ(std::string(failure.what()),
                "unknown effect kind \"" + std::string(name) + "\" (invalid map<K, T> key)");
    }
  }
}

}  // namespace
}  // namespace quota
