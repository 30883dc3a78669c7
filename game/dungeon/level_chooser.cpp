#include "game/dungeon/level_chooser.hpp"

#include <cstdint>
#include <cstdlib>

#include "game/data/data_table.hpp"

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

level_chooser::level_chooser(int level)
    : mActorChoice(level_weights(actor_templates().mEntries, level)),
      mItemChoice(level_weights(item_templates().mEntries, level)) {}

std::optional<std::string> level_chooser::choose_actor(random_source& random) const {
  return choose(mActorChoice, actor_templates().mNames, random);
}

std::optional<std::string> level_chooser::choose_item(random_source& random) const {
  return choose(mItemChoice, item_templates().mNames, random);
}

}  // namespace quota
