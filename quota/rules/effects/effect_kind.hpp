// quota/rules/effects/effect_kind.hpp — the registry of the twelve effect kinds that give specials
// their meaning.
//
// A kind is a table of handlers keyed by hook (at most one per hook), an id (its place in the
// registry) and a name. A registry builds the twelve kinds when it is made; they never change,
// and callers hold plain pointers to them, so the registry must outlive every special bound to
// its kinds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quota/data/special.hpp"
#include "quota/rules/effects/effect_handlers.hpp"
#include "quota/rules/hooks.hpp"

namespace quota {

class effect_kind {
 public:
  effect_kind(std::string name, std::vector<std::pair<std::int32_t, effect_handler>> handlers,
              std::int32_t id);
  effect_kind(const effect_kind&) = delete;
  effect_kind& operator=(const effect_kind&) = delete;

  // The handler filed under `hook`, or null when the kind does not handle it. Inline: every
  // chain of every event asks it once per special.
  effect_handler handler(std::int32_t hook) const {
    if (hook < FIRST_HOOK || hook > LAST_HOOK) return nullptr;
    return mByHook[static_cast<std::size_t>(hook)];
  }

  std::map<std::int32_t, effect_handler> mHandlers;
  std::int32_t mId;
  std::string mName;

 private:
  // mHandlers by hook number, read on every chain of every event instead of a map search.
  std::array<effect_handler, LAST_HOOK + 1> mByHook{};
};

struct effect_kind_maps {
  std::map<std::int32_t, const effect_kind*> mById;
  std::map<std::string, std::int32_t> mIdByName;
};

class effect_kind_registry {
 public:
  effect_kind_registry();
  effect_kind_registry(const effect_kind_registry&) = delete;
  effect_kind_registry& operator=(const effect_kind_registry&) = delete;

  // The twelve kinds in id order: "Travel" (0) … "Notice" (11).
  const std::vector<const effect_kind*>& kinds() const { return mKinds; }

  // Id → kind and name → id, over kinds().
  const effect_kind_maps& index() const { return mIndex; }

  // The kind with this exact name; an unknown name fails with unknown effect kind "NAME"
  // (invalid map<K, T> key).
  const effect_kind* find(const std::string& name) const;

  // find, as the specials' loader asks for a kind.
  effect_kind_lookup by_name() const;

 private:
  std::vector<std::unique_ptr<const effect_kind>> mOwned;
  std::vector<const effect_kind*> mKinds;
  effect_kind_maps mIndex;
};

}  // namespace quota
