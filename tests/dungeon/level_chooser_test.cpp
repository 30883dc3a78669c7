/*
 * Checks how templates are weighted by depth and how level_chooser draws from those weights. The
 * chooser is built for one level and then asked for actor and item names. A second generator with
 * the same seed runs alongside to count the random words taken, so any extra or missing draw shows
 * up as a mismatch.
 */
#include "quota/dungeon/level_chooser.hpp"

#include <gtest/gtest.h>

#include "quota/data/data_table.hpp"
#include "quota/dungeon/random_source.hpp"
#include "tests/support/content_fixture.hpp"

namespace quota {
namespace {

// The weight is frequency times (range minus distance), or 0 once the distance reaches the range:
// frequency 2, range 3, depth 5 at level 3 gives 2 * (3 - 2) = 2.
TEST(TemplateWeight, FallsByOneFrequencyStepPerLevelOfDistance) {
  struct weight_case {
    int frequency, range, depth, level;
    double weight;
  };
  // clang-format off
  const weight_case cases[] = {
      {2, 3, 5, 2, 0}, {2, 3, 5, 3, 2}, {2, 3, 5, 4, 4}, {2, 3, 5, 5, 6},
      {2, 3, 5, 6, 4}, {2, 3, 5, 7, 2}, {2, 3, 5, 8, 0},
      {4, 1, 2, 2, 4}, {4, 1, 2, 1, 0}, {4, 1, 2, 3, 0},  // range 1: its own depth only
      {4, 0, 2, 2, 0}, {4, -3, 2, 2, 0},                  // range 0 or less: never
      {0, 5, 2, 2, 0},                                    // frequency 0: never
      {-2, 3, 0, 0, 0},                                   // a negative frequency weighs nothing
      {3, 3, -1, 0, 6}, {3, 3, -1, 1, 3}, {3, 3, -1, 2, 0},  // negative depth
      {2147483647, 2147483647, -2147483647 - 1, 0, 0},    // no overflow into a weight
  };
  // clang-format on
  for (const weight_case& c : cases)
    EXPECT_EQ(template_weight(c.frequency, c.range, c.depth, c.level), c.weight)
        << c.frequency << " " << c.range << " " << c.depth << " " << c.level;
}

TEST(LevelChooser, BuildingTakesNoNumberAndEachChoiceExactlyOne) {
  const quota_test::test_content loaded;
  const content& tables = loaded.content;
  seeded_random random(2024);
  std::mt19937 witness(2024);
  const level_chooser chooser(tables.mActorTemplates, tables.mItemTemplates, 0);
  ASSERT_TRUE(chooser.mActorChoice.can_draw());
  ASSERT_TRUE(chooser.mItemChoice.can_draw());
  for (int i = 0; i < 20; ++i) {
    // Scales a 32-bit word into [0, 1). The witness must draw in the same order as the chooser,
    // actor before item.
    const double u = static_cast<double>(witness()) * 0x1p-32;
    EXPECT_EQ(chooser.choose_actor(random),
              tables.mActorTemplates.mNames[chooser.mActorChoice.index_at(u)]);
    const double v = static_cast<double>(witness()) * 0x1p-32;
    EXPECT_EQ(chooser.choose_item(random),
              tables.mItemTemplates.mNames[chooser.mItemChoice.index_at(v)]);
  }
  // After 40 choices both generators must give the same 41st word, which also proves that building
  // drew nothing.
  EXPECT_EQ(random.population_word(), witness()) << "the source is where the witness is";
}

TEST(LevelChooser, LevelOutOfEveryTemplatesReachChoosesNothing) {
  const quota_test::test_content loaded;
  seeded_random random(7);
  // At this level each weight is 0, so there is nothing to draw from.
  const level_chooser chooser(loaded.content.mActorTemplates, loaded.content.mItemTemplates,
                              1000000);
  EXPECT_EQ(chooser.choose_actor(random), std::nullopt);
  EXPECT_EQ(chooser.choose_item(random), std::nullopt);
  EXPECT_EQ(random.population_word(), std::mt19937(7)()) << "no number was taken";
}

}  // namespace
}  // namespace quota
