/*
 * Checks how weights become running sums, how a number from 0 to 1 picks an index through them,
 * and how much of the random source a draw uses up. index_at takes the first index whose running
 * sum is at least the number. The draw tests run a plain std::mt19937 with the same seed
 * alongside, so one number too many or too few would show.
 */
#include "quota/dungeon/discrete_distribution.hpp"

#include <gtest/gtest.h>

namespace quota {
namespace {

TEST(DiscreteDistribution, WeightsBecomeProbabilitiesAndRunningSums) {
  const discrete_distribution choice({1, 3});
  EXPECT_EQ(choice.mProbabilities, std::vector<double>({0.25, 0.75}));
  EXPECT_EQ(choice.mCumulative, std::vector<double>({0.25, 1.0}));

  struct draw_case {
    double u;
    std::size_t index;
  };
  // A number equal to a running sum belongs to that index, so 0.25 still gives 0. The last one is
  // (2^32 - 1) / 2^32, the largest that a scaled 32-bit word can give.
  for (const draw_case& c : {draw_case{0.0, 0}, draw_case{0.2, 0}, draw_case{0.25, 0},
                             draw_case{0.2500001, 1}, draw_case{0.9999999997671694, 1}})
    EXPECT_EQ(choice.index_at(c.u), c.index) << c.u;
}

TEST(DiscreteDistribution, ZeroWeightIsChosenOnlyByAZeroDrawBeforeIt) {
  // The running sums are 0, 0.5, 0.5, 1, 1, so 0.5 is met at index 1 and index 2 is passed over.
  const discrete_distribution choice({0, 2, 0, 2, 0});
  EXPECT_EQ(choice.index_at(0.0), 0u);
  EXPECT_EQ(choice.index_at(1e-12), 1u);
  EXPECT_EQ(choice.index_at(0.5), 1u);
  EXPECT_EQ(choice.index_at(0.50001), 3u);
  // A draw past the last running sum (as rounding can leave it) still lands on the last index
  // that has a weight, never past the end.
  EXPECT_EQ(choice.index_at(1.5), 3u);
}

TEST(DiscreteDistribution, DrawTakesExactlyOneNumberFromTheEngine) {
  const discrete_distribution choice({1, 3});
  seeded_random random(1234);
  std::mt19937 witness(1234);
  for (int i = 0; i < 100; ++i) {
    const double u = static_cast<double>(witness()) * 0x1p-32;
    EXPECT_EQ(choice.draw(random), std::optional<std::size_t>(u <= 0.25 ? 0 : 1));
  }
  EXPECT_EQ(random.population_word(), witness()) << "the source is where the witness is";
}

TEST(DiscreteDistribution, NoPositiveWeightMeansNoDrawAndNoNumberTaken) {
  for (const std::vector<double>& weights :
       {std::vector<double>{0}, std::vector<double>{0, 0, 0}}) {
    const discrete_distribution choice(weights);
    seeded_random random(7);
    EXPECT_FALSE(choice.can_draw());
    EXPECT_EQ(choice.draw(random), std::nullopt);
    EXPECT_EQ(random.population_word(), std::mt19937(7)()) << "no number was taken";
  }
}

TEST(DiscreteDistribution, NoWeightsAtAllIsOneCertainIndex) {
  const discrete_distribution choice({});
  EXPECT_EQ(choice.mProbabilities, std::vector<double>({1.0}));
  seeded_random random(3);
  EXPECT_EQ(choice.draw(random), std::optional<std::size_t>(0));
}

}  // namespace
}  // namespace quota
