// Obtaining a dungeon: the generator's time limit, what the game reads after a stopped
// generator, and games sharing one folder taking turns. Each test works in a scratch folder
// of its own, so it shares nothing with the map tests.
#include "quota/dungeon/dungeon_source.hpp"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "quota/dungeon/generator_run.hpp"

namespace quota {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

class scratch_folder {
 public:
  scratch_folder() {
    std::string pattern = (fs::temp_directory_path() / "quota-dungeon-source-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    mPath = pattern;
  }
  ~scratch_folder() { fs::remove_all(mPath); }
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;

  std::string file(const std::string& name) const { return (mPath / name).string(); }
  void write(const std::string& name, const std::string& content) const {
    std::ofstream(mPath / name, std::ios::binary) << content;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(mPath / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  fs::path mPath;
};

// Whether the process is gone or has ended and waits to be reaped, waiting a little for a kill
// to land.
bool has_stopped(const std::string& pid) {
  for (int tries = 0; tries < 200; ++tries) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const std::size_t state = line.rfind(')') + 2;
    if (state < line.size() && (line[state] == 'Z' || line[state] == 'X')) return true;
    std::this_thread::sleep_for(milliseconds(10));
  }
  return false;
}

TEST(GeneratorRun, AGeneratorThatEndsInTimeRunsThroughTheShell) {
  const scratch_folder folder;
  EXPECT_TRUE(run_generator("printf 'ab' > '" + folder.file("out.txt") + "' && exit 3",
                            GENERATOR_TIME_LIMIT));
  EXPECT_EQ(folder.read("out.txt"), "ab");
}

// The variables given are set for the generator alone: the game's own environment stays as it
// was, and every other variable reaches the generator unchanged.
TEST(GeneratorRun, TheGivenVariablesAreSetInTheGeneratorsEnvironmentOnly) {
  const scratch_folder folder;
  ::setenv("QUOTA_TEST_KEPT", "kept", 1);
  ::setenv("QUOTA_TEST_REPLACED", "the game's", 1);
  ::unsetenv("QUOTA_TEST_ADDED");
  const struct {
    const char* variable;
    const char* seen;  // by the generator
    const char* left;  // in the game afterwards, null for unset
  } rows[] = {
      {"QUOTA_TEST_KEPT", "kept", "kept"},
      {"QUOTA_TEST_REPLACED", "the generator's", "the game's"},
      {"QUOTA_TEST_ADDED", "42", nullptr},
  };
  const environment_changes changes{{"QUOTA_TEST_REPLACED", "the generator's"},
                                    {"QUOTA_TEST_ADDED", "42"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.variable);
    const std::string out = folder.file(std::string(row.variable) + ".txt");
    ASSERT_TRUE(run_generator("printf '%s' \"$" + std::string(row.variable) + "\" > '" + out + "'",
                              GENERATOR_TIME_LIMIT, changes));
    EXPECT_EQ(folder.read(std::string(row.variable) + ".txt"), row.seen);
    const char* left = std::getenv(row.variable);
    if (row.left == nullptr)
      EXPECT_EQ(left, nullptr);
    else
      EXPECT_STREQ(left, row.left);
  }
}

TEST(GeneratorRun, AGeneratorPastItsLimitIsStoppedWithWhatItStarted) {
  const scratch_folder folder;
  // The shell waits on a child of its own; stopping only the shell would leave that running.
  const std::string command = "sleep 60 & echo $! > '" + folder.file("sleeper") + "'; wait";
  EXPECT_FALSE(run_generator(command, milliseconds(300)));
  const std::string sleeper = folder.read("sleeper");
  ASSERT_FALSE(sleeper.empty());
  EXPECT_TRUE(has_stopped(sleeper.substr(0, sleeper.find('\n'))));
}

TEST(DungeonSource, AStoppedGeneratorIsReportedAndTheFallbackPlayed) {
  const scratch_folder folder;
  folder.write("fallback.txt", "....");
  // Half a dungeon, then a hang: what it wrote is not to be trusted.
  const dungeon_source source{"printf '##' > '" + folder.file("dungeon.txt") + "'; sleep 60",
                              folder.file("dungeon.txt"), folder.file("fallback.txt"), true,
                              milliseconds(300)};
  std::ostringstream reports;
  const dungeon_text text = fetch_dungeon(source, 4, reports);
  EXPECT_EQ(text.mCells, "....");
  EXPECT_FALSE(fs::exists(folder.file("dungeon.txt")));
  const std::string report = reports.str();
  EXPECT_EQ(report.find('\n'), report.size() - 1) << report;
  for (const std::string& fragment : {source.mGenerator, std::string("stopped"), source.mFallback})
    EXPECT_NE(report.find(fragment), std::string::npos) << report;
}

// Eight processes at once fetch from one folder, each with a generator that writes a dungeon
// of its own letter; every process must read its own dungeon every time.
TEST(DungeonSource, GamesInOneFolderTakeTurns) {
  const scratch_folder folder;
  folder.write("fallback.txt", "####");
  constexpr int PROCESSES = 8;
  constexpr int ROUNDS = 10;
  std::vector<pid_t> children;
  for (int i = 0; i < PROCESSES; ++i) {
    const std::string mine(4, static_cast<char>('a' + i));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const dungeon_source source{"printf '" + mine + "' > '" + folder.file("dungeon.txt") + "'",
                                  folder.file("dungeon.txt"), folder.file("fallback.txt"), true,
                                  GENERATOR_TIME_LIMIT};
      int wrong = 0;
      for (int round = 0; round < ROUNDS; ++round) {
        std::ostringstream reports;
        if (fetch_dungeon(source, 4, reports).mCells != mine) ++wrong;
      }
      _exit(wrong);
    }
    children.push_back(child);
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    int status = 0;
    ASSERT_EQ(waitpid(children[i], &status, 0), children[i]);
    ASSERT_TRUE(WIFEXITED(status)) << "process " << i;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "process " << i << ": dungeons not its own";
  }
}

}  // namespace
}  // namespace quota
