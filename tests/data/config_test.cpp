// The configuration read from JSON: conversions, derived sizes, the tile table and the reports
// that a bad file produces.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "quota/data/config.hpp"
#include "tests/support/config_fixture.hpp"

namespace {

using quota::configuration;
using quota_test::build_configuration;

// One configuration member to check. The patch is JSON laid over the fixture's complete
// configuration, so a case states just the keys it changes and "{}" stands for the fixture's own
// values. The name becomes part of the test's name and may therefore hold only letters, digits and
// underscores.
struct value_case {
  const char* name;
  const char* patch;
  std::function<int(const configuration&)> member;
  int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// value_case; without it a failing case would be printed as raw bytes.
void PrintTo(const value_case& c, std::ostream* out) { *out << c.name; }

class ConfigurationValue : public testing::TestWithParam<value_case> {};

TEST_P(ConfigurationValue, IsReadOrDerived) {
  const value_case& c = GetParam();
  // The configuration is a temporary that lives until the end of this statement; member returns an
  // int by value, so nothing refers to it afterwards.
  EXPECT_EQ(c.member(build_configuration(c.patch)), c.expected);
}

// The derived sizes hang together. The view is FOV_WIDTH + 2 x FOV_SPARE = 20 + 2 x 2 = 24 tiles
// wide. The map's 20 tiles at 2 cells each make 40 cells, and the window's 31 tiles make 62. The
// screen is 19 tiles high, so a REL_TILE_HEIGHT of 2 gives 38 cells. A change to the fixture's
// sizes moves several of these numbers at once.
INSTANTIATE_TEST_SUITE_P(
    cases, ConfigurationValue,
    testing::Values(
        value_case{"font_size_truncates_down", R"({"FONT_SIZE": 12.9})",
                   [](const configuration& c) { return c.FONT_SIZE; }, 12},
        value_case{"negative_font_size_truncates_toward_zero", R"({"FONT_SIZE": -3.7})",
                   [](const configuration& c) { return c.FONT_SIZE; }, -3},
        value_case{"window_width_in_cells", "{}",
                   [](const configuration& c) { return c.WINDOW_WIDTH_CELLS; }, 62},
        value_case{"window_height_in_cells", R"({"REL_TILE_HEIGHT": 2})",
                   [](const configuration& c) { return c.WINDOW_HEIGHT_CELLS; }, 38},
        value_case{"view_width", "{}", [](const configuration& c) { return c.VIEW_WIDTH; }, 24},
        value_case{"view_height", "{}", [](const configuration& c) { return c.VIEW_HEIGHT; }, 19},
        value_case{"padded_level_width", "{}", [](const configuration& c) { return c.LEVEL_WIDTH; },
                   64},
        value_case{"padded_level_height", "{}",
                   [](const configuration& c) { return c.LEVEL_HEIGHT; }, 34},
        value_case{"tile_pixel_width", "{}",
                   [](const configuration& c) { return c.TILE_PIXEL_WIDTH; }, 32},
        value_case{"screen_height_in_tiles", "{}",
                   [](const configuration& c) { return c.SCREEN_HEIGHT_TILES; }, 19},
        value_case{"map_width_in_cells", "{}",
                   [](const configuration& c) { return c.MAP_WIDTH_CELLS; }, 40},
        value_case{"first_healthbar", "{}",
                   [](const configuration& c) { return c.FIRST_HEALTHBAR; }, 100}),
    [](const testing::TestParamInfo<value_case>& info) { return info.param.name; });

TEST(Configuration, KeepsHalfLifeAsAFractionAndHealthInOrder) {
  configuration c = build_configuration("{}");
  // HALF_LIFE is kept as a float, whereas a size such as FONT_SIZE loses its fraction.
  EXPECT_FLOAT_EQ(c.HALF_LIFE, 40.5f);
  EXPECT_THAT(c.mHealthLevels, testing::ElementsAre(0, 4, 8));
  EXPECT_TRUE(c.DELETE_DUNGEON);
  EXPECT_EQ(c.DUNGEON_FILENAME, "dungeon.txt");
}

struct tiles_case {
  const char* name;
  // Spliced in after another member of TILES, so a text that is not empty has to begin with a
  // comma.
  const char* tiles;
  std::map<int, int> expected;
};

void PrintTo(const tiles_case& c, std::ostream* out) { *out << c.name; }

class TileTable : public testing::TestWithParam<tiles_case> {};

TEST_P(TileTable, KeysAreTheLeadingIntegerOfTheName) {
  const tiles_case& c = GetParam();
  // The patch supplies TILES with its three FIRST_ members, since a missing one is an error. They
  // must not turn up in mTiles: their names begin with a letter and so give no tile key, which is
  // why the expected maps leave them out.
  std::string patch = std::string(R"({"TILES": {"FIRST_TERRAIN": 0, "FIRST_ACTOR": 0,)") +
                      R"("FIRST_HEALTHBAR": 100)" + c.tiles + "}}";
  EXPECT_EQ(build_configuration(patch).mTiles, c.expected);
}

// A pair is column, then row, with 16 tiles to a row counted from 57344: [2, 3] gives 57344 + 2 +
// 3 x 16 = 57394, and [0, 1] gives 57360. Both numbers are truncated before that, so [1.9, 2.9]
// counts as [1, 2], or 57345 + 32. A name without a leading integer, even an empty one or a lone
// sign, is skipped without a report.
INSTANTIATE_TEST_SUITE_P(
    cases, TileTable,
    testing::Values(
        tiles_case{"column_then_row", R"(, "1": [2, 3])", {{1, 57394}}},
        tiles_case{"trailing_letters_ignored", R"(, "12abc": [0, 0])", {{12, 57344}}},
        tiles_case{"leading_space_and_signs",
                   R"(, " 7": [1, 0], "-4": [0, 1], "+5": [0, 2])",
                   {{7, 57345}, {-4, 57360}, {5, 57376}}},
        tiles_case{"letter_names_skipped", R"(, "x1": [0, 0], "": [0, 0], "-": [0, 0])", {}},
        tiles_case{"fractions_truncate_and_extra_elements_ignored",
                   R"(, "3": [1.9, 2.9, 7])",
                   {{3, 57345 + 32}}}),
    [](const testing::TestParamInfo<tiles_case>& info) { return info.param.name; });

TEST(Configuration, TileGivesTheCodeOrReportsTheUnknownKey) {
  configuration c = build_configuration("{}");
  EXPECT_EQ(c.tile(1), 57394);
  // EXPECT_THROW checks the type alone. The inner handler compares the message and then rethrows,
  // so that the outer check still sees the exception.
  EXPECT_THROW(
      {
        try {
          c.tile(3001);
        } catch (const quota::fatal_error& failure) {
          EXPECT_STREQ(failure.what(),
                       "config.json: unknown tile \"3001\" (invalid map<K, T> key)");
          throw;
        }
      },
      quota::fatal_error);
}

// Without GLYPHS every tile key has its text glyph; GLYPHS changes the members it names.
TEST(configuration, glyphs_are_the_defaults_under_what_glyphs_says) {
  const configuration plain = build_configuration("{}");
  EXPECT_EQ(plain.mTileGlyphs.at(2).text, "##");
  EXPECT_EQ(plain.mTileGlyphs.at(1).text, ".");
  EXPECT_EQ(plain.mTileGlyphs.at(3001).background, 0xFF8C1010u);
  EXPECT_EQ(plain.mTileGlyphs.at(100).skip, 1);  // health bars stand beside the creature
  EXPECT_NE(plain.mTileGlyphs.at(100).color, plain.mTileGlyphs.at(102).color);
  // Entries are merged member by member: "2" is given a colour alone and keeps its default text. A
  // colour of six hex digits, in either case, is stored with 0xFF in the top byte, so "#102030"
  // becomes 0xFF102030.
  const configuration told = build_configuration(
      R"({"GLYPHS": {"2": {"Color": "#102030"}, "77": {"Glyph": "~", "Background": "#0000ff"}}})");
  EXPECT_EQ(told.mTileGlyphs.at(2).text, "##");
  EXPECT_EQ(told.mTileGlyphs.at(2).color, 0xFF102030u);
  EXPECT_EQ(told.mTileGlyphs.at(77).text, "~");
  EXPECT_EQ(told.mTileGlyphs.at(77).background, 0xFF0000FFu);
}

struct failure_case {
  const char* name;
  const char* patch;
  const char* report;  // a part of the message that must be present
};

// Lets GoogleTest show a failing case by its name.
void PrintTo(const failure_case& c, std::ostream* out) { *out << c.name; }

class ConfigurationFailure : public testing::TestWithParam<failure_case> {};

TEST_P(ConfigurationFailure, NamesTheKey) {
  const failure_case& c = GetParam();
  // Any standard exception is accepted, since the point is that its message contains the report.
  // If nothing is thrown, FAIL records that and leaves the test.
  try {
    build_configuration(c.patch);
    FAIL() << "no failure for " << c.patch;
  } catch (const std::exception& failure) {
    EXPECT_THAT(failure.what(), testing::HasSubstr(c.report));
  }
}

// A null in the patch stands for an absent key, and a key is required even if its case is called
// unused. Elements are named by a dotted path, with array positions counted from 0, so the "x" in
// HEALTH is "HEALTH.1". A tile name too large for 32 bits is an error, unlike a name with no
// number in it. In the derived-size case the sum would be 2000000000 + 2 x 200000000, beyond an
// int, but FOV_WIDTH is refused by its own range first.
INSTANTIATE_TEST_SUITE_P(
    cases, ConfigurationFailure,
    testing::Values(
        failure_case{"missing_key", R"({"HALF_LIFE": null})", "\"HALF_LIFE\": missing"},
        failure_case{"missing_unused_key", R"({"GAME_MOD_DIRECTORY": null})",
                     "\"GAME_MOD_DIRECTORY\": missing"},
        failure_case{"wrong_type", R"({"FONT_SIZE": "20"})", "\"FONT_SIZE\": type mismatch"},
        failure_case{"boolean_expected", R"({"DELETE_DUNGEON": 1})", "\"DELETE_DUNGEON\""},
        failure_case{"missing_first_actor",
                     R"({"TILES": {"FIRST_TERRAIN": 0, "FIRST_HEALTHBAR": 100}})",
                     "\"TILES.FIRST_ACTOR\": missing"},
        failure_case{"health_element_not_a_number", R"({"HEALTH": [0, "x"]})",
                     "\"HEALTH.1\": type mismatch"},
        failure_case{"tile_with_one_number",
                     R"({"TILES": {"FIRST_TERRAIN": 0, "FIRST_ACTOR": 0, "FIRST_HEALTHBAR": 1,
                         "5": [3]}})",
                     "\"TILES.5\""},
        failure_case{"tile_not_an_array",
                     R"({"TILES": {"FIRST_TERRAIN": 0, "FIRST_ACTOR": 0, "FIRST_HEALTHBAR": 1,
                         "5": 3}})",
                     "\"TILES.5\": type mismatch"},
        failure_case{"tile_name_beyond_32_bits",
                     R"({"TILES": {"FIRST_TERRAIN": 0, "FIRST_ACTOR": 0, "FIRST_HEALTHBAR": 1,
                         "99999999999": [0, 0]}})",
                     "TILES.99999999999"},
        failure_case{"size_beyond_32_bits", R"({"FOV_WIDTH": 3e9})", "\"FOV_WIDTH\""},
        failure_case{"derived_size_beyond_32_bits",
                     R"({"FOV_WIDTH": 2000000000, "FOV_SPARE": 200000000})",
                     "\"FOV_WIDTH\": 2000000000 is outside the range 0 to 1024"},
        failure_case{"command_not_a_string", R"({"COMMANDS": {"UP": 1}})",
                     "\"COMMANDS.UP\": type mismatch"},
        failure_case{"keymaps_not_an_object", R"({"KEYMAPS": []})", "\"KEYMAPS\": type mismatch"},
        failure_case{"glyph_colour_not_rgb", R"({"GLYPHS": {"2": {"Color": "red"}}})",
                     "\"GLYPHS.2.Color\": a colour is written \"#RRGGBB\""},
        failure_case{"glyph_too_long", R"({"GLYPHS": {"1": {"Glyph": "123456789"}}})",
                     "\"GLYPHS.1.Glyph\": a glyph has at most 8 characters"},
        failure_case{"glyph_skip_too_far", R"({"GLYPHS": {"1": {"Skip": 9}}})",
                     "\"GLYPHS.1.Skip\""},
        failure_case{"empty_view_breaks_the_grid", R"({"FOV_WIDTH": 0, "FOV_SPARE": 0})",
                     "FOV_SPARE tiles: Assertion failed"}),
    [](const testing::TestParamInfo<failure_case>& info) { return info.param.name; });

