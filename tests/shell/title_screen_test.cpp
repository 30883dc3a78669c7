// The whole program on the headless terminal: the title screen's lines and keys, the help pages
// of the shipped game, and the exit status for a bad command line. Runs build/quota from the
// repository root with a script.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "quota/shell/morgue.hpp"
#include "tests/support/headless_session.hpp"

namespace {

namespace fs = std::filesystem;

// Feeds scripts of key events to the built game and reads back what it drew, its error output and
// its exit status. The fixture ties this together: run() stores the script and starts the program,
// edited_game() prepares a folder with changed settings to run in, and frame() splits a named
// snapshot into lines, with "last" for the final screen. A printed line holds column, row, colour
// and text, so an expected line fixes the place as well as the words. Tests that run the program
// several times share one session folder and read each run's results before starting the next.
const char* const TITLE_LINES[] = {
    "print 0 0 0xffffffff Quota: a wizard hunts in a dungeon on a licence of 20 kills.",
    "print 0 1 0xffffffff Press 1 for easy mode.",
    "print 0 2 0xffffffff You will gain experience for every kill.",
    "print 0 3 0xffffffff VEVUVAD will only count a kill if they see you.",
    "print 0 5 0xffffffff Press 2 for normal mode.",
    "print 0 6 0xffffffff You will only gain experience if VEVUVAD sees your kill.",
    "print 0 8 0xffffffff Press ESC to quit the game.",
    "print 0 10 0xffffffff VEVUVAD: the dungeon rangers, who register the kills they see.",
    "print 0 12 0xffffffff Press F1 for help: keys, mouse, map, panel and the licence.",
    "print 0 13 0xffffffff In the dungeon, press X to explore, > to go down.",
    "print 0 14 0xffffffff Press O for options: font size, scale, default mode and keys."};
const char* const HELP_TITLE =
    "print 1 0 0xffffff00 Help 1/2: every command and the keys that give it";
// Shares column 0 and row 0 with the first title line, so finding it in a finished title would
// mean the start-up message was never cleared.
const char* const LOADING_LINE = "print 0 0 0xffffffff Loading...";

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final newline adds no empty line and an empty text gives no lines, so a size of 1 means
  // exactly one line of output.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One run of the game in a fresh folder: the script's events, the exit status, the dumps.
class HeadlessRun : public testing::Test {
 protected:
  int run(const std::string& script, const std::string& arguments = "",
          const std::string& workdir = QUOTA_SOURCE_DIR) {
    // The script must be in place before the program starts. The result is the exit status, which
    // tests compare with 0, 1 or 2.
    mSession.use_script(script);
    return mSession.run_quota(workdir, arguments);
  }

