#include "quota/dungeon/random_source.hpp"

#include <sstream>

namespace quota {

namespace {

constexpr std::int32_t PARK_MILLER_MODULUS = 2147483647;  // 2^31 - 1
constexpr int WARM_UP_STEPS = 310;

}  // namespace

c_library_generator::c_library_generator(unsigned seed) {
  // Seed 0 would leave the state all zero; the C library takes it as 1.
  std::int32_t word = seed == 0 ? 1 : static_cast<std::int32_t>(seed);
  mState[0] = static_cast<std::uint32_t>(word);
  for (std::size_t i = 1; i < DEGREE; ++i) {
    // 16807 × word mod (2^31 − 1) without overflow (Schrage's method), on the signed word as
    // the C library computes it, so seeds of 2^31 and more give its numbers too.
    const std::int64_t high = word / 127773;
    const std::int64_t low = word % 127773;
    std::int64_t product = 16807 * low - 2836 * high;
    if (product < 0) product += PARK_MILLER_MODULUS;
    word = static_cast<std::int32_t>(product);
    mState[i] = static_cast<std::uint32_t>(word);
  }
  for (int i = 0; i < WARM_UP_STEPS; ++i) next();
}

std::uint32_t c_library_generator::next() {
  mState[mFront] += mState[mRear];
  const std::uint32_t result = mState[mFront] >> 1;
  mFront = (mFront + 1) % DEGREE;
  mRear = (mRear + 1) % DEGREE;
  return result;
}

std::string c_library_generator::state_text() const {
  std::ostringstream text;
  text << mFront << ' ' << mRear;
  for (std::uint32_t word : mState) text << ' ' << word;
  return text.str();
}

bool c_library_generator::read_state(std::istream& in) {
  c_library_generator read = *this;
  in >> read.mFront >> read.mRear;
  for (std::uint32_t& word : read.mState) in >> word;
  if (!in || read.mFront >= DEGREE || read.mRear >= DEGREE) return false;
  *this = read;
  return true;
}

std::string seeded_random::state_text() const {
  std::ostringstream text;
  text << mPlacement.state_text() << ' ' << mPopulation;
  return text.str();
}

bool seeded_random::restore(const std::string& text) {
  std::istringstream in(text);
  c_library_generator placement = mPlacement;
  std::mt19937 population;
  if (!placement.read_state(in)) return false;
  in >> population;
  if (!in) return false;
  std::string rest;
  if (in >> rest) return false;
  mPlacement = placement;
  mPopulation = population;
  return true;
}

}  // namespace quota
