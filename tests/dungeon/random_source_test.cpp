#include "quota/dungeon/random_source.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <random>

namespace {

using quota::c_library_generator;
using quota::seeded_random;

constexpr int DRAWS = 2000;

// What the GNU C library's rand() gives after srand(seed), written down once, so that the suite
// holds the sequence on every host whatever its own C library: the first three draws and the
// last of 2000, well past the point where the feedback wraps around.
struct golden_sequence {
  unsigned seed;
  std::array<std::uint32_t, 3> first;
  std::uint32_t last;
};
constexpr golden_sequence GOLDEN[] = {
    {0u, {1804289383, 846930886, 1681692777}, 1455252833},  // 0 seeds as 1 does
    {1u, {1804289383, 846930886, 1681692777}, 1455252833},
    {2u, {1505335290, 1738766719, 190686788}, 117885264},
    {42u, {71876166, 708592740, 1483128881}, 1889358727},
    {7919u, {2119905270, 263131132, 1379494718}, 1722423113},
    {2147483647u, {1065668062, 2142264300, 1066566375}, 958225834},
    {2147483648u, {1336741213, 1210407648, 1447044896}, 1851989278},
    {UINT_MAX, {254925627, 1205188300, 366127624}, 662731464},
};
// FNV-1a over the little-endian bytes of all 2000 draws of the seeds above and then of 40 seeds
// drawn by std::mt19937(97), as that C library gives them.
constexpr std::uint64_t GOLDEN_DIGEST = 7567999442645512008ull;

TEST(RandomSource, PlacementStreamIsTheCLibraryGenerator) {
  for (const golden_sequence& golden : GOLDEN) {
    c_library_generator generator(golden.seed);
    for (std::uint32_t expected : golden.first)
      EXPECT_EQ(generator.next(), expected) << "seed " << golden.seed;
    for (int draw = 3; draw < DRAWS - 1; ++draw) generator.next();
    EXPECT_EQ(generator.next(), golden.last) << "seed " << golden.seed << ", last draw";
  }

  std::vector<unsigned> seeds;
  for (const golden_sequence& golden : GOLDEN) seeds.push_back(golden.seed);
  std::mt19937 more(97);
  for (int i = 0; i < 40; ++i) seeds.push_back(static_cast<unsigned>(more()));
  std::uint64_t digest = 1469598103934665603ull;
  for (unsigned seed : seeds) {
    c_library_generator generator(seed);
    for (int draw = 0; draw < DRAWS; ++draw) {
      const std::uint32_t value = generator.next();
      for (int byte = 0; byte < 4; ++byte) {
        digest ^= (value >> (8 * byte)) & 0xFFu;
        digest *= 1099511628211ull;
      }
    }
  }
  EXPECT_EQ(digest, GOLDEN_DIGEST);
}

// below(n) is rand() % n, and the population stream is an MT19937 of its own seed: drawing
// from one stream leaves the other where it was.
TEST(RandomSource, SeededStreamsAreIndependent) {
  seeded_random source(5, 6);
  std::mt19937 population(6);
  // rand() % n after srand(5), for these n in turn.
  const std::pair<std::size_t, std::size_t> draws[] = {
      {1u, 0u}, {3u, 2u}, {8u, 2u}, {200u, 72u}, {1u << 30, 317159276u}};
  for (const auto& [n, expected] : draws) {
    EXPECT_EQ(source.below(n), expected) << "below(" << n << ")";
    EXPECT_EQ(source.population_word(), population());
  }
  seeded_random same(9);
  EXPECT_EQ(same.below(1000), 915u);
  EXPECT_EQ(same.population_word(), std::mt19937(9)());
}

// A source restored from another's state text draws what that one draws from there on; a text
// that is no state leaves the source as it was.
TEST(RandomSource, RestoredStateDrawsTheSame) {
  seeded_random played(77);
  for (int draw = 0; draw < 1000; ++draw) {
    played.below(97);
    if (draw % 3 == 0) played.population_word();
  }
  seeded_random resumed(1);
  ASSERT_TRUE(resumed.restore(played.state_text()));
  for (int draw = 0; draw < 100; ++draw) {
    ASSERT_EQ(resumed.below(1u << 30), played.below(1u << 30)) << "draw " << draw;
    ASSERT_EQ(resumed.population_word(), played.population_word()) << "draw " << draw;
  }
  const std::string whole = played.state_text();
  for (const std::string& bad :
       {std::string(), std::string("1 2 3"), whole.substr(0, whole.size() / 2), whole + " 5",
        std::string("31 0") + whole.substr(whole.find(' ', 2))}) {
    seeded_random kept(3);
    EXPECT_FALSE(kept.restore(bad)) << bad.substr(0, 40);
    EXPECT_EQ(kept.below(1000), seeded_random(3).below(1000)) << bad.substr(0, 40);
  }
}

}  // namespace