  // A folder of this session that holds the shipped game with its config.json edited: each
  // pair replaces its first text by the second.
  std::string edited_game(const std::vector<std::pair<std::string, std::string>>& edits,
                          const std::string& name = "game") {
    const fs::path folder = mSession.folder() / name;
    fs::create_directory(folder);
    // The big folders are linked, not copied, so only config.json belongs to the edited game.
    // Linking fails when the name already exists, so a test that edits twice must pass a second
    // folder name.
    for (const char* shared : {"Game", "assets"})
      fs::create_directory_symlink(fs::path(QUOTA_SOURCE_DIR) / shared, folder / shared);
    std::ifstream in(fs::path(QUOTA_SOURCE_DIR) / "config.json");
    std::string config((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& [from, to] : edits) {
      // Edits apply in turn to the text as already changed, and each replaces only the first
      // match. A missing text is reported without stopping, because a fatal assertion cannot be
      // used in a function that returns a value.
      const std::size_t at = config.find(from);
      if (at == std::string::npos)
        ADD_FAILURE() << "config.json lacks " << from;
      else
        config.replace(at, from.size(), to);
    }
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game is started on it.
    std::ofstream(folder / "config.json") << config;
    return folder.string();
  }

  std::vector<std::string> frame(const std::string& name) const {
    return lines_of(mSession.read(name + ".txt"));
  }
  std::string errors() const { return mSession.read("err.txt"); }

  // GoogleTest builds a new fixture for each test, so tests do not see one another's files, while
  // the runs within a test share the same home folder.
  quota_test::headless_session mSession{"title"};
};

TEST_F(HeadlessRun, EscapeQuitsFromTheTitleScreen) {
  ASSERT_EQ(run("ESCAPE\n"), 0) << errors();
  std::vector<std::string> last = frame("last");
  for (const char* line : TITLE_LINES) EXPECT_THAT(last, testing::Contains(line));
  EXPECT_THAT(last, testing::Not(testing::Contains(LOADING_LINE)));
  EXPECT_EQ(errors(), "");
}

TEST_F(HeadlessRun, CloseQuitsAndOtherKeysAreIgnored) {
  // 3 and its keypad twin lie just past the two modes on offer, and RETURN starts a game only once
  // a default mode has been set. The second snapshot comes after CLOSE, so its file exists only if
  // the program went on running.
  ASSERT_EQ(run("A\nRETURN\n3\nNUMPAD3\nSPACE\nUP\nSNAPSHOT ignored\nCLOSE\nSNAPSHOT never\n"), 0)
      << errors();
  std::vector<std::string> ignored = frame("ignored");
  EXPECT_EQ(ignored.front(), "frame 1");  // nothing was drawn after the title
  for (const char* line : TITLE_LINES) EXPECT_THAT(ignored, testing::Contains(line));
  EXPECT_FALSE(fs::exists(mSession.folder() / "never.txt"));
}

TEST_F(HeadlessRun, DigitsOnBothRowsStartAGameAndCloseReturnsToTheTitle) {
  // The key names also name the snapshots, such as playing_NUMPAD1. One run plays all four games
  // in turn, which shows that the title works again after each.
  const char* const keys[] = {"1", "2", "NUMPAD1", "NUMPAD2"};
  std::string script;
  // The game may poll once more after the close event; WAIT lets the title be drawn first.
  for (const char* key : keys)
    script += std::string(key) + "\nSNAPSHOT playing_" + key + "\nCLOSE\nWAIT 1\nSNAPSHOT title_" +
              key + "\n";
  ASSERT_EQ(run(script + "ESCAPE\n"), 0) << errors();
  for (const char* key : keys) {
    EXPECT_THAT(frame(std::string("playing_") + key),
                testing::Not(testing::Contains(TITLE_LINES[0])))
        << key;
    for (const char* line : TITLE_LINES)
      EXPECT_THAT(frame(std::string("title_") + key), testing::Contains(line)) << key;
  }
}

TEST_F(HeadlessRun, F1OrAHelpKeyShowsTheHelpPageAndAnyKeyReturnsToTheTitle) {
  for (const char* key : {"F1", "SLASH"}) {
    SCOPED_TRACE(key);
    // The mouse event comes before the help snapshot, so moving the mouse must not close the page;
    // SPACE then does. The 1 that follows is sent to the title and starts a game.
    ASSERT_EQ(run(std::string(key) + "\nMOUSE 3 3\nSNAPSHOT help\nSPACE\nSNAPSHOT back\n1\n"
                                     "WAIT 2\nSNAPSHOT playing\nCLOSE\nESCAPE\n"),
              0)
        << errors();
    const std::vector<std::string> help = frame("help");
    EXPECT_THAT(help, testing::Contains(HELP_TITLE));
    EXPECT_THAT(help, testing::Contains(testing::HasSubstr("help: F1, /")));
    EXPECT_THAT(help, testing::Not(testing::Contains(TITLE_LINES[1])));
    for (const char* line : TITLE_LINES) EXPECT_THAT(frame("back"), testing::Contains(line));
    // The title's choices work as before once help has been shown.
    EXPECT_THAT(frame("playing"), testing::Not(testing::Contains(TITLE_LINES[1])));
  }
}

TEST_F(HeadlessRun, HelpListsTheKeysAsConfigJsonBindsThem) {
  // Rest moves from PERIOD to R and help from F1 to F2, so the page must follow the file and not a
  // fixed list.
  const std::string game = edited_game(
      {{R"("PERIOD": "rest")", R"("R": "rest")"}, {R"("F1": "help")", R"("F2": "help")"}});
  // F1 shows help on the title whatever the bindings; F2 now does too.
  for (const char* key : {"F1", "F2"}) {
    SCOPED_TRACE(key);
    // The first ESCAPE closes the help page and the second quits from the title.
    ASSERT_EQ(run(std::string(key) + "\nSNAPSHOT help\nESCAPE\nESCAPE\n", "", game), 0) << errors();
    const std::vector<std::string> help = frame("help");
    // NUMPAD5 stands for PERIOD, which gives nothing now; SLASH stands for F1.
    EXPECT_THAT(help, testing::Contains(testing::HasSubstr("rest: R")));
    EXPECT_THAT(help, testing::Contains(testing::HasSubstr("help: F2")));
    EXPECT_THAT(help, testing::Not(testing::Contains(testing::HasSubstr("PERIOD"))));
    EXPECT_THAT(help, testing::Not(testing::Contains(testing::HasSubstr("SLASH"))));
  }
}

// The printed rows of a frame's page layer, as "ROW TEXT".
std::vector<std::string> page_rows(const std::vector<std::string>& frame) {
  std::vector<std::string> rows;
  bool on_page = false;
  for (const std::string& line : frame) {
    // A print line belongs to the nearest layer line above it. Each layer line sets the flag
    // afresh, so rows count from "layer 61" until another layer begins.
    if (line.rfind("layer ", 0) == 0) on_page = line == "layer 61";
    std::istringstream in(line);
    std::string kind, column, row, colour, text;
    // Lines with fewer than four fields, the layer lines among them, fail to parse and are
    // skipped. For example "print 1 0 0xffffff00 Help 1/2: ..." becomes "0 Help 1/2: ...", without
    // its column and colour.
    if (!on_page || !(in >> kind >> column >> row >> colour) || kind != "print") continue;
    std::getline(in >> std::ws, text);
    rows.push_back(row + " " + text);
  }
  return rows;
}

TEST_F(HeadlessRun, TheShippedHelpPagesFitTheWindowAndAShorterWindowScrollsThem) {
  // The same keys serve both cases but mean different things: DOWN scrolls a page that is too long
  // and closes one that fits. The waits give the game time to draw before a snapshot.
  const char* const script =
      "1\nWAIT 2\nF1\nWAIT 2\nSNAPSHOT keys\nDOWN\nWAIT 2\nSNAPSHOT down\nRIGHT\nWAIT 2\n"
      "SNAPSHOT panel\nLEFT\nWAIT 2\nSNAPSHOT back\nSPACE\nWAIT 2\nSNAPSHOT closed\nCLOSE\n"
      "ESCAPE\n";
  struct case_t {
    const char* what;
    // Empty edits stand for the shipped game, and an empty down list marks the case where the page
    // fits and the checks on panel, back and closed are left out.
    std::vector<std::pair<std::string, std::string>> edits;
    std::vector<std::string> keys, down, panel;  // rows the snapshots show
    std::string back;                            // the page that Left brings back
  };
  // The edit takes 5 rows off the map. The shipped page uses rows 0 to 21: title, 20 lines and a
  // footer. With 17 rows, the title has row 0 and the footer row 16, which leaves 15 lines: 1-15
  // of 20 at first, then 2-16 after one Down.
  const case_t cases[] = {
      {"the shipped window: every line shows, Down closes",
       {},
       {"0 Help 1/2: every command and the keys that give it",
        "21 Right: the panel explained. Any other key closes help."},
       {},
       {},
       ""},
      {"a window of 17 rows: the pages scroll, Left and Right turn them, Space closes",
       {{R"("FOV_HEIGHT": 15)", R"("FOV_HEIGHT": 10)"}},
       {"1 north: Up, K, Keypad 8            right-click ability: right button",
        "16 Up, Down scroll. Right: the panel explained. Other keys close. (1-15 of 20)"},
       {"1 northeast: Page Up, U, Keypad 9   help: F1, /",
        "16 Up, Down scroll. Right: the panel explained. Other keys close. (2-16 of 20)"},
       {"0 Help 2/2: the panel, right of the map",
        "16 Up, Down scroll. Left: the keys. Other keys close. (1-15 of 18)"},
       "0 Help 1/2: every command and the keys that give it"},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(test.what);
    // Only one case has edits, so the default folder name is used once; another edited case would
    // need a name of its own.
    const std::string game = test.edits.empty() ? QUOTA_SOURCE_DIR : edited_game(test.edits);
    ASSERT_EQ(run(script, "--seed 3", game), 0) << errors();
    for (const std::string& row : test.keys)
      EXPECT_THAT(page_rows(frame("keys")), testing::Contains(row));
    if (test.down.empty()) {
      // The page fits, so Down closed it, and the keys that followed went to the game.
      EXPECT_THAT(frame("down"), testing::Contains(testing::HasSubstr("Location: ")));
      EXPECT_THAT(page_rows(frame("down")), testing::IsEmpty());
      continue;
    }
    for (const std::string& row : test.down)
      EXPECT_THAT(page_rows(frame("down")), testing::Contains(row));
    for (const std::string& row : test.panel)
      EXPECT_THAT(page_rows(frame("panel")), testing::Contains(row));
    EXPECT_THAT(page_rows(frame("back")), testing::Contains(test.back));
    EXPECT_THAT(page_rows(frame("closed")), testing::IsEmpty());
    EXPECT_THAT(frame("closed"), testing::Contains(testing::HasSubstr("Location: ")));
  }
}

TEST_F(HeadlessRun, TheShippedPanelPageFitsTheWindow) {
  // The panel page needs its own run in the shipped window, since the script of the test above
  // closes help with DOWN before RIGHT is sent.
  ASSERT_EQ(run("1\nWAIT 2\nF1\nRIGHT\nWAIT 2\nSNAPSHOT panel\nCLOSE\nESCAPE\n", "--seed 3"), 0)
      << errors();
  const std::vector<std::string> rows = page_rows(frame("panel"));
  EXPECT_THAT(rows, testing::Contains("0 Help 2/2: the panel, right of the map"));
  EXPECT_THAT(rows, testing::Contains("21 Left: the keys. Any other key closes help."));
}

TEST_F(HeadlessRun, TheExtendedTitleListsTheFiveBestGamesOfTheMorgue) {
  // The place used when only HOME decides, below the session's own home folder. The entries are
  // written before the program starts.
  const fs::path morgue = mSession.folder() / "home/.local/share/quota/morgue";
  for (int deepest = 0; deepest < 7; ++deepest) {
    quota::morgue_entry entry;
    entry.killer = "Kobold";
    // Depth runs 0, 1, 2, 3, 0, 1, 2 while experience rises from 0 to 60. The level 3 game with 30
    // XP therefore beats the level 2 game with 60, and the two games at level 0 fall outside the
    // best five.
    entry.deepest_level = deepest % 4;
    entry.experience = 10 * deepest;
    entry.mode = "easy";
    entry.date = "2026-12-2" + std::to_string(deepest);
    quota::add_to_morgue(morgue, entry);
  }
  const std::vector<std::string> best = {
      "print 0 16 0xffffffff Best games",
      "print 0 17 0xffffffff 1. level 3, 30 XP, easy, killed by Kobold on turn 0, 2026-12-23",
      "print 0 18 0xffffffff 2. level 2, 60 XP, easy, killed by Kobold on turn 0, 2026-12-26",
      "print 0 19 0xffffffff 3. level 2, 20 XP, easy, killed by Kobold on turn 0, 2026-12-22",
      "print 0 20 0xffffffff 4. level 1, 50 XP, easy, killed by Kobold on turn 0, 2026-12-25",
      "print 0 21 0xffffffff 5. level 1, 10 XP, easy, killed by Kobold on turn 0, 2026-12-21"};
  ASSERT_EQ(run("ESCAPE\n"), 0) << errors();
  const std::vector<std::string> shown = frame("last");
  for (const std::string& line : best) EXPECT_THAT(shown, testing::Contains(line));
  EXPECT_THAT(shown, testing::Not(testing::Contains(testing::HasSubstr("6. "))));
  // The plain view reads no morgue.
  const std::string plain = edited_game({{R"("EXTENDED_UI": true)", R"("EXTENDED_UI": false)"}});
  ASSERT_EQ(run("ESCAPE\n", "", plain), 0) << errors();
  EXPECT_THAT(frame("last"), testing::Not(testing::Contains(best[0])));
  // A window two rows shorter shows the games that fit and nothing below its last row.
  const std::string shorter =
      edited_game({{R"("FOV_HEIGHT": 15)", R"("FOV_HEIGHT": 13)"}}, "shorter");
  ASSERT_EQ(run("ESCAPE\n", "", shorter), 0) << errors();
  // The full window has rows 0 to 21, so two fewer leave 0 to 19. The heading stands on row 16 and
  // the games from row 17, so the third game takes the last row and the fourth is dropped.
  EXPECT_THAT(frame("last"), testing::Contains(best[3]));
  EXPECT_THAT(frame("last"), testing::Not(testing::Contains(testing::HasSubstr(" 4. level"))));
}

TEST_F(HeadlessRun, ClosingTheWindowOnTheHelpPageQuits) {
  // CLOSE here ends the program instead of going back to the title, as it does from a game. The
  // later snapshot is never taken and the final screen still shows help.
  ASSERT_EQ(run("F1\nCLOSE\nSNAPSHOT never\n"), 0) << errors();
  EXPECT_THAT(frame("last"), testing::Contains(HELP_TITLE));
  EXPECT_FALSE(fs::exists(mSession.folder() / "never.txt"));
}

TEST_F(HeadlessRun, BadCommandLineGivesStatus2AndAUsageLine) {
  // The cases are a missing value, a value that is no number, a negative one and an unknown
  // option. The ESCAPE script would end with status 0 if the arguments were accepted, so a 2 shows
  // they were refused.
  for (const char* arguments : {"--seed", "--seed=x", "--seed -3", "--colour"}) {
    EXPECT_EQ(run("ESCAPE\n", arguments), 2) << arguments;
    EXPECT_THAT(errors(), testing::HasSubstr("usage: quota [--seed N]")) << arguments;
    EXPECT_EQ(lines_of(errors()).size(), 1u) << arguments;
  }
  EXPECT_EQ(run("ESCAPE\n", "--seed 7"), 0) << errors();
  EXPECT_EQ(run("ESCAPE\n", "--seed=7"), 0) << errors();
}

TEST_F(HeadlessRun, BadScriptIsOneLineOnStderrAndStatus1) {
  // A bad script gives 1 where a bad command line gives 2, so a caller can tell the two apart by
  // status alone.
  EXPECT_EQ(run("NOT_A_KEY\n"), 1);
  EXPECT_EQ(lines_of(errors()).size(), 1u) << errors();
}

}  // namespace
