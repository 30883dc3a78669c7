#include "quota/dungeon/discrete_distribution.hpp"

#include <algorithm>

namespace quota {

discrete_distribution::discrete_distribution(const std::vector<double>& weights)
    : mProbabilities(weights) {
  if (mProbabilities.empty()) mProbabilities.push_back(1.0);
  double sum = 0.0;
  for (double weight : mProbabilities) sum += weight;
  // A sum of zero would make every probability NaN; such a distribution simply cannot draw.
  mDrawable = sum > 0.0;
  if (mDrawable && sum != 1.0)
    for (double& probability : mProbabilities) probability /= sum;
  double running = 0.0;
  for (double probability : mProbabilities) {
    running += probability;
    mCumulative.push_back(running);
  }
}

std::size_t discrete_distribution::index_at(double u) const {
  auto found = std::lower_bound(mCumulative.begin(), mCumulative.end(), u);
  if (found != mCumulative.end()) return static_cast<std::size_t>(found - mCumulative.begin());
  // Rounding can leave the last running sum a hair below 1, under the largest draws: those
  // belong to the last index that can be chosen at all.
  std::size_t last = mProbabilities.size() - 1;
  while (last > 0 && mProbabilities[last] <= 0.0) --last;
  return last;
}

std::optional<std::size_t> discrete_distribution::draw(random_source& random) const {
  if (!mDrawable) return std::nullopt;
  const double u = static_cast<double>(random.population_word()) * 0x1p-32;
  return index_at(u);
}

}  // namespace quota
