// The command line: a seed, a recording to make and one to replay, each in either spelling,
// a fast replay, help, and everything else refused.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "quota/shell/command_line.hpp"
#include "tests/support/headless_session.hpp"

namespace {

using quota::parse_command_line;

// Puts the program name in front, as a real argument list has it. The vector is taken by value, so
// the caller's rows stay as they are. The parser must go by the count, as no null pointer ends
// this array.
quota::command_line parsed(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "quota");
  return parse_command_line(static_cast<int>(arguments.size()), arguments.data());
}

// An empty optional means that no seed was given, which keeps that case apart from a seed of 0.
std::optional<unsigned> seed_of(std::vector<const char*> arguments) {
  return parsed(std::move(arguments)).seed;
}

TEST(CommandLine, ReadsTheSeedInBothSpellings) {
  EXPECT_EQ(seed_of({}), std::nullopt);
  EXPECT_EQ(seed_of({"--seed", "42"}), 42u);
  EXPECT_EQ(seed_of({"--seed=0"}), 0u);
  // The largest value of a 32-bit unsigned number; one more is among the refused rows below.
  EXPECT_EQ(seed_of({"--seed=4294967295"}), 4294967295u);
}

TEST(CommandLine, RefusesAnythingElse) {
  // The rows cover a missing or empty value, text that is not purely digits (a sign, a space, a
  // trailing letter), numbers too large for the seed, an option given twice, unknown words, and
  // combinations that do not go together: a seed with a replay, or --fast without one.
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
                                                     {"--seed", "1", "--replay", "a"},
                                                     {"--fast"},
                                                     {"--fast", "--seed", "1"},
                                                     {"--replay=a", "--fast", "--fast"}};
  // The message prints the last argument of the row, so no row may be empty.
  for (const auto& arguments : bad)
    EXPECT_THROW(seed_of(arguments), quota::usage_error) << arguments.back();
}

TEST(CommandLine, HelpIsAskedForBesideAnythingElse) {
  EXPECT_FALSE(parsed({}).help);
  EXPECT_TRUE(parsed({"--help"}).help);
  EXPECT_TRUE(parsed({"--seed", "3", "--help"}).help);
}

// A recording can be made of a seeded game or of a replay. The fields not asked for stay empty
// instead of taking a default.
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

TEST(command_line, reads_a_fast_replay_and_answers_help_before_anything_else) {
  // --fast stands before the --replay it depends on, so the parser can judge the pair only after
  // reading all the arguments.
  const auto fast = parsed({"--fast", "--replay", "game.txt"});
  EXPECT_TRUE(fast.fast);
  EXPECT_EQ(fast.replay, "game.txt");
  EXPECT_FALSE(parsed({"--replay", "game.txt"}).fast);
  // Whoever asks for help gets it, even beside arguments that would be refused.
  for (const auto& arguments : std::vector<std::vector<const char*>>{
           {"--help"}, {"--seed", "x", "--help"}, {"--fast", "--help", "extra"}})
    EXPECT_TRUE(parsed(arguments).help) << arguments.front();
  // Without arguments there is no help, so the flag is not simply on by default.
  EXPECT_FALSE(parsed({}).help);
}

// Runs the program itself, so it checks the exit status and which stream gets the text, which the
// parser tests cannot see.
TEST(command_line, help_prints_the_usage_on_standard_output_and_succeeds) {
  const quota_test::headless_session session("help");
  EXPECT_EQ(session.run_quota(QUOTA_SOURCE_DIR, "--help"), 0);
  // The whole output is compared: the usage text and one line end, nothing before or after.
  EXPECT_EQ(session.read("out.txt"), std::string(quota::USAGE) + "\n");
  EXPECT_EQ(session.read("err.txt"), "");
  // A refused command line still reports on standard error, with status 2.
  EXPECT_EQ(session.run_quota(QUOTA_SOURCE_DIR, "--fast"), 2);
  EXPECT_EQ(session.read("out.txt"), "");
  // The report is searched for the reason, so its other wording may change without breaking this
  // test.
  EXPECT_NE(session.read("err.txt").find("--fast needs a --replay"), std::string::npos);
}

}  // namespace
