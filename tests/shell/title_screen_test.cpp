// The whole program on the headless terminal: the title screen's lines and keys, and the exit
// status for a bad command line. Runs build/quota from the repository root with a script.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/headless_session.hpp"

namespace {

namespace fs = std::filesystem;

const char* const TITLE_LINES[] = {
    "print 0 1 0xffffffff Press 1 for easy mode.",
    "print 0 2 0xffffffff You will gain experience for every kill.",
    "print 0 3 0xffffffff VEVUVAD will only count a kill if they see you.",
    "print 0 5 0xffffffff Press 2 for normal mode.",
    "print 0 6 0xffffffff You will only gain experience if VEVUVAD sees your kill.",
    "print 0 8 0xffffffff Press ESC to quit the game."};
const char* const LOADING_LINE = "print 0 0 0xffffffff Loading...";

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One run of the game in a fresh folder: the script's events, the exit status, the dumps.
class headless_run : public testing::Test {
 protected:
  int run(const std::string& script, const std::string& arguments = "") {
    mSession.use_script(script);
    return mSession.run_quota(QUOTA_SOURCE_DIR, arguments);
  }

  std::vector<std::string> frame(const std::string& name) const {
    return lines_of(mSession.read(name + ".txt"));
  }
  std::string errors() const { return mSession.read("err.txt"); }

  quota_test::headless_session mSession{"title"};
};

TEST_F(headless_run, escape_quits_from_the_title_screen) {
  ASSERT_EQ(run("ESCAPE\n"), 0) << errors();
  std::vector<std::string> last = frame("last");
  for (const char* line : TITLE_LINES) EXPECT_THAT(last, testing::Contains(line));
  EXPECT_THAT(last, testing::Not(testing::Contains(LOADING_LINE)));
  EXPECT_EQ(errors(), "");
}

TEST_F(headless_run, close_quits_and_other_keys_are_ignored) {
  ASSERT_EQ(run("A\nRETURN\n3\nNUMPAD3\nSPACE\nUP\nSNAPSHOT ignored\nCLOSE\nSNAPSHOT never\n"), 0)
      << errors();
  std::vector<std::string> ignored = frame("ignored");
  EXPECT_EQ(ignored.front(), "frame 1");  // nothing was drawn after the title
  for (const char* line : TITLE_LINES) EXPECT_THAT(ignored, testing::Contains(line));
  EXPECT_FALSE(fs::exists(mSession.folder() / "never.txt"));
}

TEST_F(headless_run, digits_on_both_rows_start_a_game_and_close_returns_to_the_title) {
  const char* const keys[] = {"1", "2", "NUMPAD1", "NUMPAD2"};
  std::string script;
  // The game may poll once more after the close event; WAIT lets the title be drawn first.
  for (const char* key : keys)
    script += std::string(key) + "\nSNAPSHOT playing_" + key +
              "\nCLOSE\nWAIT 1\nSNAPSHOT title_" + key + "\n";
  ASSERT_EQ(run(script + "ESCAPE\n"), 0) << errors();
  for (const char* key : keys) {
    EXPECT_THAT(frame(std::string("playing_") + key),
                testing::Not(testing::Contains(TITLE_LINES[0])))
        << key;
    for (const char* line : TITLE_LINES)
      EXPECT_THAT(frame(std::string("title_") + key), testing::Contains(line)) << key;
  }
}

TEST_F(headless_run, bad_command_line_gives_status_2_and_a_usage_line) {
  for (const char* arguments : {"--seed", "--seed=x", "--seed -3", "--colour"}) {
    EXPECT_EQ(run("ESCAPE\n", arguments), 2) << arguments;
    EXPECT_THAT(errors(), testing::HasSubstr("usage: quota [--seed N]")) << arguments;
    EXPECT_EQ(lines_of(errors()).size(), 1u) << arguments;
  }
  EXPECT_EQ(run("ESCAPE\n", "--seed 7"), 0) << errors();
  EXPECT_EQ(run("ESCAPE\n", "--seed=7"), 0) << errors();
}

TEST_F(headless_run, bad_script_is_one_line_on_stderr_and_status_1) {
  EXPECT_EQ(run("NOT_A_KEY\n"), 1);
  EXPECT_EQ(lines_of(errors()).size(), 1u) << errors();
}

}  // namespace
