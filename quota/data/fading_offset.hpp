// quota/data/fading_offset.hpp — a sliding draw offset that halves every half-life, and the
// monotonic clock it is timed by (ticks of 100 nanoseconds).
#pragma once

#include <cstdint>

namespace quota {

// Now, in ticks of 100 ns of a monotonic clock.
std::int64_t monotonic_ticks();

struct fading_offset {
  // value 0, the given half-life (milliseconds), rate ln 2 / half-life, stamped now.
  explicit fading_offset(float half_life_ms);

  // Decays the value by the time since the stamp and stamps `now`; a decaying value too small to
  // be seen, or to change a step added to it, is left at exactly 0.
  void fade(std::int64_t now);

  std::int64_t stamp;
  float value;
  float rate;  // per millisecond
  float half_life;
};

}  // namespace quota
