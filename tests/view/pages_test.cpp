// The full-window pages over a game of the two-room dungeon: help, the message history and the
// inventory open with their keys, show what they must inside the window, scroll where they
// hold more than they show, and close again without a turn passing. The inventory shows a
// bonus with its sign; help sets its commands, keys named as a player reads them, in two columns of
// their own widths only where both fit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "played_game.hpp"
#include "quota/data/config.hpp"
#include "quota/data/inventory.hpp"
#include "quota/data/key_words.hpp"
#include "quota/view/pages.hpp"
#include "quota/view/view_layers.hpp"

namespace quota_test {
namespace {

constexpr int PAGE_BACKGROUND_LAYER = 60;
constexpr int PAGE_TEXT_LAYER = 61;

// The page's printed rows, as "row text".
std::vector<std::string> page_rows(const frame& f) {
  std::vector<std::string> rows;
  for (const frame_item& item : on_layer(f, PAGE_TEXT_LAYER))
    rows.push_back(std::to_string(item.y) + " " + item.text);
  return rows;
}

// The number of code points outside colour tags: the cells a printed text takes.
int visible_cells(const std::string& text) {
  int cells = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text.compare(at, 7, "[color=") == 0) {
      at = text.find(']', at);
      continue;
    }
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) ++cells;
  }
  return cells;
}

void expect_inside_the_window(const frame& f, const quota::configuration& c) {
  for (int layer : {PAGE_BACKGROUND_LAYER, PAGE_TEXT_LAYER}) {
    for (const frame_item& item : on_layer(f, layer)) {
      const int width = item.put ? c.REL_TILE_WIDTH : visible_cells(item.text);
      EXPECT_GE(item.x, 0) << item.text;
      EXPECT_LE(item.x + width, c.WINDOW_WIDTH_CELLS) << item.text;
      EXPECT_GE(item.y, 0) << item.text;
      EXPECT_LT(item.y, c.WINDOW_HEIGHT_CELLS) << item.text;
    }
  }
}

TEST(Pages, OpenShowTheirTextAndCloseWithoutATurn) {
  struct case_t {
    const char* open;
    const char* close;
    std::vector<std::string> shown;  // rows that the open page prints
  };
  const case_t cases[] = {
      // The help's commands in words; in this narrow window their columns do not fit side by
      // side, so the page scrolls.
      {"F1",
       "A",
       {"1 north: Up, K, Keypad 8", "4 southeast: Page Down, N, Keypad 3",
        "12 left-click ability: left button", "18 go down: >", "20 leave the game: Q",
        "21 Up, Down scroll. Right: the panel explained. Other keys close."}},
      {"SLASH", "A", {"14 help: F1, /"}},
      {"M", "M", {"0 Messages, newest at the bottom", "1 Welcome to the dungeon."}},
      {"M", "ESCAPE", {"21 Scroll: Up, Down, Page Up, Page Down. Close: Esc, M."}},
      // Only used places are listed, under their slot's count.
      {"I",
       "I",
       {"1 Body: 0 of 5 used", "2 Head: 1 of 5 used",
        "3   Roast Chicken - HP +2, Snack: 30 / 30 (30)", "4 Hand: 1 of 5 used",
        "5   Magic Wand - ATT +1, Missile: 9 / 9 (3)", "6 Feet: 0 of 5 used"}},
      {"I", "ESCAPE", {"21 Scroll: Up, Down, Page Up, Page Down. Close: Esc, I."}},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(std::string(test.open) + " then " + test.close);
    played_game game(std::string(test.open) + "\nWAIT 2\nSNAPSHOT open\n" + test.close +
                     "\nWAIT 2\nSNAPSHOT closed\n");
    game.clear_level_and_place_player(5, 7);
    game.play(20);
    EXPECT_EQ(game.g().mRound, 0);
    EXPECT_EQ(game.player().mPosition.cell(), tessel::vec(5, 7));
    const frame open = game.dumped("open");
    for (const std::string& row : test.shown) EXPECT_THAT(page_rows(open), testing::Contains(row));
    // The page covers the whole window with background tiles, above the map.
    const quota::configuration& c = game.config();
    EXPECT_EQ(on_layer(open, PAGE_BACKGROUND_LAYER).size(),
              static_cast<std::size_t>(c.SCREEN_WIDTH_TILES * c.SCREEN_HEIGHT_TILES));
    EXPECT_FALSE(on_layer(open, quota::TERRAIN_LAYER).empty());
    expect_inside_the_window(open, game.config());
    const frame closed = game.dumped("closed");
    EXPECT_TRUE(on_layer(closed, PAGE_BACKGROUND_LAYER).empty());
    EXPECT_TRUE(on_layer(closed, PAGE_TEXT_LAYER).empty());
  }
}

