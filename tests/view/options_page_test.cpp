// The options page over a game of the two-room dungeon: its keys change the font size, the
// title's default mode and the key of a command, each change is written at once to the user's
// settings file (keeping the user's other members) and reads back as the game's configuration;
// no turn passes. In the plain view the options command opens nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "played_game.hpp"
#include "quota/data/config.hpp"
#include "quota/data/content.hpp"
#include "quota/data/content_files.hpp"

namespace quota_test {
namespace {

namespace fs = std::filesystem;

constexpr int PAGE_TEXT_LAYER = 61;
const char* const OWN_SETTINGS = R"({"TITLE_STR": "Mine", "FONT_SIZE": 30})";

std::string text_of(const fs::path& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A settings file of the user's own in a folder of this test, removed at the end.
class OptionsPage : public testing::Test {
 protected:
  void SetUp() override {
    mFolder = fs::temp_directory_path() / ("quota_options_" + std::to_string(::getpid()));
    fs::create_directories(mFolder);
    std::ofstream(settings()) << OWN_SETTINGS;
  }
  void TearDown() override { fs::remove_all(mFolder); }
  fs::path settings() const { return mFolder / "config.json"; }

  // Plays the script with the page writing to the settings file.
  void play(played_game& game) {
    game.view().mSettingsFile = settings();
    game.clear_level_and_place_player(5, 7);
    game.play(60);
  }

  fs::path mFolder;
};

TEST_F(OptionsPage, ChangesAreWrittenAndReadBackWithoutATurn) {
  struct case_t {
    const char* keys;  // after O, which opens the page
    int font_size;
    int scale;
    const char* mode;
    std::vector<std::pair<const char*, const char*>> gives;  // key name → command name
  };
  // Rows: font size, tileset scale, mode, then the commands in id order (north on row 3, rest
  // on row 11).
  const case_t cases[] = {
      {"RIGHT RIGHT ESCAPE", 22, 1, "", {{"UP", "north"}, {"M", "messages"}}},
      {"LEFT O", 19, 1, "", {}},
      {"DOWN RIGHT RIGHT DOWN LEFT ESCAPE", 20, 3, "normal", {}},
      {"DOWN DOWN RIGHT ESCAPE", 20, 1, "easy", {}},
      {"DOWN DOWN RIGHT RIGHT RIGHT ESCAPE", 20, 1, "", {}},
      {"UP DOWN DOWN DOWN RETURN MOUSE_MOVE W ESCAPE", 20, 1, "", {{"W", "north"}, {"UP", "none"}}},
      // A key taken from another command leaves that one without a key.
      {"DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN RETURN M ESCAPE",
       20,
       1,
       "",
       {{"M", "rest"}, {"PERIOD", "none"}, {"I", "inventory"}}},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(test.keys);
    std::string script = "O\n";
    for (std::string keys = test.keys; !keys.empty();) {
      const std::size_t end = keys.find(' ');
      script += keys.substr(0, end) == "MOUSE_MOVE" ? "MOUSE 3 3\n" : keys.substr(0, end) + "\n";
      keys = end == std::string::npos ? "" : keys.substr(end + 1);
    }
    std::ofstream(settings()) << OWN_SETTINGS;
    played_game game(script);
    play(game);
    EXPECT_EQ(game.g().mRound, 0);
    EXPECT_EQ(game.player().mPosition.cell(), tessel::vec(5, 7));
    EXPECT_FALSE(game.view().mOptions.open);

    const quota::configuration back =
        quota::read_configuration(quota::content_files().with_settings(settings()));
    EXPECT_EQ(back.TITLE_STR, "Mine");  // the user's own member stays
    EXPECT_EQ(back.FONT_SIZE, test.font_size);
    EXPECT_EQ(back.TILESET_SCALE, test.scale);
    EXPECT_EQ(back.DEFAULT_MODE, test.mode);
    for (const auto& [key, command] : test.gives) {
      const int code = back.mKeys.key_codes().at(key);
      EXPECT_EQ(back.mKeys.command_names().at(back.mKeys.command_for(code)), command) << key;
    }
  }
}

TEST_F(OptionsPage, NothingIsWrittenWithoutAChangeNorInThePlainView) {
  struct case_t {
    const char* script;
    const char* changes;
    tessel::vec player_at;
    bool left_open;  // the game ended with the page open
  } cases[] = {
      // RETURN waits for a key; ESCAPE keeps the old one, and closes the page the second time.
      {"O\nDOWN\nDOWN\nDOWN\nRETURN\nESCAPE\nESCAPE\n", "{}", {5, 7}, false},
      // Closing the window while a key is awaited gives no key.
      {"O\nDOWN\nDOWN\nDOWN\nRETURN\nCLOSE\n", "{}", {5, 7}, true},
      // The scale is at its least already.
      {"O\nDOWN\nLEFT\nESCAPE\n", "{}", {5, 7}, false},
      // The plain view knows the command but gives it nothing to do: RIGHT still walks.
      {"O\nRIGHT\n", R"({"EXTENDED_UI": false})", {6, 7}, false},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(test.script);
    played_game game(test.script, 11, test.changes);
    EXPECT_EQ(game.config().mKeys.command_for(game.config().mKeys.key_codes().at("O")),
              quota::CMD_OPTIONS);
    play(game);
    EXPECT_EQ(game.player().mPosition.cell(), test.player_at);
    EXPECT_EQ(game.view().mOptions.open, test.left_open);
    EXPECT_EQ(text_of(settings()), OWN_SETTINGS);
  }
}

TEST_F(OptionsPage, ShowsTheChosenRowAndWhereChangesGo) {
  played_game game(
      "O\nDOWN\nRIGHT\nDOWN\nRIGHT\nDOWN\nRETURN\nWAIT 2\nSNAPSHOT open\nESCAPE\nESCAPE\n");
  play(game);
  game.finish();
  std::vector<std::string> rows;
  for (const frame_item& item : on_layer(game.dumped("open"), PAGE_TEXT_LAYER))
    rows.push_back(std::to_string(item.y) + " " + item.text);
  EXPECT_THAT(
      rows, testing::IsSupersetOf(std::vector<std::string>{
                "0 Options, used from the next start", "1 Written to " + settings().string() + ".",
                "3   Font size: 20", "4   Tileset scale: 2", "5   Mode on Enter at the title: easy",
                "6 [color=0xFFFFD040]> north: Up - press its new key[color=white]",
                "7   northeast: Page Up",
                // Commands in words, and as the configuration names them.
                "17   options: O", "18   left-click ability (ability1): left button",
                "21 Press the new key; Esc keeps the old one. (1-20 of 30)"}));
}

}  // namespace
}  // namespace quota_test
