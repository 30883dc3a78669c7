/*
 * Serves queued values first and falls back to the seeded source, which does not advance while
 * scripted values are used.
 */
#include "tests/support/scripted_random.hpp"

#include <stdexcept>
#include <string>

namespace quota_test {

void scripted_random::script(const std::vector<std::size_t>& values) {
  mScript.insert(mScript.end(), values.begin(), values.end());
}

std::size_t scripted_random::below(std::size_t n) {
  if (mScript.empty()) return mSeeded.below(n);
  const std::size_t value = mScript.front();
  if (value >= n)
    throw std::logic_error("scripted draw " + std::to_string(value) + " is not below " +
                           std::to_string(n));
  // Removed only after the check, so a rejected value stays waiting.
  mScript.pop_front();
  return value;
}

}  // namespace quota_test
