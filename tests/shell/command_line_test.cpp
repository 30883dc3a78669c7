// The command line: a seed, a recording to make and one to replay, each in either spelling,
// and everything else refused.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "quota/shell/command_line.hpp"

namespace {

using quota::parse_command_line;

quota::command_line parsed(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "quota");
  return parse_command_line(static_cast<int>(arguments.size()), arguments.data());
}

std::optional<unsigned> seed_of(std::vector<const char*> arguments) {
  return parsed(std::move(arguments)).seed;
}

TEST(CommandLine, ReadsTheSeedInBothSpellings) {
  EXPECT_EQ(seed_of({}), std::nullopt);
  EXPECT_EQ(seed_of({"--seed", "42"}), 42u);
  EXPECT_EQ(seed_of({"--seed=0"}), 0u);
  EXPECT_EQ(seed_of({"--seed=4294967295"}), 4294967295u);
}

TEST(CommandLine, RefusesAnythingElse) {
  const std::vector<std::vector<const char*>> bad = {{"--seed"},
                                                     {"--seed", "x"},
                                                     {"--seed=-1"},
                                                     {"--seed", "+5"},
                                                     {"--seed= 5"},
                                                     {"--seed=5x"},
                                                     {"--seed="},
                                                     {"--seed=4294967296"},
                                                     {"--seed=99999999999999999999999"},
                                                     {"--seed", "1", "--seed", "2"},
                                                     {"--speed=3"},
                                                     {"extra"},
                                                     {"--seed", "1", "extra"},
                                                     {"--record"},
                                                     {"--record="},
                                                     {"--replay"},
                                                     {"--replay", ""},
                                                     {"--record", "a", "--record", "b"},
                                                     {"--replay=a", "--replay=b"},
                                                     {"--seed", "1", "--replay", "a"}};
  for (const auto& arguments : bad)
    EXPECT_THROW(seed_of(arguments), quota::usage_error) << arguments.back();
}

TEST(CommandLine, HelpIsAskedForBesideAnythingElse) {
  EXPECT_FALSE(parsed({}).help);
  EXPECT_TRUE(parsed({"--help"}).help);
  EXPECT_TRUE(parsed({"--seed", "3", "--help"}).help);
}

TEST(CommandLine, ReadsTheRecordingFilesBesideASeed) {
  const auto both = parsed({"--record", "game.txt", "--seed=7"});
  EXPECT_EQ(both.record, "game.txt");
  EXPECT_EQ(both.seed, 7u);
  EXPECT_EQ(both.replay, std::nullopt);
  const auto again = parsed({"--replay=game.txt", "--record", "again.txt"});
  EXPECT_EQ(again.replay, "game.txt");
  EXPECT_EQ(again.record, "again.txt");
  EXPECT_EQ(again.seed, std::nullopt);
}

}  // namespace
