#include "quota/rules/effects/effect_kind.hpp"

#include <gtest/gtest.h>

#include <set>

#include "quota/common/failure.hpp"
#include "quota/rules/hooks.hpp"

namespace quota {
namespace {

struct kind_row {
  const char* name;
  std::set<std::int32_t> hooks;
};

const std::vector<kind_row> registry_rows = {
    {"Travel", {USE_CHECK, TRAVEL_CHECK, TRAVEL_RESOLVE}},
    {"Strike", {STRIKE_CHECK, STRIKE_RESOLVE}},
    {"Vulnerable", {ATTACKED_CHECK, ATTACKED_RESOLVE, DEAL_DAMAGE_CHECK, DEAL_DAMAGE_RESOLVE}},
    {"Mortal", {DIE_CHECK, DIE_RESOLVE}},
    {"Loved", {DIE_RESOLVE}},
    {"Free Heal", {USE_CHECK, USE_RESOLVE}},
    {"Bite Tongue", {USE_CHECK, USE_RESOLVE}},
    {"Instakill", {USE_CHECK, USE_RESOLVE}},
    {"Missile Attack", {USE_CHECK, USE_RESOLVE}},
    {"Inventory", {USE_CHECK, USE_RESOLVE}},
    {"Upgrade", {USE_CHECK, USE_RESOLVE}},
    {"Notice", {NOTICE_CHECK, NOTICE_RESOLVE}},
};

TEST(EffectKindRegistry, KindsHaveTheirIdsNamesAndExactlyTheirHooks) {
  const effect_kind_registry registry;
  const auto& kinds = registry.kinds();
  ASSERT_EQ(kinds.size(), registry_rows.size());
  for (std::size_t id = 0; id < kinds.size(); ++id) {
    const effect_kind* kind = kinds[id];
    SCOPED_TRACE(registry_rows[id].name);
    EXPECT_EQ(kind->mId, static_cast<std::int32_t>(id));
    EXPECT_EQ(kind->mName, registry_rows[id].name);
    EXPECT_EQ(registry.find(kind->mName), kind);
    EXPECT_EQ(registry.by_name()(kind->mName), kind);
    EXPECT_EQ(lookup(registry.index().mById, kind->mId, "effect kind"), kind);
    for (std::int32_t hook = FIRST_HOOK; hook <= LAST_HOOK; ++hook) {
      const bool filed = registry_rows[id].hooks.count(hook) != 0;
      EXPECT_EQ(kind->handler(hook) != nullptr, filed) << "hook " << hook;
    }
    EXPECT_EQ(kind->handler(0), nullptr);
    EXPECT_EQ(kind->handler(LAST_HOOK + 1), nullptr);
  }
}

TEST(EffectKindRegistry, KindsThatShareAHandlerShareTheFunction) {
  const effect_kind_registry registry;
  EXPECT_EQ(registry.find("Free Heal")->handler(USE_CHECK),
            registry.find("Bite Tongue")->handler(USE_CHECK));
  EXPECT_NE(registry.find("Free Heal")->handler(USE_RESOLVE),
            registry.find("Bite Tongue")->handler(USE_RESOLVE));
}

// Ids are places in a registry, not counts of kinds made so far: a second registry has the same.
TEST(EffectKindRegistry, EveryRegistryNumbersItsKindsFromZero) {
  const effect_kind_registry first;
  const effect_kind_registry second;
  EXPECT_EQ(second.find("Travel")->mId, 0);
  EXPECT_EQ(second.find("Missile Attack")->mId, 8);
  EXPECT_EQ(second.find("Notice")->mId, 11);
  EXPECT_NE(first.find("Notice"), second.find("Notice"));
  EXPECT_EQ(&first.kinds(), &first.kinds());
}

TEST(EffectKindRegistry, UnknownNamesFailTheLookup) {
  const effect_kind_registry registry;
  for (const char* name : {"travel", "Travel ", "", "Heal"}) {
    try {
      registry.find(name);
      ADD_FAILURE() << "found a kind named '" << name << "'";
    } catch (const std::out_of_range& failure) {
      EXPECT_EQ(std::string(failure.what()),
                "unknown effect kind \"" + std::string(name) + "\" (invalid map<K, T> key)");
    }
  }
}

}  // namespace
}  // namespace quota
