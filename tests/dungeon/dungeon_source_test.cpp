// Obtaining a dungeon: the generator's time limit, what the game reads after a stopped
// generator, and games sharing one folder taking turns. Each test works in a scratch folder
// of its own, so it shares nothing with the map tests.
#include "quota/dungeon/dungeon_source.hpp"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "quota/common/failure.hpp"
#include "quota/dungeon/folder_lock.hpp"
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

std::string folder_of_test(const scratch_folder& folder) {
  return fs::path(folder.file("x")).parent_path().string();
}

// Whether the process is gone or has ended and waits to be reaped, waiting for a kill to land
// (up to 10 s, which only a loaded machine needs).
bool has_stopped(const std::string& pid) {
  for (int tries = 0; tries < 1000; ++tries) {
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

// The game's generators get 30 s (the README says so, and a slow machine needs them); the lock
// wait outlasts that and the reading.
TEST(GeneratorRun, TheGamesLimitsAreThirtyAndSixtySeconds) {
  EXPECT_EQ(GENERATOR_TIME_LIMIT, std::chrono::seconds(30));
  EXPECT_EQ(LOCK_WAIT_LIMIT, std::chrono::seconds(60));
}

TEST(GeneratorRun, AGeneratorPastItsLimitIsStoppedWithWhatItStarted) {
  const scratch_folder folder;
  // The shell waits on a child of its own; stopping only the shell would leave that running. The
  // limit leaves even a loaded machine time to start that child and name it before the stop.
  const std::string command = "sleep 60 & echo $! > '" + folder.file("sleeper") + "'; wait";
  EXPECT_FALSE(run_generator(command, milliseconds(2000)));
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

// The fallback is played whenever the generator's file cannot be read, as before; now one line
// says why, instead of a broken generator passing for a working one.
TEST(DungeonSource, AFallbackIsPlayedWithOneLineSayingWhy) {
  const scratch_folder folder;
  folder.write("fallback.txt", "....");
  const std::string file = folder.file("dungeon.txt");
  fs::create_symlink(folder.file("loop.txt"), folder.file("loop.txt"));
  const struct {
    const char* name;
    std::string generator;
    std::string file;
    std::string report;
  } cases[] = {
      {"a generator that writes nothing", "true", file,
       "ended with status 0 and left no dungeon file \"" + file + "\""},
      {"a generator that fails", "exit 7", file,
       "ended with status 7 and left no dungeon file \"" + file + "\""},
      {"a generator that cannot be started", "'" + folder.file("no-such-program") + "' 2>/dev/null",
       file, "ended with status 127 and left no dungeon file"},
      // Its dungeon would come later; what runs on in the background writes nothing here.
      {"a generator that goes to the background", "(sleep 0.2) &", file,
       "ended with status 0 and left no dungeon file"},
      {"a file the game may not open", "true", folder.file("loop.txt"),
       "cannot open the dungeon file \"" + folder.file("loop.txt") + "\": " + std::strerror(ELOOP)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const dungeon_source source{c.generator, c.file, folder.file("fallback.txt"), false,
                                GENERATOR_TIME_LIMIT};
    std::ostringstream reports;
    EXPECT_EQ(fetch_dungeon(source, 4, reports).mCells, "....");
    const std::string report = reports.str();
    EXPECT_EQ(report.find('\n'), report.size() - 1) << report;
    EXPECT_NE(report.find(c.report), std::string::npos) << report;
    EXPECT_NE(report.find("; playing the fallback dungeon \"" + folder.file("fallback.txt") + "\""),
              std::string::npos)
        << report;
  }
  // A generator that writes its file says nothing.
  const dungeon_source working{"printf 'abcd' > '" + file + "'", file, folder.file("fallback.txt"),
                               true, GENERATOR_TIME_LIMIT};
  std::ostringstream reports;
  EXPECT_EQ(fetch_dungeon(working, 4, reports).mCells, "abcd");
  EXPECT_EQ(reports.str(), "");
}

// INT, TERM or HUP to the game while its generator runs end the game as they would anyway, but
// first stop the generator with what it started (in a process group of its own, which a Ctrl-C
// to the terminal misses) and remove the dungeon file it began.
TEST(DungeonSource, ASignalDuringTheGeneratorStopsItAndRemovesItsFile) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const scratch_folder folder;
    folder.write("fallback.txt", "....");
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      const dungeon_source source{
          "printf '##' > '" + folder.file("dungeon.txt") + "'; sleep 60 & echo $! > '" +
              folder.file("sleeper") + "'; wait",
          folder.file("dungeon.txt"), folder.file("fallback.txt"), false, GENERATOR_TIME_LIMIT};
      std::ostringstream reports;
      fetch_dungeon(source, 4, reports);
      _exit(0);  // the signal should have ended the game before this
    }
    std::string sleeper;
    for (int tries = 0; tries < 3000 && sleeper.find('\n') == std::string::npos; ++tries) {
      std::this_thread::sleep_for(milliseconds(10));
      sleeper = folder.read("sleeper");
    }
    ASSERT_NE(sleeper.find('\n'), std::string::npos) << "the generator did not start";
    kill(game, signal);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
    EXPECT_TRUE(has_stopped(sleeper.substr(0, sleeper.find('\n'))));
    EXPECT_FALSE(fs::exists(folder.file("dungeon.txt")));
  }
}

// A game stopped while it holds the folder (SIGSTOP) must not keep the next one waiting for
// ever: the next says whom it waits for, and gives up after its limit in one line.
TEST(DungeonSource, AWaitForAStoppedGameIsReportedAndBounded) {
  const scratch_folder folder;
  folder.write("fallback.txt", "....");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    std::ostringstream ignored;
    const folder_lock held(folder.file("dungeon.txt"), milliseconds(1000), ignored);
    (void)!write(ready[1], "x", 1);
    raise(SIGSTOP);
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  const dungeon_source source{"printf 'abcd' > '" + folder.file("dungeon.txt") + "'",
                              folder.file("dungeon.txt"),
                              folder.file("fallback.txt"),
                              true,
                              GENERATOR_TIME_LIMIT,
                              {},
                              {},
                              milliseconds(200)};
  std::ostringstream reports;
  std::string failure;
  try {
    fetch_dungeon(source, 4, reports);
  } catch (const fatal_error& error) {
    failure = error.what();
  }
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  const std::string pid = std::to_string(holder);
  EXPECT_EQ(reports.str(), "quota: waiting for another game in the folder \"" +
                               folder_of_test(folder) + "\" (pid " + pid +
                               ") to finish with its dungeon file\n");
  EXPECT_EQ(failure, "cannot lock the folder \"" + folder_of_test(folder) +
                         "\" of the dungeon file \"" + folder.file("dungeon.txt") +
                         "\": another game (pid " + pid +
                         ") has held it for 200 ms; is it stopped?");
  // Once the other game is gone the folder is free again, without a word.
  std::ostringstream quiet;
  EXPECT_EQ(fetch_dungeon(source, 4, quiet).mCells, "abcd");
  EXPECT_EQ(quiet.str(), "");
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
