// quota/dungeon/discrete_distribution.hpp — a weighted choice of an index.
//
// Built from a list of non-negative weights; a draw takes exactly one 32-bit output x of the
// population stream of the given random source, u = x × 2^-32, and returns the smallest index whose
// cumulative probability is at least u. When no weight is positive there is nothing to choose:
// `draw` returns nothing and takes no number from the engine. An empty list of weights behaves as
// one certain index 0.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "quota/dungeon/random_source.hpp"

namespace quota {

class discrete_distribution {
 public:
  explicit discrete_distribution(const std::vector<double>& weights);

  bool can_draw() const { return mDrawable; }
  // The index chosen for a number u in [0, 1); requires can_draw().
  std::size_t index_at(double u) const;
  std::optional<std::size_t> draw(random_source& random) const;

  std::vector<double> mProbabilities;  // one per index, summing to 1
  std::vector<double> mCumulative;     // running sums of mProbabilities

 private:
  bool mDrawable = false;
};

}  // namespace quota