TEST(Pages, TheHistoryStartsAtTheNewestLineScrollsAndCountsRepeats) {
  struct case_t {
    const char* keys;
    std::vector<std::string> shown;  // rows of text, 1 to 20
  };
  // The log: the welcome notice (9 rows once wrapped), one line three times, then "Note 1" to
  // "Note 40": 50 rows on the page, 20 shown at once, a page step being 19 rows.
  const case_t cases[] = {
      {"", {"1 Note 21", "20 Note 40"}},
      {"UP\n", {"1 Note 20", "20 Note 39"}},
      {"DOWN\n", {"1 Note 21", "20 Note 40"}},  // already at the newest line
      {"PRIOR\n", {"1 Note 2", "20 Note 21"}},
      {"PRIOR\nPRIOR\n",  // stops at the top
       {"1 Welcome to the dungeon.", "10 Wizard used Pick Up. (\u00D73)", "11 Note 1",
        "20 Note 10"}},
      {"PRIOR\nPRIOR\nNEXT\nDOWN\n", {"1 Note 11", "20 Note 30"}},
      {"WHEEL UP\nWHEEL UP\nWHEEL DOWN\n", {"1 Note 18", "20 Note 37"}},
      {"MOUSE 3 3\nLBUTTON\nF1\n", {"1 Note 21", "20 Note 40"}},  // neither scrolls nor closes
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(test.keys);
    played_game game(std::string("M\n") + test.keys + "WAIT 2\nSNAPSHOT page\n");
    game.clear_level_and_place_player(5, 7);
    for (int i = 0; i < 3; ++i) game.g().mMessages.push_back("Wizard used Pick Up.");
    for (int i = 1; i <= 40; ++i) game.g().mMessages.push_back("Note " + std::to_string(i));
    game.play(20);
    const std::vector<std::string> rows = page_rows(game.dumped("page"));
    for (const std::string& row : test.shown) EXPECT_THAT(rows, testing::Contains(row));
    EXPECT_EQ(game.g().mRound, 0);
  }
}

TEST(Pages, TheInventoryShowsEachBonusWithItsSign) {
  struct case_t {
    int attack, damage;
    const char* shown;  // the wand's line
  };
  const case_t cases[] = {
      {-2, 0, "  Magic Wand - ATT -2, Missile: 9 / 9 (3)"},
      {-1, 3, "  Magic Wand - ATT -1, DAM +3, Missile: 9 / 9 (3)"},
      {0, -4, "  Magic Wand - DAM -4, Missile: 9 / 9 (3)"},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(test.shown);
    played_game game("");
    // The wand carries its own copy of the record: changing it changes only this wand.
    int index = 0;
    for ([[maybe_unused]] const quota::inventory_pos& place :
         *game.player().mContent.mInventory.mPositions) {
      const std::shared_ptr<quota::inventory_item>& thing =
          game.player().mInventory.at_index(index++);
      if (thing == nullptr || thing->mTemplate->name != "Magic Wand") continue;
      thing->mTemplate->stats.attack = test.attack;
      thing->mTemplate->stats.damage = test.damage;
    }
    const quota::page_text page = quota::inventory_page(game.player(), game.config().mKeys, 200);
    EXPECT_THAT(page.lines, testing::Contains(test.shown));
  }
}

TEST(Pages, HelpPutsTheCommandsInTwoColumnsOfTheirOwnWidthsOnlyWhenTheyFit) {
  played_game game("");
  // A key more for southeast widens the first column beyond the second.
  quota::key_map keys = game.config().mKeys;
  keys.remap(keys.key_codes().at("Z"), keys.key_codes().at("NEXT"));
  std::vector<std::string> entries;
  for (const auto& [id, name] : keys.command_names()) {
    // Commands without a key are left out.
    if (id != quota::CMD_NONE && !keys.keys_for(id).empty())
      entries.push_back(quota::readable_command_name(name) + ": " + quota::keys_named(keys, id));
  }
  // Two columns, each as wide as its longest entry, with a space between them.
  const std::size_t rows = (entries.size() + 1) / 2;
  std::size_t first = 0, second = 0;
  for (std::size_t i = 0; i < rows; ++i) first = std::max(first, entries[i].size());
  for (std::size_t i = rows; i < entries.size(); ++i) second = std::max(second, entries[i].size());
  ASSERT_LT(second, first) << "the fixture should show columns of their own widths";
  const int fit = static_cast<int>(first + 1 + second);
  const std::string padding = std::string(first + 1 - entries[0].size(), ' ');
  struct case_t {
    int width;
    std::string first_line;
  };
  const case_t cases[] = {
      {fit - 1, entries[0]},
      {fit, entries[0] + padding + entries[rows]},
      {fit + 1, entries[0] + padding + entries[rows]},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(test.width);
    const quota::page_text page = quota::help_page(keys, test.width);
    ASSERT_FALSE(page.lines.empty());
    EXPECT_EQ(page.lines[0], test.first_line);
    for (const std::string& line : page.lines) EXPECT_LE(visible_cells(line), test.width) << line;
  }
}

TEST(Pages, ThePanelPageSetsEachLineBesideItsMeaningOrBeforeItWhenTooNarrow) {
  played_game game("");
  const quota::key_map& keys = game.config().mKeys;
  // The panel lines, in their colour, take 34 cells with the gap; a meaning needs 24 more.
  const std::string location = "[color=0xFF80E0E0]Location: 23,15, dungeon level 0[color=white]";
  struct case_t {
    int width;
    std::vector<std::string> first_rows;
  };
  const case_t cases[] = {
      {76,
       {location + "  your cell and the dungeon's level: 0 is",
        std::string(34, ' ') + "the top, the dragon is on the last"}},
      {58, {location + "  your cell and the", std::string(34, ' ') + "dungeon's level: 0 is"}},
      {57,
       {location + " your cell and the",
        "[color=white]dungeon's level: 0 is the top, the dragon is on the last"}},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(test.width);
    const quota::page_text page = quota::panel_help_page(keys, test.width);
    ASSERT_GE(page.lines.size(), test.first_rows.size());
    for (std::size_t i = 0; i < test.first_rows.size(); ++i)
      EXPECT_EQ(page.lines[i], test.first_rows[i]);
    for (const std::string& line : page.lines) EXPECT_LE(visible_cells(line), test.width) << line;
    // Keys are named as bound, and this configuration binds none to picking up.
    EXPECT_THAT(page.lines, testing::Contains(testing::HasSubstr("(no key picks it")));
  }
}

}  // namespace
}  // namespace quota_test
