// The shipped config.json: it loads, turns the extended view on, and binds every command the way
// the README describes.
#include <gtest/gtest.h>

#include <string>

#include "quota/data/config.hpp"
#include "quota/data/content_files.hpp"

namespace {

using namespace quota;

// The temporary content_files lives until the configuration is built, so the root it hands over
// stays valid that long. Each call reads the file again.
configuration shipped() { return configuration(content_files().read("config.json").root()); }

TEST(ShippedConfiguration, BindsArrowsKeypadAndViKeys) {
  configuration settings = shipped();
  // Refers into settings, which therefore has to be a named variable that outlives the loop.
  const key_map& keys = settings.mKeys;
  struct binding {
    const char* key;
    int command;
  };
  // Each direction has an arrow or paging key, a keypad digit and a letter. ">" and "PERIOD" are
  // separate entries with different commands, as are "<" and "COMMA".
  const binding bindings[] = {
      {"UP", CMD_NORTH},         {"NUMPAD8", CMD_NORTH},     {"K", CMD_NORTH},
      {"PRIOR", CMD_NORTHEAST},  {"NUMPAD9", CMD_NORTHEAST}, {"U", CMD_NORTHEAST},
      {"RIGHT", CMD_EAST},       {"NUMPAD6", CMD_EAST},      {"L", CMD_EAST},
      {"NEXT", CMD_SOUTHEAST},   {"NUMPAD3", CMD_SOUTHEAST}, {"N", CMD_SOUTHEAST},
      {"DOWN", CMD_SOUTH},       {"NUMPAD2", CMD_SOUTH},     {"J", CMD_SOUTH},
      {"END", CMD_SOUTHWEST},    {"NUMPAD1", CMD_SOUTHWEST}, {"B", CMD_SOUTHWEST},
      {"LEFT", CMD_WEST},        {"NUMPAD4", CMD_WEST},      {"H", CMD_WEST},
      {"HOME", CMD_NORTHWEST},   {"NUMPAD7", CMD_NORTHWEST}, {"Y", CMD_NORTHWEST},
      {"PERIOD", CMD_REST},      {"NUMPAD5", CMD_REST},      {"ESCAPE", CMD_CANCEL},
      {"LBUTTON", CMD_ABILITY1}, {"RBUTTON", CMD_ABILITY2},  {"CLOSE", CMD_NONE},
      {"F1", CMD_HELP},          {"SLASH", CMD_HELP},        {"M", CMD_MESSAGES},
      {"I", CMD_INVENTORY},      {"X", CMD_EXPLORE},         {">", CMD_DESCEND},
      {"<", CMD_ASCEND},         {"G", CMD_PICKUP},          {"COMMA", CMD_PICKUP},
      {"E", CMD_ON_SELF},        {"Q", CMD_LEAVE_GAME},      {"TAB", CMD_NEXT_LEFT_CLICK},
      {"F", CMD_AT_NEAREST}};
  // The name is first turned into a key code; at() throws on an unknown name, so a misspelt key
  // fails the test.
  for (const binding& b : bindings)
    EXPECT_EQ(keys.command_for(keys.key_codes().at(b.key)), b.command) << b.key;
}

TEST(ShippedConfiguration, TurnsTheExtendedViewOn) {
  EXPECT_TRUE(shipped().EXTENDED_UI);
  EXPECT_TRUE(shipped().mPresentation.pages);
}

TEST(ShippedConfiguration, HasEveryTileTheGameDraws) {
  configuration settings = shipped();
  for (int key : {1, 2, 3000, 3001, 3002, 3003}) EXPECT_EQ(settings.mTiles.count(key), 1u) << key;
  // Health bar tiles are numbered consecutively from FIRST_HEALTHBAR, so adding a health level
  // calls for one more tile.
  for (std::size_t i = 0; i < settings.mHealthLevels.size(); ++i)
    EXPECT_EQ(settings.mTiles.count(settings.FIRST_HEALTHBAR + static_cast<int>(i)), 1u)
        << "health level " << i;
  // The window fits a 1280x800 screen with room left for the window's title bar.
  EXPECT_LE(settings.WINDOW_WIDTH_CELLS * settings.CHAR_WIDTH, 1280);
  // 800 less 40 pixels for the title bar leaves 760.
  EXPECT_LE(settings.WINDOW_HEIGHT_CELLS * settings.CHAR_HEIGHT, 760);
  // One row down and eight columns along: with 16 columns this would be TILE_BASE + 24.
  EXPECT_EQ(settings.tile(108), settings.TILE_BASE + settings.TILESET_COLUMNS + 8);
}

}  // namespace
