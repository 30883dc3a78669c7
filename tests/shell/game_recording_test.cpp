// A recording's header keeps the seed and the date of its run, and a file without one is
// refused naming the file and what is missing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "quota/common/failure.hpp"
#include "quota/shell/recording.hpp"

namespace {

// Writes the text to a temporary file and returns its path; the caller removes it. The process id
// in the name keeps test runs going on at the same time apart.
std::string written(const std::string& name, const std::string& text) {
  const std::string path =
      (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".txt"))
          .string();
  // The unnamed stream closes at the end of this statement, so the text is on disk before anybody
  // reads the path.
  std::ofstream(path) << text;
  return path;
}

TEST(Recording, ItsHeaderGivesBackTheSeedAndTheDate) {
  quota::recorded_run run;
  run.seed = 4294967295u;
  // A tm counts years from 1900 and months from 0, so 126, 11 and 18 stand for 18 December 2026.
  run.date.tm_year = 126;
  run.date.tm_mon = 11;
  run.date.tm_mday = 18;
  std::string text;
  // The header comes as bare lines; the comment sign and the line end are added here.
  for (const std::string& line : quota::recording_header(run)) text += "# " + line + "\n";
  // The "# seed 5" after the first event must be ignored. Were the whole file searched, it could
  // replace the seed of the header.
  const std::string path = written("recording-header", text + "FRAME 1\n2\n# seed 5\n");
  const quota::recorded_run read = quota::read_recording_header(path);
  std::remove(path.c_str());
  EXPECT_EQ(read.seed, run.seed);
  EXPECT_EQ(read.date.tm_year, 126);
  EXPECT_EQ(read.date.tm_mon, 11);
  EXPECT_EQ(read.date.tm_mday, 18);
}

TEST(Recording, AFileThatIsNoRecordingIsRefused) {
  // Nearly all the rows begin with this valid title, so that the reader gets past it to the seed
  // or date under test.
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
      // Days that do not exist, and years the header never writes (one would overflow).
      {"february-31", title + "# seed 4\n# date 2026-02-31\n", "date"},
      {"april-31", title + "# seed 4\n# date 2026-04-31\n", "date"},
      {"not-leap", title + "# seed 4\n# date 2100-02-29\n", "date"},
      {"day-32", title + "# seed 4\n# date 2026-01-32\n", "date"},
      {"smallest-year", title + "# seed 4\n# date -2147483648-01-01\n", "date"},
      {"year-0", title + "# seed 4\n# date 0000-01-01\n", "date"},
      {"five-digit-year", title + "# seed 4\n# date 20260-01-01\n", "date"},
  };
  // Each report must match in full: the path, then the one part that is missing or unusable. A
  // seed of 4294967296, one too large, counts as no seed.
  for (const auto& bad : cases) {
    const std::string path = written(bad.name, bad.text);
    try {
      quota::read_recording_header(path);
      ADD_FAILURE() << bad.name << " was read";
    } catch (const quota::fatal_error& failure) {
      EXPECT_EQ(std::string(failure.what()),
                path + ": not a Quota recording (its first lines give no " + bad.missing + ")");
    }
    // Placed after the catch block, so the file goes away whether or not the reader threw.
    std::remove(path.c_str());
  }
  EXPECT_THROW(quota::read_recording_header("/nonexistent/recording.txt"), quota::fatal_error);
}

// The last day of each month (a leap day too), and a header saved with CRLF line ends, read.
TEST(recording, real_days_and_crlf_line_ends_are_read) {
  // Kept without a line end, because each pass of the loop adds its own kind.
  const std::string title = "# Quota recording: play it back with quota --replay FILE";
  const struct {
    std::string date;
    int month, day;
  } days[] = {{"2026-01-31", 0, 31}, {"2026-02-28", 1, 28}, {"2024-02-29", 1, 29},
              {"2000-02-29", 1, 29}, {"2026-04-30", 3, 30}, {"2026-12-31", 11, 31}};
  // Months are expected from 0, so April is 3. The year 2000 has a 29 February because it divides
  // by 400; 2100, refused above, does not.
  for (const auto& day : days) {
    for (const char* end : {"\n", "\r\n"}) {
      // Every line gets the same ending. With CRLF a carriage return follows the day, and it must
      // not spoil the date.
      const std::string path = written("recording-day", title + end + "# seed 9" + end + "# date " +
                                                            day.date + end + "UP" + end);
      const quota::recorded_run read = quota::read_recording_header(path);
      std::remove(path.c_str());
      EXPECT_EQ(read.seed, 9u) << day.date;
      EXPECT_EQ(read.date.tm_mon, day.month) << day.date;
      EXPECT_EQ(read.date.tm_mday, day.day) << day.date << (end[0] == '\r' ? " CRLF" : "");
    }
  }
}

// What is no regular file is refused at once, saying what it is: no wait on a pipe without a
// writer, no endless read of a device.
TEST(recording, a_folder_pipe_or_device_is_refused_saying_what_it_is) {
  // Used here just to get a unique path. The plain file is removed again because mkfifo fails when
  // the name already exists.
  const std::string fifo = written("recording-fifo", "");
  std::remove(fifo.c_str());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    std::string report;
  } cases[] = {
      {std::filesystem::temp_directory_path().string(), ": is a folder"},
      {fifo, ": is not a regular file (a pipe, device or socket)"},
      {"/dev/zero", ": is not a regular file (a pipe, device or socket)"},
      {"/nonexistent/recording.txt", ": cannot read the recording: No such file or directory"},
  };
  for (const auto& bad : cases) {
    try {
      // The kind of file has to be found out before any reading: opening a pipe for reading
      // normally waits for a writer, and /dev/zero never ends.
      quota::read_recording_header(bad.path);
      ADD_FAILURE() << bad.path << " was read";
    } catch (const quota::fatal_error& failure) {
      EXPECT_EQ(std::string(failure.what()), bad.path + bad.report);
    }
  }
  // Removed after the loop, since the reader must find the pipe in place.
  std::remove(fifo.c_str());
}

}  // namespace