// Each bounded key takes its limit and refuses the next number, naming the key and the range.
TEST(ConfigurationBounds, EachKeyTakesItsLimitAndRefusesOneMore) {
  struct bound_case {
    const char* key;
    // Each value is tried in a configuration of its own. The list is empty where a row is there to
    // test a further refusal of a key.
    std::vector<double> accepted;  // the limit, and values that harm nothing
    double refused;
    const char* report;
  };
  // These endings give the reason for a limit. They are matched as parts of the message, so some
  // stop before its closing bracket.
  const char* const glyphs = " (larger glyphs take memory without end)";
  const char* const level = " (a level's cells are held in memory)";
  const char* const view = " (the view cannot be negative";
  const char* const margin = " (a margin beyond the largest window puts the map out of reach)";
  const char* const cell = " (the terminal's cells are 1 to 4096 pixels each way)";
  const char* const tile = " (a map tile covers at least one cell";
  // The value has to be above 0 and finite after conversion to float, because the fade rate
  // divides by it. 1e-50 is positive as a double but becomes 0 as a float, and 1e39 becomes
  // infinite; 1e-30 and 3e38 still fit.
  const char* const half_life = " is not a float above 0 (the slides fade by it";
  // A row tests one refused number, so a key with two ends worth checking has two rows, as
  // FONT_SIZE has for 257 and -257. An accepted value must also pass the limits on combined sizes:
  // FOV_SPARE stops at 502, although its own range reaches 1024, because 20 + 2 x 502 = 1024 is
  // already the widest view.
  const bound_case cases[] = {
      {"FONT_SIZE", {256, -256}, 257, "257 is outside the range -256 to 256"},
      {"FONT_SIZE", {}, -257, glyphs},
      {"LEVEL_WIDTH_TRIM", {1024}, 1025, "1025 is outside the range -1024 to 1024"},
      {"LEVEL_HEIGHT_TRIM", {-1024}, -1025, level},
      {"LEVEL_PADDING", {64}, -65, "-65 is outside the range -64 to 64"},
      {"DUNGEON_LEVELS",
       {100},
       101,
       "101 is outside the range -100 to 100 (the experience of a game's kills must fit in an "
       "int)"},
      {"FOV_MAX_RANGE",
       {70000, 1e9, -1e9},
       -1000000001,
       "-1000000001 is outside the range -1000000000 to 1000000000 (the alert that one sighting "
       "adds must fit in an int)"},
      {"FOV_WIDTH", {0}, -1, "-1 is outside the range 0 to 1024"},
      {"FOV_HEIGHT", {0}, -1, view},
      {"FOV_SPARE", {0, 17, 502}, -1, "-1 is outside the range 0 to 1024"},
      {"UI_TOP", {300, 0, -1}, 4097, "4097 is outside the range -4096 to 4096"},
      {"UI_LEFT", {-1}, -4097, margin},
      {"CHAR_WIDTH", {1}, 0, "0 is outside the range 1 to 4096"},
      {"CHAR_HEIGHT", {1, 64}, -1, cell},
      {"REL_TILE_WIDTH", {1}, 0, "0 is outside the range 1 to 4096"},
      {"REL_TILE_HEIGHT", {1}, -1, tile},
      {"HALF_LIFE", {20000, 1e-30, 3e38}, -0.5, half_life},
      {"HALF_LIFE", {}, 0, half_life},
      {"HALF_LIFE", {}, -0.0, "-0 is not a float above 0"},
      {"HALF_LIFE", {}, 1e39, "1e+39 is not a float above 0"},
      {"HALF_LIFE", {}, 1e-50, "1e-50 is not a float above 0"},
      // Taken as they stand: no value of these can harm the game.
      {"PATHING_MAX_DISTANCE", {2147483647, -2147483648.0, 0}, 3e9, "outside the 32-bit range"},
      {"TILESET_COLUMNS", {1e6, -1e6, 0}, 3e9, "outside the 32-bit range"},
  };
  for (const bound_case& c : cases) {
    // The number goes through picojson's own serializer, so the patch is valid JSON for whole,
    // tiny and huge values alike, and -0.0 keeps its sign.
    const auto patch = [&](double value) {
      return "{\"" + std::string(c.key) + "\": " + picojson::value(value).serialize() + "}";
    };
    for (double value : c.accepted)
      EXPECT_NO_THROW(build_configuration(patch(value))) << c.key << " " << value;
    try {
      build_configuration(patch(c.refused));
      // ADD_FAILURE, unlike FAIL, doesn't return, so the remaining rows are still tried.
      ADD_FAILURE() << "no failure for " << c.key << " " << c.refused;
    } catch (const std::exception& failure) {
      // The key and the reason are matched separately, as the value and range between them differ
      // from row to row.
      EXPECT_THAT(failure.what(), testing::HasSubstr("key \"" + std::string(c.key) + "\": "));
      EXPECT_THAT(failure.what(), testing::HasSubstr(c.report));
    }
  }
}

