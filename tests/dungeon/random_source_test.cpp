#include "quota/dungeon/random_source.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <random>

namespace {

using quota::c_library_generator;
using quota::seeded_random;

// The generator gives the C library's own numbers, for small, large and edge seeds alike, well
// past the point where its feedback wraps around.
TEST(RandomSource, PlacementStreamIsTheCLibraryGenerator) {
  std::mt19937 seeds(97);
  std::vector<unsigned> cases = {0u, 1u, 2u, 42u, 7919u, 2147483647u, 2147483648u, UINT_MAX};
  for (int i = 0; i < 40; ++i) cases.push_back(static_cast<unsigned>(seeds()));
  for (unsigned seed : cases) {
    std::srand(seed);
    c_library_generator generator(seed);
    for (int draw = 0; draw < 2000; ++draw) {
      const auto expected = static_cast<std::uint32_t>(std::rand());
      ASSERT_EQ(generator.next(), expected) << "seed " << seed << ", draw " << draw;
    }
  }
}

// below(n) is rand() % n, and the population stream is an MT19937 of its own seed: drawing
// from one stream leaves the other where it was.
TEST(RandomSource, SeededStreamsAreIndependent) {
  seeded_random source(5, 6);
  std::srand(5);
  std::mt19937 population(6);
  for (std::size_t n : {1u, 3u, 8u, 200u, 1u << 30}) {
    EXPECT_EQ(source.below(n), static_cast<std::size_t>(std::rand()) % n);
    EXPECT_EQ(source.population_word(), population());
  }
  seeded_random same(9);
  std::srand(9);
  EXPECT_EQ(same.below(1000), static_cast<std::size_t>(std::rand()) % 1000);
  EXPECT_EQ(same.population_word(), std::mt19937(9)());
}

}  // namespace
