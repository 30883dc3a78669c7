// quota/rules/effects/effect_kind.hpp — the registry of the twelve effect kinds that give specials
// their meaning.
//
// A kind is a table of handlers keyed by hook (at most one per hook), an id (its place in the
// registry) and a name. A handler is filed with `on`, for the event class of its hook: the kind
// calls it only for events of that class, already cast. A registry builds the twelve kinds when
// it is made; they never change, and callers hold plain pointers to them, so the registry must
// outlive every special bound to its kinds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "quota/data/ability.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/hooks.hpp"

namespace quota {

// What a kind calls for one hook: the event being applied and the running game.
using effect_handler = std::function<void(game_event&, game&)>;

// A handler with the hook it is filed under.
struct filed_handler {
  hook_id hook;
  effect_handler handler;
};

// Files `typed`, callable with the hook's own event class and the game, under the hook; events
// of other classes pass it by.
template <hook_id Hook, class Typed>
filed_handler on(Typed typed) {
  using event_type = hook_event<Hook>;
  static_assert(std::is_invocable_v<Typed&, event_type&, game&>,
                "a handler takes the event class of its hook");
  return {Hook, [typed = std::move(typed)](game_event& event, game& world) mutable {
            if (event.kind == event_type::KIND) typed(static_cast<event_type&>(event), world);
          }};
}

class effect_kind {
 public:
  effect_kind(std::string name, std::vector<filed_handler> handlers, std::int32_t id);
  effect_kind(const effect_kind&) = delete;
  effect_kind& operator=(const effect_kind&) = delete;

  // The handler filed under `hook`, or null when the kind does not handle it. Inline: every
  // chain of every event asks it once per special.
  const effect_handler* handler(hook_id hook) const {
    const effect_handler& filed = mHandlers[hook_slot(hook)];
    return filed ? &filed : nullptr;
  }

  // The handlers by hook_slot, in increasing hook order; an empty one handles nothing.
  std::array<effect_handler, HOOK_COUNT> mHandlers;
  std::int32_t mId;
  std::string mName;
};

// The id of "Travel", the kind that walks: a registry always places it first.
constexpr std::int32_t TRAVEL_KIND_ID = 0;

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
