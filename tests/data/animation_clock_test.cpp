// The frame clock steps by one frame at every reading, from 0; the monotonic clock never runs
// backward.
#include <gtest/gtest.h>

#include "quota/data/animation_clock.hpp"

namespace {

TEST(animation_clock, the_frame_clock_steps_one_sixtieth_of_a_second_a_reading) {
  quota::animation_clock clock = quota::animation_clock::by_frames();
  EXPECT_EQ(clock.now(), 0);
  EXPECT_EQ(clock.now(), 166666);
  EXPECT_EQ(clock.now(), 333332);
}

TEST(animation_clock, the_monotonic_clock_never_runs_backward) {
  quota::animation_clock clock = quota::animation_clock::monotonic();
  const std::int64_t first = clock.now();
  EXPECT_GE(clock.now(), first);
}

}  // namespace
