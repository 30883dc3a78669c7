// game/rules/effects/effect_kind.hpp — the registry of the twelve effect kinds that give specials
// their meaning.
//
// A kind is a table of handlers keyed by hook (at most one per hook), a sequential id and a
// name. The kinds are built once, on the first call of any function below, live until the
// program ends and never change; callers hold plain pointers to them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/effects/effect_handlers.hpp"
#include "game/rules/hooks.hpp"

namespace quota {

class effect_kind {
 public:
  effect_kind(std::string name, std::vector<std::pair<std::int32_t, effect_handler>> handlers);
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

// The twelve kinds in id order: "Travel" (0) … "Notice" (11).
const std::vector<const effect_kind*>& all_effect_kinds();

// Id → kind and name → id, over all_effect_kinds().
const effect_kind_maps& effect_kind_index();

// The kind with this exact name; an unknown name fails with "invalid map<K, T> key: NAME".
const effect_kind* find_effect_kind(const std::string& name);

}  // namespace quota
