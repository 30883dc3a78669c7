/*
 * Gives monotonic ticks or a counter of simulated frames.
 */
#include "quota/data/animation_clock.hpp"

#include "quota/data/fading_offset.hpp"

namespace quota {

namespace {

// Integer division drops the fraction, leaving 166666 ticks.
constexpr std::int64_t TICKS_PER_FRAME = 10000000 / 60;

}  // namespace

std::int64_t animation_clock::now() {
  if (!mFrames) return monotonic_ticks();
  const std::int64_t now = mFrameTicks;
  mFrameTicks += TICKS_PER_FRAME;
  return now;
}

}  // namespace quota
