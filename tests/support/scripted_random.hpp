// tests/support/scripted_random.hpp — a random source whose next placement draws a test gives.
//
// It draws as the game's own seeded source does, except that the values given to `script` come
// first: each below(n) takes the next of them while any is left. A scripted value that is not
// below its n fails loudly (std::logic_error), since the test then scripts the wrong draw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "quota/dungeon/random_source.hpp"

namespace quota_test {

class scripted_random final : public quota::random_source {
 public:
  explicit scripted_random(unsigned seed = 1) : mSeeded(seed) {}

  // Queues values for the next below() calls, after those still waiting.
  void script(const std::vector<std::size_t>& values);
  // How many scripted values no draw has taken yet.
  std::size_t waiting() const { return mScript.size(); }

  std::size_t below(std::size_t n) override;
  std::uint32_t population_word() override { return mSeeded.population_word(); }

 private:
  quota::seeded_random mSeeded;
  std::deque<std::size_t> mScript;
};

}  // namespace quota_test
