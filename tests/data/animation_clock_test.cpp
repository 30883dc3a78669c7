// The frame clock steps by one frame at every reading, from 0; the monotonic clock never runs
// backward.
#include <gtest/gtest.h>

#include "quota/data/animation_clock.hpp"

namespace {

TEST(AnimationClock, TheFrameClockStepsOneSixtiethOfASecondAReading) {
  quota::animation_clock clock = quota::animation_clock::by_frames();
  EXPECT_EQ(clock.now(), 0);
  EXPECT_EQ(clock.now(), 166666);
  EXPECT_EQ(clock.now(), 333332);
}

TEST(AnimationClock, TheMonotonicClockNeverRunsBackward) {
  quota::animation_clock clock = quota::animation_clock::monotonic();
  const std::int64_t first = clock.now();
  EXPECT_GE(clock.now(), first);
}

}  // namespace
