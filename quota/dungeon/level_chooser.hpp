// quota/dungeon/level_chooser.hpp — the weighted choice of the creatures and items that populate
// one dungeon level.
//
// A template's weight on level k is frequency × (range − |k − depth|) when both factors are
// positive, else 0. A chooser is built for one level from the actor and item tables (consuming
// no random numbers) and each choose_* call takes exactly one number from the population stream of
// the random source and names a template. When no template has a positive weight on the level the
// choice is skipped: nothing is returned and no number is taken.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quota/data/data_table.hpp"
#include "quota/dungeon/discrete_distribution.hpp"

namespace quota {

double template_weight(int frequency, int range, int depth, int level);

// The weights of every record of a table (anything with depth, range and frequency), in order.
template <class Records>
std::vector<double> level_weights(const Records& records, int level) {
  std::vector<double> weights;
  weights.reserve(records.size());
  for (const auto& record : records)
    weights.push_back(template_weight(record.frequency, record.range, record.depth, level));
  return weights;
}

class level_chooser {
 public:
  level_chooser(const data_table<actor_template>& actors, const data_table<item_template>& items,
                int level);

  std::optional<std::string> choose_actor(random_source& random) const;
  std::optional<std::string> choose_item(random_source& random) const;

  discrete_distribution mActorChoice;
  discrete_distribution mItemChoice;

 private:
  const std::vector<std::string>& mActorNames;
  const std::vector<std::string>& mItemNames;
};

}  // namespace quota
