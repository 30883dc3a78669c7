// The sliding offsets: a step starts a slide that fades from the last frame on, and only the
// slides that still move are faded.
#include <gtest/gtest.h>

#include "quota/data/config.hpp"
#include "rules_fixture.hpp"

namespace rules_test {
namespace {

// clang-format off
const std::vector<std::string> two_rooms = {
    "P.K.........", "............", "............", "............",
    "............", "............", "............", "............",
    "............", "............", "............", "............",
    "............", "............", "............", "............",
};
// clang-format on

constexpr std::int64_t TEN_SECONDS = 100'000'000;  // in ticks of 100 ns

TEST(animation, a_step_after_a_long_rest_slides_from_the_last_frame_and_only_slides_fade) {
  scenario room(two_rooms);
  room.empty();
  game& g = *room.world;
  actor& player = *g.mPlayer;
  room.put(g.mPlayer, 'P');
  const std::shared_ptr<actor> kobold = room.spawn("KOBOLD", quota::allegiance::WILDLIFE, 'K');
  // Both came to rest long ago, and nothing has faded them since.
  for (actor* a : {&player, kobold.get()}) {
    a->mOffsetX.stamp -= TEN_SECONDS;
    a->mOffsetY.stamp -= TEN_SECONDS;
  }
  const std::int64_t resting_since = kobold->mOffsetX.stamp;
  g.animate();

  g.slide(player, tessel::vec(1, 0));
  g.animate();
  // Faded by the moments between the two frames, not by ten seconds, which leave nothing.
  EXPECT_GT(player.mOffsetX.value, 0.0f);
  EXPECT_LE(player.mOffsetX.value, static_cast<float>(g.config().TILE_PIXEL_WIDTH));
  EXPECT_EQ(player.mOffsetY.value, 0.0f);
  EXPECT_EQ(kobold->mOffsetX.stamp, resting_since) << "a resting slide is left alone";

  player.mOffsetX.rate = 1e9f;  // at rest with the next fade
  g.animate();
  EXPECT_EQ(player.mOffsetX.value, 0.0f);
  const std::int64_t came_to_rest = player.mOffsetX.stamp;
  g.animate();
  EXPECT_EQ(player.mOffsetX.stamp, came_to_rest);
}

}  // namespace
}  // namespace rules_test
