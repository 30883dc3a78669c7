// quota/dungeon/random_source.hpp — the one way the game draws random numbers.
//
// A run owns one random_source and hands it to each game it plays and to that game's map;
// successive games of a run continue its sequences. It has two streams:
// - below(n): the C library's rand() % n, for placement, orientations, combat, behaviour and
//   effects. seeded_random reproduces the GNU C library's generator, so a seed gives the very
//   numbers std::srand(seed) gave, and recorded games still replay.
// - population_word(): one 32-bit output of the MT19937 engine behind the weighted choice of
//   creatures and items.
// Tests derive their own source to script the draws they need. Single-threaded use only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <random>
#include <string>

namespace quota {

class random_source {
 public:
  virtual ~random_source() = default;

  // The next number of the placement stream modulo n; requires n > 0.
  virtual std::size_t below(std::size_t n) = 0;
  // The next output of the population engine.
  virtual std::uint32_t population_word() = 0;
};

// The GNU C library's rand(): an additive feedback generator over 31 words, seeded through a
// Park-Miller sequence and run 310 steps before its first output. Outputs lie in [0, 2^31).
class c_library_generator {
 public:
  explicit c_library_generator(unsigned seed);
  std::uint32_t next();

  // The generator's state as words of text, and the state read back from them (false, and the
  // state as it was, when the text is no state).
  std::string state_text() const;
  bool read_state(std::istream& in);

 private:
  static constexpr std::size_t DEGREE = 31;
  static constexpr std::size_t SEPARATION = 3;
  std::array<std::uint32_t, DEGREE> mState{};
  std::size_t mFront = SEPARATION;
  std::size_t mRear = 0;
};

class seeded_random final : public random_source {
 public:
  // Both streams started from one seed, for repeatable runs.
  explicit seeded_random(unsigned seed) : seeded_random(seed, seed) {}
  seeded_random(unsigned placement_seed, unsigned population_seed)
      : mPlacement(placement_seed), mPopulation(population_seed) {}

  std::size_t below(std::size_t n) override { return mPlacement.next() % n; }
  std::uint32_t population_word() override {
    return static_cast<std::uint32_t>(mPopulation() & 0xFFFFFFFFu);
  }

  // Both streams' state as one line of text, so that a saved game starts its draws where the
  // game did; restore gives false, and leaves the source as it was, for a text that is none.
  std::string state_text() const;
  bool restore(const std::string& text);

 private:
  c_library_generator mPlacement;
  std::mt19937 mPopulation;
};

}  // namespace quota
