#include "quota/rules/effects/effect_kind.hpp"

#include "quota/common/failure.hpp"
#include "quota/rules/hooks.hpp"

namespace quota {

namespace {

// The kinds in id order, each with its name and its handlers.
struct kind_entry {
  const char* name;
  std::vector<std::pair<std::int32_t, effect_handler>> handlers;
};

std::vector<kind_entry> kind_entries() {
  return {
      {"Travel",
       {{USE_CHECK, travel_use}, {TRAVEL_CHECK, travel_check}, {TRAVEL_RESOLVE, travel_resolve}}},
      {"Strike", {{STRIKE_CHECK, strike_check}, {STRIKE_RESOLVE, strike_resolve}}},
      {"Vulnerable",
       {{ATTACKED_CHECK, attacked_check},
        {ATTACKED_RESOLVE, attacked_resolve},
        {DEAL_DAMAGE_CHECK, deal_damage_check},
        {DEAL_DAMAGE_RESOLVE, deal_damage_resolve}}},
      {"Mortal", {{DIE_CHECK, die_check}, {DIE_RESOLVE, die_resolve}}},
      {"Loved", {{DIE_RESOLVE, kobold_revenge}}},
      {"Free Heal", {{USE_CHECK, always_performed}, {USE_RESOLVE, free_heal}}},
      {"Bite Tongue", {{USE_CHECK, always_performed}, {USE_RESOLVE, bite_tongue}}},
      {"Instakill", {{USE_CHECK, instakill_check}, {USE_RESOLVE, instakill}}},
      {"Missile Attack", {{USE_CHECK, missile_check}, {USE_RESOLVE, missile_attack}}},
      {"Inventory", {{USE_CHECK, pickup_check}, {USE_RESOLVE, pickup}}},
      {"Upgrade", {{USE_CHECK, upgrade_use}, {USE_RESOLVE, upgrade_settle}}},
      {"Notice", {{NOTICE_CHECK, notice_check}, {NOTICE_RESOLVE, notice_resolve}}},
  };
}

}  // namespace

effect_kind::effect_kind(std::string name,
                         std::vector<std::pair<std::int32_t, effect_handler>> handlers,
                         std::int32_t id)
    : mHandlers(handlers.begin(), handlers.end()), mId(id), mName(std::move(name)) {
  for (const auto& [hook, handler] : mHandlers) {
    QUOTA_CHECK(hook >= FIRST_HOOK && hook <= LAST_HOOK);
    mByHook[static_cast<std::size_t>(hook)] = handler;
  }
}

effect_kind_registry::effect_kind_registry() {
  for (kind_entry& entry : kind_entries()) {
    const auto id = static_cast<std::int32_t>(mKinds.size());
    mOwned.push_back(
        std::make_unique<const effect_kind>(entry.name, std::move(entry.handlers), id));
    const effect_kind* kind = mOwned.back().get();
    mKinds.push_back(kind);
    mIndex.mById[kind->mId] = kind;
    mIndex.mIdByName[kind->mName] = kind->mId;
  }
}

const effect_kind* effect_kind_registry::find(const std::string& name) const {
  return quota::lookup(mIndex.mById, quota::lookup(mIndex.mIdByName, name, "effect kind"),
                       "effect kind");
}

effect_kind_lookup effect_kind_registry::by_name() const {
  return [this](const std::string& name) { return find(name); };
}

}  // namespace quota