// Sizes that are bounded one by one may still ask too much together, or make an empty or
// negative window: the map, the view, the tiles, the window and the health-bar tiles are
// bounded as well.
TEST(ConfigurationBounds, SizesTogetherAreBounded) {
  // Most limits come as a pair, the largest sum that passes and the next that doesn't. Padding
  // adds 4 to each level side, so trims of 508 give 512 x 512 = 262144 cells, and 509 gives 513 x
  // 512 = 262656. UI_LEFT and FOV_WIDTH together are 21 in the fixture, so a UI_RIGHT of 1003
  // makes (1003 + 21) x 4 = 4096 cells, and 1004 makes 4100. A large UI_LEFT passes when an
  // equally negative UI_RIGHT cancels it, since the sum is what counts.
  const struct {
    const char* patch;
    // Empty when the patch must be accepted.
    const char* report;
  } cases[] = {
      {R"({"LEVEL_WIDTH_TRIM": 508, "LEVEL_HEIGHT_TRIM": 508, "DUNGEON_LEVELS": 1})", ""},
      {R"({"LEVEL_WIDTH_TRIM": 509, "LEVEL_HEIGHT_TRIM": 508, "DUNGEON_LEVELS": 1})",
       "the map cells, padded level width x height x DUNGEON_LEVELS = 262656, outside the range 0 "
       "to 262144 (a level's cells are held in memory)"},
      {R"({"FOV_WIDTH": 20, "FOV_SPARE": 502})", ""},
      {R"({"FOV_WIDTH": 21, "FOV_SPARE": 502})",
       "the view width, FOV_WIDTH + 2 x FOV_SPARE = 1025, outside the range 0 to 1024"},
      {R"({"FOV_WIDTH": 0, "FOV_SPARE": 0})",
       "the view grid, FOV_WIDTH + 2 x FOV_SPARE by FOV_HEIGHT + 2 x FOV_SPARE tiles: Assertion "
       "failed"},
      // A window of exactly 4096 cells is the terminal's largest.
      {R"({"UI_RIGHT": 1003, "REL_TILE_WIDTH": 4, "CHAR_WIDTH": 1})", ""},
      {R"({"UI_RIGHT": 1004, "REL_TILE_WIDTH": 4, "CHAR_WIDTH": 1})",
       "the window width, (UI_RIGHT + UI_LEFT + FOV_WIDTH) x REL_TILE_WIDTH cells = 4100, outside "
       "the range 1 to 4096 (the terminal's window is 1 to 4096 cells each way)"},
      {R"({"UI_LEFT": -30})",
       "the window width, (UI_RIGHT + UI_LEFT + FOV_WIDTH) x REL_TILE_WIDTH cells = 0, outside "
       "the range 1 to 4096"},
      {R"({"UI_TOP": -20})",
       "the window height, (UI_BOTTOM + UI_TOP + FOV_HEIGHT) x REL_TILE_HEIGHT cells = -4, "
       "outside the range 1 to 4096"},
      {R"({"UI_LEFT": 4096, "UI_RIGHT": -4096})", ""},
      {R"({"CHAR_HEIGHT": 256, "REL_TILE_HEIGHT": 4})",
       "the window height in pixels, cells x CHAR_HEIGHT = 19456, outside the range 1 to 16384 "
       "(the window's picture is held in memory)"},
      {R"({"CHAR_WIDTH": 2048, "REL_TILE_WIDTH": 2, "UI_RIGHT": 0, "UI_LEFT": 0, "FOV_WIDTH": 1})",
       ""},
      {R"({"CHAR_WIDTH": 2049, "REL_TILE_WIDTH": 2})",
       "the tile width in pixels, REL_TILE_WIDTH x CHAR_WIDTH = 4098, outside the range 1 to 4096 "
       "(the terminal's tiles are 1 to 4096 pixels each way)"},
      {R"({"TILES": {"FIRST_TERRAIN": 0, "FIRST_ACTOR": 0, "FIRST_HEALTHBAR": 2147483645}})", ""},
      {R"({"TILES": {"FIRST_TERRAIN": 0, "FIRST_ACTOR": 0, "FIRST_HEALTHBAR": 2147483646}})",
       "the last health-bar tile, TILES.FIRST_HEALTHBAR + HEALTH levels - 1 = 2147483648"},
      {R"({"HEALTH": []})", "key \"HEALTH\": 0 health levels, expected 1 to 256"},
  };
  // The last rows reach the limits of pixels and tile numbers. 2 cells of 2048 pixels make a tile
  // of exactly 4096, in a window cut down to a single tile's width; 2049 makes 4098. The fixture
  // has three health levels, so a bar starting at 2147483645 ends at 2147483647, the largest int,
  // and one starting a tile later would end beyond it.
  for (const auto& c : cases) {
    if (*c.report == '\0') {
      // Accepted rows are done here; continue keeps them away from the part below, which counts a
      // build without an exception as a failure.
      EXPECT_NO_THROW(build_configuration(c.patch)) << c.patch;
      continue;
    }
    try {
      build_configuration(c.patch);
      ADD_FAILURE() << "no failure for " << c.patch;
    } catch (const std::exception& failure) {
      EXPECT_THAT(failure.what(), testing::HasSubstr(c.report));
    }
  }
}

}  // namespace
