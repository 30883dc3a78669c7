/*
 * Binds the names of the effect kinds to their handler functions and builds the registry that
 * serves them. The registry's constructor walks the table once, and a row's position becomes its
 * id. Each kind spreads its handlers over an array indexed by hook, so an event reaches its
 * handler without a search. Lookups by name go through the id to the kind.
 */
#include "quota/rules/effects/effect_kind.hpp"

#include "quota/common/failure.hpp"
#include "quota/rules/effects/effect_handlers.hpp"

namespace quota {

namespace {

// The kinds in id order, each with its name and its handlers.
struct kind_entry {
  const char* name;
  std::vector<filed_handler> handlers;
};

std::vector<kind_entry> kind_entries() {
  using hook = hook_id;
  // Row order fixes the ids: "Travel" must stay first to match TRAVEL_KIND_ID, and a row inserted
  // midway shifts the ids after it. Two kinds may share a hook, as "Mortal" and "Loved" do with
  // DIE_RESOLVE.
  return {
      {"Travel",
       {on<hook::USE_CHECK>(travel_use), on<hook::TRAVEL_CHECK>(travel_check),
        on<hook::TRAVEL_RESOLVE>(travel_resolve)}},
      {"Strike", {on<hook::STRIKE_CHECK>(strike_check), on<hook::STRIKE_RESOLVE>(strike_resolve)}},
      {"Vulnerable",
       {on<hook::ATTACKED_CHECK>(attacked_check), on<hook::ATTACKED_RESOLVE>(attacked_resolve),
        on<hook::DEAL_DAMAGE_CHECK>(deal_damage_check),
        on<hook::DEAL_DAMAGE_RESOLVE>(deal_damage_resolve)}},
      {"Mortal", {on<hook::DIE_CHECK>(die_check), on<hook::DIE_RESOLVE>(die_resolve)}},
      {"Loved", {on<hook::DIE_RESOLVE>(kobold_revenge)}},
      {"Free Heal", {on<hook::USE_CHECK>(always_performed), on<hook::USE_RESOLVE>(free_heal)}},
      {"Bite Tongue", {on<hook::USE_CHECK>(always_performed), on<hook::USE_RESOLVE>(bite_tongue)}},
      {"Instakill", {on<hook::USE_CHECK>(instakill_check), on<hook::USE_RESOLVE>(instakill)}},
      {"Missile Attack",
       {on<hook::USE_CHECK>(missile_check), on<hook::USE_RESOLVE>(missile_attack)}},
      {"Inventory", {on<hook::USE_CHECK>(pickup_check), on<hook::USE_RESOLVE>(pickup)}},
      {"Upgrade", {on<hook::USE_CHECK>(upgrade_use), on<hook::USE_RESOLVE>(upgrade_settle)}},
      {"Notice", {on<hook::NOTICE_CHECK>(notice_check), on<hook::NOTICE_RESOLVE>(notice_resolve)}},
  };
}

}  // namespace

effect_kind::effect_kind(std::string name, std::vector<filed_handler> handlers, std::int32_t id)
    : mId(id), mName(std::move(name)) {
  for (filed_handler& filed : handlers) {
    effect_handler& slot = mHandlers[hook_slot(filed.hook)];
    QUOTA_CHECK(!slot);  // at most one handler per hook
    slot = std::move(filed.handler);
  }
}

effect_kind_registry::effect_kind_registry() {
  for (kind_entry& entry : kind_entries()) {
    // The count before the push is the next free id: 0 for the first row, 11 for the twelfth.
    const auto id = static_cast<std::int32_t>(mKinds.size());
    mOwned.push_back(
        std::make_unique<const effect_kind>(entry.name, std::move(entry.handlers), id));
    // This pointer stays valid while mOwned grows, since only the unique_ptrs move, not the kinds.
    const effect_kind* kind = mOwned.back().get();
    mKinds.push_back(kind);
    mIndex.mById[kind->mId] = kind;
    mIndex.mIdByName[kind->mName] = kind->mId;
  }
}

const effect_kind* effect_kind_registry::find(const std::string& name) const {
  // The inner lookup runs first: "Loved" gives 4, and 4 gives the kind.
  return quota::lookup(mIndex.mById, quota::lookup(mIndex.mIdByName, name, "effect kind"),
                       "effect kind");
}

effect_kind_lookup effect_kind_registry::by_name() const {
  // The function holds a bare pointer to this registry, so it must not be called after the
  // registry is gone.
  return [this](const std::string& name) { return find(name); };
}

}  // namespace quota
