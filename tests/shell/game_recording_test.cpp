// A recording's header keeps the seed and the date of its run, and a file without one is
// refused naming the file and what is missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "quota/common/failure.hpp"
#include "quota/shell/recording.hpp"

namespace {

std::string written(const std::string& name, const std::string& text) {
  const std::string path =
      (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".txt"))
          .string();
  std::ofstream(path) << text;
  return path;
}

TEST(Recording, ItsHeaderGivesBackTheSeedAndTheDate) {
  quota::recorded_run run;
  run.seed = 4294967295u;
  run.date.tm_year = 126;
  run.date.tm_mon = 11;
  run.date.tm_mday = 18;
  std::string text;
  for (const std::string& line : quota::recording_header(run)) text += "# " + line + "\n";
  const std::string path = written("recording-header", text + "FRAME 1\n2\n# seed 5\n");
  const quota::recorded_run read = quota::read_recording_header(path);
  std::remove(path.c_str());
  EXPECT_EQ(read.seed, run.seed);
  EXPECT_EQ(read.date.tm_year, 126);
  EXPECT_EQ(read.date.tm_mon, 11);
  EXPECT_EQ(read.date.tm_mday, 18);
}

TEST(Recording, AFileThatIsNoRecordingIsRefused) {
  const std::string title = "# Quota recording: play it back with quota --replay FILE\n";
  const struct {
    const char* name;
    std::string text;
    const char* missing;
  } cases[] = {
      {"script", "FRAME 2\nUP\n", "title"},
      {"no-seed", title + "# date 2026-12-18\n", "seed"},
      {"seed-after-events", title + "# date 2026-12-18\nUP\n# seed 4\n", "seed"},
      {"bad-seed", title + "# seed 4294967296\n# date 2026-12-18\n", "seed"},
      {"bad-date", title + "# seed 4\n# date 2026-13-01\n", "date"},
  };
  for (const auto& bad : cases) {
    const std::string path = written(bad.name, bad.text);
    try {
      quota::read_recording_header(path);
      ADD_FAILURE() << bad.name << " was read";
    } catch (const quota::fatal_error& failure) {
      EXPECT_EQ(std::string(failure.what()),
                path + ": not a Quota recording (its first lines give no " + bad.missing + ")");
    }
    std::remove(path.c_str());
  }
  EXPECT_THROW(quota::read_recording_header("/nonexistent/recording.txt"), quota::fatal_error);
}

}  // namespace
