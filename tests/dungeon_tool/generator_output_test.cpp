// Dungeons written by the generator keep the rules across many seeds and sizes, and the
// seed alone decides the bytes; a generator killed while it writes leaves nothing.
#include "dungeon_rules.hpp"
#include "generator_process.hpp"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quota::dungeon_tool_test {
namespace {

struct size_case {
  dungeon_shape shape;
  int seeds;
};

TEST(GeneratedDungeon, KeepsTheRulesForEverySeedAndSize) {
  const size_case cases[] = {
      {{5, 60, 30}, 200},                     // the default configuration
      {{2, 20, 10}, 200},                     // the smallest level size
      {{8, 40, 20}, 200}, {{1, 20, 10}, 10},  // no doorways at all
      {{47, 20, 10}, 5},                      // every marker character may be needed
      {{3, 120, 15}, 20},                     // wide and flat
  };
  const generator_folder folder;
  for (const size_case& c : cases) {
    for (int seed = 1; seed <= c.seeds; ++seed) {
      const std::string text =
          folder.generate(std::to_string(seed), c.shape.levels, c.shape.width, c.shape.height);
      const std::vector<std::string> faults = dungeon_faults(text, c.shape);
      ASSERT_TRUE(faults.empty()) << c.shape.levels << " levels of " << c.shape.width << "x"
                                  << c.shape.height << ", seed " << seed << ": " << faults.front()
                                  << "\n"
                                  << text;
    }
  }
}

TEST(GeneratedDungeon, TheSeedDecidesTheBytes) {
  const generator_folder folder;
  const std::string first = folder.generate("12345", 5, 60, 30);
  EXPECT_EQ(folder.generate("12345", 5, 60, 30), first);
  EXPECT_NE(folder.generate("12346", 5, 60, 30), first);
  EXPECT_NE(folder.generate("", 5, 60, 30), folder.generate("", 5, 60, 30));
}

TEST(GeneratedDungeon, TheSeedVariableStandsInForTheOption) {
  const generator_folder folder;
  const std::string with_option = folder.generate("77", 3, 30, 12);
  const auto generate_with_variable = [&](const std::string& value,
                                          std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--levels", "3", "--width", "30", "--height", "12",
                                       "--output", "dungeon.txt"});
    const run_result result = folder.run(arguments, value);
    EXPECT_EQ(result.status, 0) << result.errors;
    return read_file(folder.path() / "dungeon.txt");
  };
  EXPECT_EQ(generate_with_variable("77", {}), with_option);
  // The option wins over the variable.
  EXPECT_EQ(generate_with_variable("5", {"--seed", "77"}), with_option);
  // A variable that holds no number leaves the dungeon random.
  EXPECT_NE(generate_with_variable("soon", {}), generate_with_variable("soon", {}));
}

}  // namespace
}  // namespace quota::dungeon_tool_test

namespace quota::dungeon_tool_test {
namespace {

// A generator killed while it writes leaves no file behind, neither the dungeon nor a temporary
// one: here the file-size limit kills it (SIGXFSZ) in the middle of the text, as SIGKILL does
// at the game's time limit.
TEST(GeneratedDungeon, AGeneratorKilledWhileWritingLeavesNoFile) {
  const generator_folder folder;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const struct rlimit limit { 1000, 1000 };
    if (chdir(folder.path().c_str()) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    signal(SIGXFSZ, SIG_DFL);
    execl(QUOTA_BINARY_DIR "/quota-dungeon", "quota-dungeon", "--seed", "1", "--output",
          "dungeon.txt", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    left.push_back(entry.path().filename().string());
  EXPECT_TRUE(left.empty()) << left.front();
}

}  // namespace
}  // namespace quota::dungeon_tool_test
