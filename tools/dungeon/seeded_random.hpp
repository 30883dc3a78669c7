// A seeded source of random integers whose sequence depends only on the seed, so that a
// seed reproduces a dungeon byte for byte on every standard library (the standard
// distributions are implementation-defined, the Mersenne Twister's raw output is not).
#pragma once

#include <cstdint>
#include <random>

namespace quota::dungeon_tool {

class random_source {
 public:
  explicit random_source(std::uint64_t seed);

  // A uniformly drawn integer in [low, high]; callers guarantee low <= high.
  int between(int low, int high);

  // True with probability numerator / denominator; callers guarantee denominator > 0.
  bool chance(int numerator, int denominator);

 private:
  std::mt19937_64 mEngine;
};

}  // namespace quota::dungeon_tool
