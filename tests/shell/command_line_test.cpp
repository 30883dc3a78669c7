// The command line: a seed in either spelling, and everything else refused.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/shell/command_line.hpp"

namespace {

using quota::parse_command_line;

std::optional<unsigned> seed_of(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "quota");
  return parse_command_line(static_cast<int>(arguments.size()), arguments.data()).seed;
}

TEST(command_line, reads_the_seed_in_both_spellings) {
  EXPECT_EQ(seed_of({}), std::nullopt);
  EXPECT_EQ(seed_of({"--seed", "42"}), 42u);
  EXPECT_EQ(seed_of({"--seed=0"}), 0u);
  EXPECT_EQ(seed_of({"--seed=4294967295"}), 4294967295u);
}

TEST(command_line, refuses_anything_else) {
  const std::vector<std::vector<const char*>> bad = {
      {"--seed"},       {"--seed", "x"},      {"--seed=-1"},      {"--seed", "+5"},
      {"--seed= 5"},    {"--seed=5x"},        {"--seed="},        {"--seed=4294967296"},
      {"--seed=99999999999999999999999"},     {"--seed", "1", "--seed", "2"},
      {"--speed=3"},    {"extra"},            {"--seed", "1", "extra"}};
  for (const auto& arguments : bad)
    EXPECT_THROW(seed_of(arguments), quota::usage_error) << arguments.back();
}

}  // namespace
