// quota/data/animation_clock.hpp — the clock the sliding offsets are timed by, in ticks of
// 100 ns.
//
// Contract: now() never runs backward. The monotonic clock reads the machine's; the frame
// clock starts at 0 and advances by one frame (1/60 s) at every reading. A game reads its
// clock once a frame, so on the frame clock every run of the same input shows the same offsets
// in every frame: what a recorded game and its replay need to look alike.
#pragma once

#include <cstdint>

namespace quota {

class animation_clock {
 public:
  static animation_clock monotonic() { return animation_clock(false); }
  static animation_clock by_frames() { return animation_clock(true); }

  std::int64_t now();

 private:
  explicit animation_clock(bool frames) : mFrames(frames) {}

  bool mFrames;
  std::int64_t mFrameTicks = 0;
};

}  // namespace quota
