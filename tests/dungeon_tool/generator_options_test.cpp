// The generator refuses bad command lines with a usage message and status 2, and reports
// an output file it cannot write, or one that is no regular file, with status 1 without
// leaving anything behind.
#include "generator_process.hpp"

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

namespace quota::dungeon_tool_test {
namespace {

TEST(GeneratorCommandLine, RefusesBadArgumentsWithUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {"--colour", "red"},  // unknown option
      {"dungeon.txt"},      // a stray word
      {"--levels"},         // missing value
      {"--output"},         {"--width", "60", "--seed"},
      {"--levels", "five"},  // not a number
      {"--width", "6O"},    {"--height", "30x"},
      {"--seed", "-3"},     {"--seed", "1.5"},
      {"--levels", "0"},  // not positive
      {"--width", "-60"},   {"--height", "0"},
      {"--width", "19"},  // too small for rooms and doorways
      {"--height", "9"},    {"--width", "99999999999999999999"},
      {"--levels", "48"},  // more doorways than marker characters
      {"--output", ""},
  };
  const generator_folder folder;
  for (const std::vector<std::string>& arguments : cases) {
    std::string shown;
    for (const std::string& a : arguments) {
      shown += " '" + a + "'";
    }
    const run_result result = folder.run(arguments);
    EXPECT_EQ(result.status, 2) << shown;
    EXPECT_NE(result.errors.find("usage: quota-dungeon"), std::string::npos) << shown;
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << shown;
  }
}

TEST(GeneratorCommandLine, ReportsAnUnwritableOutputAndLeavesNoFile) {
  const generator_folder folder;
  std::filesystem::create_directory(folder.path() / "taken");
  const std::string cases[] = {
      (folder.path() / "missing" / "dungeon.txt").string(),  // the folder does not exist
      (folder.path() / "taken").string(),                    // a folder has that name
  };
  for (const std::string& output : cases) {
    const run_result result = folder.run({"--seed", "1", "--output", output});
    EXPECT_EQ(result.status, 1) << output;
    EXPECT_NE(result.errors.find(output), std::string::npos) << result.errors;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "taken"));
  // Nothing but the folder made above: no temporary file survives the failed rename.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);
}

// Renaming over a link, a pipe or a device would replace that entry, not write a dungeon
// where it leads: an output that exists and is no regular file is refused and left as it was.
TEST(GeneratorCommandLine, RefusesAnOutputThatIsNoRegularFile) {
  namespace fs = std::filesystem;
  const generator_folder folder;
  fs::create_directory(folder.path() / "target");
  std::ofstream(folder.path() / "target" / "kept.txt") << "kept";
  fs::create_symlink(folder.path() / "target" / "kept.txt", folder.path() / "to_a_file");
  fs::create_symlink(folder.path() / "target" / "nowhere.txt", folder.path() / "dangling");
  ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0644), 0);
  const struct {
    const char* name;
    fs::file_type type;
  } cases[] = {
      {"to_a_file", fs::file_type::symlink},
      {"dangling", fs::file_type::symlink},
      {"pipe", fs::file_type::fifo},
  };
  for (const auto& c : cases) {
    const std::string output = (folder.path() / c.name).string();
    const run_result result = folder.run({"--seed", "1", "--output", output});
    EXPECT_EQ(result.status, 1) << c.name;
    EXPECT_NE(result.errors.find(output), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("not a regular file"), std::string::npos) << result.errors;
    EXPECT_EQ(fs::symlink_status(output).type(), c.type) << c.name;
  }
  EXPECT_EQ(read_file(folder.path() / "target" / "kept.txt"), "kept");
  EXPECT_FALSE(fs::exists(folder.path() / "target" / "nowhere.txt"));
  // The three entries and the target folder: no temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 4);
}

TEST(GeneratorCommandLine, DefaultsToTheGamesDungeonFile) {
  const generator_folder folder;
  ASSERT_EQ(folder.run({"--seed", "3"}).status, 0);
  const std::string with_defaults = read_file(folder.path() / "dungeon.txt");
  EXPECT_EQ(with_defaults, folder.generate("3", 5, 60, 30));
}

}  // namespace
}  // namespace quota::dungeon_tool_test
