#include "quota/dungeon/level_chooser.hpp"

#include <cstdint>
#include <cstdlib>

namespace quota {

namespace {

std::optional<std::string> choose(const discrete_distribution& choice,
                                  const std::vector<std::string>& names, random_source& random) {
  std::optional<std::size_t> index = choice.draw(random);
  // An empty table still yields the one certain index 0, which names nothing.
  if (!index || *index >= names.size()) return std::nullopt;
  return names[*index];
}

}  // namespace

double template_weight(int frequency, int range, int depth, int level) {
  // 64-bit arithmetic: extreme data must not overflow, and a negative frequency must not
  // become a negative weight that would break the running sums.
  const std::int64_t closeness =
      std::int64_t{range} - std::llabs(std::int64_t{level} - std::int64_t{depth});
  if (closeness < 1 || frequency < 1) return 0.0;
  return static_cast<double>(std::int64_t{frequency} * closeness);
}

level_chooser::level_chooser(const data_table<actor_template>& actors,
                             const data_table<item_template>& items, int level)
    : mActorChoice(level_weights(actors.mEntries, level)),
      mItemChoice(level_weights(items.mEntries, level)), mActorNames(actors.mNames),
      mItemNames(items.mNames) {}

std::optional<std::string> level_chooser::choose_actor(random_source& random) const {
  return choose(mActorChoice, mActorNames, random);
}

std::optional<std::string> level_chooser::choose_item(random_source& random) const {
  return choose(mItemChoice, mItemNames, random);
}

}  // namespace quota
