// The whole program on the headless terminal: the options page of one run writes the user's
// settings file under HOME, opened from the title or from a game, and the next run reads it: its
// title offers the default mode on RETURN, which starts a game. Runs build/quota from the
// repository root with a script.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <picojson.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/headless_session.hpp"

namespace {

const char* const DEFAULT_LINE = "print 0 7 0xffffffff Press Enter for your default, easy mode.";

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The page is opened from the title (O) and from a game (O); either way it writes the same file.
TEST(OptionsRun, TheNextRunReadsWhatThePageWrote) {
  const char* const openings[] = {"", "1\nWAIT 2\n"};
  for (const char* opening : openings) {
    SCOPED_TRACE(*opening ? "from a game" : "from the title");
    quota_test::headless_session session("options");
    session.use_script(
        std::string("SNAPSHOT before\n") + opening +
        "O\nWAIT 1\nSNAPSHOT page\nRIGHT\nDOWN\nRIGHT\nDOWN\nRIGHT\nESCAPE\nCLOSE\nWAIT "
        "1\nESCAPE\n");
    ASSERT_EQ(session.run_quota(QUOTA_SOURCE_DIR, ""), 0) << session.read("err.txt");
    EXPECT_THAT(lines_of(session.read("before.txt")),
                testing::Not(testing::Contains(DEFAULT_LINE)));
    EXPECT_THAT(lines_of(session.read("page.txt")),
                testing::Contains(testing::HasSubstr("Options, used from the next start")));

    picojson::value written;
    ASSERT_EQ(picojson::parse(written, session.read("home/.config/quota/config.json")), "");
    EXPECT_EQ(written.get("FONT_SIZE").get<double>(), 27);
    EXPECT_EQ(written.get("TILESET_SCALE").get<double>(), 2);
    EXPECT_EQ(written.get("DEFAULT_MODE").get<std::string>(), "easy");
    EXPECT_EQ(written.get("COMMANDS").get("O").get<std::string>(), "options");

    session.use_script("SNAPSHOT title\nRETURN\nWAIT 2\nSNAPSHOT playing\nCLOSE\nWAIT 1\nESCAPE\n");
    ASSERT_EQ(session.run_quota(QUOTA_SOURCE_DIR, ""), 0) << session.read("err.txt");
    EXPECT_THAT(lines_of(session.read("title.txt")), testing::Contains(DEFAULT_LINE));
    EXPECT_THAT(lines_of(session.read("playing.txt")),
                testing::Not(testing::Contains(DEFAULT_LINE)));
  }
}

}  // namespace
