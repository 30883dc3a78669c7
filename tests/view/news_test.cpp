// What the player is told on the two-room dungeon, as the frames show it: the items under the
// mouse or under the wizard on the panel's items row, the pick-up line, and the lines for going
// down and up a level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "played_game.hpp"
#include "quota/view/view_layers.hpp"

namespace quota_test {
namespace {

using tessel::vec;

constexpr int COLUMN = 42;     // the panel's column
constexpr int ITEMS_ROW = 5;   // under the message area's three rows: location, looking, items
constexpr int NEWEST_ROW = 2;  // the message row right above the map

std::string mouse_line(vec view) {
  const auto [column, row] = played_game::mouse_over(view);
  return "MOUSE " + std::to_string(column) + " " + std::to_string(row) + "\n";
}

// The panel's texts from row `first` down, up to the first empty row.
std::vector<std::string> panel_rows_from(const frame& f, int first) {
  std::vector<std::string> rows;
  for (int row = first; !printed_at(f, COLUMN, row).empty(); ++row)
    rows.push_back(printed_at(f, COLUMN, row));
  return rows;
}

// The message rows of a frame, top first.
std::vector<std::string> message_rows(const frame& f) {
  std::map<int, std::string> by_row;
  for (const frame_item& item : on_layer(f, quota::MESSAGE_LAYER)) by_row[item.y] = item.text;
  std::vector<std::string> rows;
  for (const auto& [row, text] : by_row) rows.push_back(text);
  return rows;
}

TEST(News, TheItemsRowNamesWhatLiesUnderTheMouseOrTheWizardAndPickUpNamesIt) {
  const vec own_cell(12, 9);  // the player's view cell
  played_game game(mouse_line(vec(14, 9)) + "WAIT 1\nSNAPSHOT pointing\n" +
                   "MOUSE 50 1\nWAIT 1\nSNAPSHOT under\n" + mouse_line(own_cell) +
                   "LBUTTON\nWAIT 1\nSNAPSHOT picked\n");
  game.clear_level_and_place_player(5, 7);
  game.add_item("SPARK_RING", 5, 7);
  game.add_item("FIRE_STAFF", 5, 7);
  game.add_item("LEATHER_CAP", 7, 7);
  // A pile keeps no order of arrival: the first item is whichever the pile lists first.
  std::vector<std::string> names;
  for (const auto& thing : game.g().mMap.mItems->pile(cell(5, 7)))
    names.push_back(thing->mTemplate->name);
  ASSERT_EQ(names.size(), 2u);
  game.player().mLeftClick = {0, 4};  // Pick Up
  game.play(20);
  game.finish();

  EXPECT_EQ(printed_at(game.dumped("pointing"), COLUMN, ITEMS_ROW), "Here: Leather Cap");
  // Both names take more than the panel's 24 cells: the second is counted instead.
  EXPECT_EQ(printed_at(game.dumped("under"), COLUMN, ITEMS_ROW), "Here: " + names[0] + " +1");
  const frame picked = game.dumped("picked");
  EXPECT_EQ(printed_at(picked, COLUMN, ITEMS_ROW), "Here: " + names[1]);
  EXPECT_THAT(message_rows(picked), testing::ElementsAre(testing::_, "Wizard used Pick Up.",
                                                         "You pick up the " + names[0] + "."));
  // The item's missile joins the specials list at its end: no row changes meaning.
  constexpr int FIRST_SPECIAL_ROW = 12;
  std::vector<std::string> before = panel_rows_from(game.dumped("under"), FIRST_SPECIAL_ROW);
  const std::vector<std::string> after = panel_rows_from(picked, FIRST_SPECIAL_ROW);
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_THAT(after.back(),
              testing::StartsWith(names[0] == "Spark Ring" ? "Spark: " : "Fireball: "));
  before.push_back(after.back());
  EXPECT_EQ(after, before);
}

TEST(News, GoingThroughTheDoorwayTellsTheLevelReachedBothWays) {
  played_game game("RIGHT\nWAIT 1\nSNAPSHOT below\nLEFT\nWAIT 1\nSNAPSHOT above\n");
  game.clear_level_and_place_player(30, 7);
  game.play(20);
  game.finish();

  const frame below = game.dumped("below");
  EXPECT_THAT(printed_at(below, COLUMN, 3), testing::EndsWith(" 1"));
  EXPECT_EQ(printed_at(below, 2, NEWEST_ROW), "You go down to dungeon level 1.");
  const frame above = game.dumped("above");
  EXPECT_THAT(printed_at(above, COLUMN, 3), testing::EndsWith(" 0"));
  EXPECT_EQ(printed_at(above, 2, NEWEST_ROW), "You climb back up to dungeon level 0.");
}

}  // namespace
}  // namespace quota_test
