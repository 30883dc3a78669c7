// A recording is written only where it replaces nothing else: never through a link, over a
// folder or a file that is no recording, nor into a pipe that nobody reads; and a recording that
// can no longer be written says so once and lets the game play on.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "terminal/key_codes.hpp"
#include "terminal/recorder.hpp"

namespace {

namespace fs = std::filesystem;
using terminal_core::recorder;

// The recorder writes each entry as a comment line, so the second becomes "# seed 3".
const std::vector<std::string> HEADER = {"Quota recording: a test", "seed 3"};

// Gives each test a fresh folder, made in the constructor and removed with its contents in the
// destructor, so links, pipes and files of one test cannot meet those of another.
class RecorderFile : public testing::Test {
 protected:
  RecorderFile() {
    std::string pattern = (fs::temp_directory_path() / "quota-recorder-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    mFolder = pattern;
  }
  ~RecorderFile() override {
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(mFolder, ignored);
  }

  std::string path(const std::string& name) const { return (mFolder / name).string(); }
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void write(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }

  fs::path mFolder;
};

TEST_F(RecorderFile, WhatItMustNotReplaceIsRefusedAndLeftAsItIs) {
  // Each case prepares something at the target path with make; report is how the refusal must
  // begin after the path and a colon.
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* report;
  } cases[] = {
      {"the game's configuration", [](const std::string& p) { write(p, "{\"TILE_BASE\": 1}\n"); },
       "is not a Quota recording; it is left as it is"},
      {"a link to a recording",
       [this](const std::string& p) {
         write(path("target.txt"), "# Quota recording: a test\n");
         fs::create_symlink(path("target.txt"), p);
       },
       "is a symbolic link; a recording is written to no link"},
      {"a dangling link",
       [this](const std::string& p) { fs::create_symlink(path("nowhere.txt"), p); },
       "is a symbolic link; a recording is written to no link"},
      {"a folder", [](const std::string& p) { fs::create_directory(p); }, "is a folder"},
      {"a pipe without a reader",
       [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       "is a pipe without a reader"},
      {"a folder it cannot write into", [](const std::string&) {}, "cannot write: "},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the last case takes the fixed path, whose parent folder is expected not to exist. The
    // other five get case0 to case4, so no case finds what an earlier one left.
    const std::string file = std::string(c.name) == "a folder it cannot write into"
                                 ? "/nonexistent/recording.txt"
                                 : path("case" + std::to_string(n++));
    c.make(file);
    // is_regular_file follows links, so for the link to a recording this reads the target's text.
    // The pipe is skipped, as opening it to read would block without a writer.
    const std::string before = fs::is_regular_file(file) ? read(file) : "";
    try {
      recorder refused(file, HEADER);
      ADD_FAILURE() << "the recorder took " << file;
    } catch (const std::runtime_error& failure) {
      // Only the beginning is compared, because "cannot write: " may be followed by a reason that
      // depends on the system.
      EXPECT_EQ(std::string(failure.what()).rfind(file + ": " + c.report, 0), 0u) << failure.what();
    }
    if (fs::is_regular_file(file)) {
      EXPECT_EQ(read(file), before);
    }
  }
  EXPECT_EQ(read(path("target.txt")), "# Quota recording: a test\n");
}

TEST_F(RecorderFile, ANewFileAnEmptyOneAndAnEarlierRecordingAreWritten) {
  write(path("empty.txt"), "");
  // Its seed differs from the one in HEADER, so an earlier recording is accepted without its whole
  // header matching.
  write(path("earlier.txt"), "# Quota recording: a test\n# seed 1\nFRAME 9\nUP\n");
  for (const char* name : {"new.txt", "empty.txt", "earlier.txt"}) {
    {
      // The inner block ends the recorder before the file is read, so its output is complete by
      // then.
      recorder written(path(name), HEADER);
      written.record({terminal_keys::CLOSE}, 2, 0);
    }
    // Finding seed 3 and FRAME 2 right at the start shows that the earlier seed 1 and FRAME 9 were
    // replaced, not appended to.
    EXPECT_THAT(read(path(name)),
                testing::StartsWith("# Quota recording: a test\n# seed 3\nFRAME 2\n"))
        << name;
    EXPECT_THAT(read(path(name)), testing::EndsWith("\nCLOSE\n")) << name;
  }
}

// The reader of the pipe leaves: one line with the system's reason, and no more writing.
TEST_F(RecorderFile, APipeWhoseReaderLeavesIsReportedOnceAndRecordingStops) {
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  // By default, writing to a pipe without a reader kills the process with SIGPIPE. Ignored, the
  // signal lets the write fail with EPIPE instead, which the recorder can report.
  ASSERT_EQ(sigaction(SIGPIPE, &ignore, &previous), 0);
  const std::string pipe = path("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // O_NONBLOCK lets the reading end open before there is a writer. It must be open before the
  // recorder starts, since a pipe without a reader is refused.
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::ostringstream reports;
  {
    recorder piped(pipe, HEADER, reports);
    ::close(reader);
    // Three records follow the reader's departure, yet the text expected below holds a single
    // report.
    for (int frame = 1; frame <= 3; ++frame) piped.record({terminal_keys::CLOSE}, frame, 0);
  }
  // Restored only after the recorder has ended, so anything it still writes while closing cannot
  // raise a deadly SIGPIPE.
  sigaction(SIGPIPE, &previous, nullptr);
  EXPECT_EQ(reports.str(), pipe + ": the recording cannot be written any more (" +
                               std::strerror(EPIPE) + "); the game plays on unrecorded\n");
}

}  // namespace
