// The slides' clock: a step slides from where the last frame left its actor, and only offsets
// that move are faded.
#include "quota/view/slide_fader.hpp"

#include <gtest/gtest.h>

#include "played_game.hpp"

namespace quota_test {
namespace {

constexpr std::int64_t TEN_SECONDS = 100'000'000;  // in ticks of 100 ns

struct SlideFader : ::testing::Test {
  void SetUp() override {
    game.clear_level_and_place_player(5, 7);
    kobold = game.add_monster("KOBOLD", 8, 8);
    // Both came to rest long ago, and nothing has faded them since.
    for (quota::actor* a : {&game.player(), kobold.get()}) {
      a->mOffsetX.stamp -= TEN_SECONDS;
      a->mOffsetY.stamp -= TEN_SECONDS;
    }
  }
  played_game game{""};
  quota::slide_fader fader{quota::animation_clock::monotonic()};
  std::shared_ptr<quota::actor> kobold;
};

TEST_F(SlideFader, AStepAfterALongRestSlidesFromTheLastFrameAndOnlySlidesFade) {
  quota::actor& player = game.player();
  const std::int64_t resting_since = kobold->mOffsetX.stamp;
  EXPECT_FALSE(fader.fade(game.g())) << "nothing moves";

  game.g().slide(player, tessel::vec(1, 0));
  EXPECT_TRUE(fader.fade(game.g()));
  // Faded by the moments between the two frames, not by ten seconds, which leave nothing.
  EXPECT_GT(player.mOffsetX.value, 0.0f);
  EXPECT_LE(player.mOffsetX.value, static_cast<float>(game.config().TILE_PIXEL_WIDTH));
  EXPECT_EQ(player.mOffsetY.value, 0.0f);
  EXPECT_EQ(kobold->mOffsetX.stamp, resting_since) << "a resting slide is left alone";

  player.mOffsetX.rate = 1e9f;  // at rest with the next fade
  EXPECT_TRUE(fader.fade(game.g()));
  EXPECT_EQ(player.mOffsetX.value, 0.0f);
  const std::int64_t came_to_rest = player.mOffsetX.stamp;
  EXPECT_FALSE(fader.fade(game.g()));
  EXPECT_EQ(player.mOffsetX.stamp, came_to_rest);
}

// At 60 frames a second each frame keeps more than half of a slide, which no float multiplies
// down to 0: the fader must bring it to rest, or an idle game builds every frame again.
TEST_F(SlideFader, ASlideComesToRestAtExactlyNothingAndTheNextStepStartsFromThere) {
  quota::slide_fader by_frames{quota::animation_clock::by_frames()};
  quota::actor& player = game.player();
  by_frames.fade(game.g());
  game.g().slide(player, tessel::vec(1, -1));
  int frames = 1;
  while (by_frames.fade(game.g())) ASSERT_LT(++frames, 600) << "still sliding after ten seconds";
  EXPECT_EQ(player.mOffsetX.value, 0.0f);
  EXPECT_EQ(player.mOffsetY.value, 0.0f);
  game.g().slide(player, tessel::vec(-1, 0));
  EXPECT_EQ(player.mOffsetX.value, static_cast<float>(-game.config().TILE_PIXEL_WIDTH));
}

TEST_F(SlideFader, AnOffsetThatStartsDuringASlideFadesFromTheLastFrameToo) {
  quota::actor& player = game.player();
  fader.fade(game.g());
  game.g().slide(player, tessel::vec(1, 0));
  fader.fade(game.g());
  ASSERT_GT(player.mOffsetX.value, 0.0f);
  // The next step turns south while the first slide still moves.
  game.g().slide(player, tessel::vec(0, 1));
  fader.fade(game.g());
  EXPECT_GT(player.mOffsetY.value, 0.0f);
  EXPECT_LE(player.mOffsetY.value, static_cast<float>(game.config().TILE_PIXEL_HEIGHT));
}

}  // namespace
}  // namespace quota_test
