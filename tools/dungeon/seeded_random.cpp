#include "tools/dungeon/seeded_random.hpp"

namespace quota::dungeon_tool {

random_source::random_source(std::uint64_t seed) : mEngine(seed) {}

int random_source::between(int low, int high) {
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
  // Rejection keeps the draw unbiased: only the largest multiple of span is accepted.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t value = mEngine();
  while (value >= limit) {
    value = mEngine();
  }
  return static_cast<int>(low + static_cast<std::int64_t>(value % span));
}

bool random_source::chance(int numerator, int denominator) {
  return between(0, denominator - 1) < numerator;
}

}  // namespace quota::dungeon_tool
