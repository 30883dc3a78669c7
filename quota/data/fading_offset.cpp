#include "quota/data/fading_offset.hpp"

#include <chrono>
#include <cmath>
#include <ratio>

namespace quota {

namespace {

// A quarter of the gap between 1 and the next float: a decaying offset below it draws as none,
// and a step of a whole pixel or more added to it sums to the step exactly, so it rests at 0 at
// once instead of shrinking for ever (by a factor above 1/2 a frame, the smallest float never
// rounds down to 0, and every frame would be built again).
constexpr float AT_REST = 1.0f / (1 << 25);

}  // namespace

std::int64_t monotonic_ticks() {
  using ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
  return std::chrono::duration_cast<ticks>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

fading_offset::fading_offset(float half_life_ms)
    : stamp(monotonic_ticks()), value(0.0f), rate(std::log(2.0f) / half_life_ms),
      half_life(half_life_ms) {}

void fading_offset::fade(std::int64_t now) {
  const float elapsed_ms = static_cast<float>(now - stamp) / 10000.0f;
  stamp = now;
  // Most offsets are at rest, and stay exactly so whenever the factor is a finite number (a
  // finite positive rate and time that runs forward): the exponential is then not needed.
  if (value == 0.0f && std::isfinite(rate) && rate > 0.0f && elapsed_ms >= 0.0f) return;
  value *= std::exp(-rate * elapsed_ms);
  if (std::isfinite(rate) && rate > 0.0f && std::fabs(value) < AT_REST) value = 0.0f;
}

}  // namespace quota
