#include "quota/data/fading_offset.hpp"

#include <chrono>
#include <cmath>
#include <ratio>

namespace quota {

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
}

}  // namespace quota
