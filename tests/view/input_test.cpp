// The player's input on the two-room dungeon: keys through the key map, steps into walls, the
// queue across turns, choosing abilities on the panel and auto-travel by a click on the map.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "played_game.hpp"
#include "quota/data/ability.hpp"

namespace quota_test {
namespace {

using tessel::vec;

std::string mouse_line(vec view) {
  const auto [column, row] = played_game::mouse_over(view);
  return "MOUSE " + std::to_string(column) + " " + std::to_string(row) + "\n";
}

TEST(Input, KeysMoveRestOrDoNothingAndTheLocationLineFollows) {
  struct case_t {
    int start_x;
    const char* script;
    vec end;
    int rounds;
  };
  const case_t cases[] = {
      {5, "RIGHT\nRIGHT\nDOWN\n", {7, 8}, 3},
      {5, "NUMPAD9\nK\n", {6, 5}, 2},         // key-map aliases of north-east and north
      {4, "LEFT\nLEFT\nRIGHT\n", {4, 7}, 2},  // the second LEFT runs into the west wall
      {5, "PERIOD\nNUMPAD5\n", {5, 7}, 2},    // resting uses the turn
      {5, "ESCAPE\nA\nMOUSE 3 3\n", {5, 7}, 0},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(test.script);
    played_game game(test.script);
    game.clear_level_and_place_player(test.start_x, 7);
    game.play();
    EXPECT_EQ(game.player().mPosition.cell(), test.end);
    EXPECT_EQ(game.g().mRound, test.rounds);
    game.finish();
    EXPECT_EQ(printed_at(game.dumped("last"), 42, 3), "Location: " + std::to_string(test.end.x) +
                                                          "," + std::to_string(test.end.y) +
                                                          ", dungeon 0");
  }
}

TEST(Input, AStepIntoAWallUsesNoTurnAndTheNextKeyIsTriedAtOnce) {
  played_game game("LEFT\nRIGHT\nRIGHT\n");
  game.clear_level_and_place_player(3, 7);
  EXPECT_TRUE(game.view().handle_input(game.g().mPlayer));
  EXPECT_EQ(game.player().mPosition.cell(), vec(4, 7));
  EXPECT_TRUE(game.view().handle_input(game.g().mPlayer));  // the last key waited in the queue
  EXPECT_EQ(game.player().mPosition.cell(), vec(5, 7));
}

TEST(Input, TwoKeysInOneFrameGiveTwoTurnsOverTwoSteps) {
  played_game game("RIGHT\nRIGHT\n");
  game.clear_level_and_place_player(5, 7);
  std::vector<std::pair<int, int>> after_each;  // (x, rounds)
  game.play(2, [&] { after_each.emplace_back(game.player().mPosition.cell().x, game.g().mRound); });
  EXPECT_THAT(after_each, testing::ElementsAre(std::pair(6, 1), std::pair(7, 2)));
}

TEST(Input, TheCloseEventEndsTheGameEvenInTheMiddleOfTheQueue) {
  played_game game("A\nCLOSE\nRIGHT\n");
  game.clear_level_and_place_player(5, 7);
  EXPECT_FALSE(game.view().handle_input(game.g().mPlayer));
  EXPECT_TRUE(game.g().mOver);
  EXPECT_EQ(game.player().mPosition.cell(), vec(5, 7));
}

TEST(Input, AClickOnAPanelRowChoosesAUsableSpecialWithoutUsingTheTurn) {
  struct case_t {
    const char* button;
    int row;
    quota::special_identity left, right;
    const char* news;  // the newest message afterwards
    int column = 50;
  };
  // The panel begins right of the map area: (UI_LEFT 1 + FOV_WIDTH 20) × REL_TILE_WIDTH 2.
  constexpr int FIRST_PANEL_COLUMN = 42;
  // Rows 12 + i list the wizard's specials: Travel, Strike, Vulnerable, Mortal, Pick Up, ...
  // The welcome notice's last line.
  const char* const quiet = "Press X to explore, > to go down, F1 for help.";
  const case_t cases[] = {
      {"LBUTTON", 16, {0, 4}, {0, 0}, quiet},  // Pick Up
      {"LBUTTON", 16, {0, 4}, {0, 0}, quiet, FIRST_PANEL_COLUMN},
      {"RBUTTON", 16, {0, 0}, {0, 4}, quiet},
      {"LBUTTON", 13, {0, 0}, {0, 0}, "Strike works by itself; it cannot be chosen."},
      {"LBUTTON", 40, {0, 0}, {0, 0}, quiet},  // below the list
      {"LBUTTON", 2, {0, 0}, {0, 0}, quiet},   // above the list
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(std::string(test.button) + " on row " + std::to_string(test.row) + ", column " +
                 std::to_string(test.column));
    played_game game("MOUSE " + std::to_string(test.column) + " " + std::to_string(test.row) +
                     "\n" + test.button + "\n");
    game.clear_level_and_place_player(5, 7);
    ASSERT_EQ(game.player().mStats.specials.at(4)->name, "Pick Up");
    game.play();
    EXPECT_EQ(game.player().mLeftClick, test.left);
    EXPECT_EQ(game.player().mRightClick, test.right);
    EXPECT_EQ(game.g().mRound, 0);
    EXPECT_EQ(game.g().mMessages.back(), test.news);
  }
}

TEST(Input, AClickOnTheLastRowOfALongListTurnsThePageAndRowsThenMeanThatPage) {
  // Ten rows from row 12 to the window's bottom: nine specials a page and the row for more.
  played_game game(
      "MOUSE 50 21\nLBUTTON\nWAIT 1\nSNAPSHOT second\nMOUSE 50 12\nLBUTTON\n"
      "WAIT 1\nMOUSE 50 21\nLBUTTON\nWAIT 1\nSNAPSHOT first\n");
  game.clear_level_and_place_player(5, 7);
  auto& specials = game.player().mStats.specials;
  for (const char* name : {"Fireball", "Spark", "Doom"}) {  // until the next recompute
    specials.push_back(std::make_shared<quota::special>(*game.content().mSpecials.at(name)));
    specials.back()->source = 9;
    specials.back()->index = static_cast<int>(specials.size());
  }
  ASSERT_EQ(specials.size(), 11u);
  game.play(6);
  game.finish();
  const frame second = game.dumped("second");
  EXPECT_THAT(printed_at(second, 42, 12), testing::StartsWith("Spark: "));
  EXPECT_THAT(printed_at(second, 42, 13), testing::StartsWith("Doom: "));
  EXPECT_EQ(printed_at(second, 42, 14), "");
  EXPECT_EQ(printed_at(second, 42, 21), "-- more (2/2) --");
  EXPECT_EQ(game.player().mLeftClick, specials[9]->identity());  // Spark, chosen on page 2
  const frame first = game.dumped("first");
  EXPECT_THAT(printed_at(first, 42, 12), testing::StartsWith("Travel"));
  EXPECT_EQ(printed_at(first, 42, 21), "-- more (1/2) --");
  EXPECT_EQ(game.g().mRound, 0);
}

TEST(Input, AClickOnTheMapTravelsOverTheNextFramesUntilAHostileComesIntoView) {
  // The target (14, 7) is seen through the door; the kobold in the east room is behind the
  // wall until the player reaches the door.
  const vec target_view(12 + 9, 9);
  played_game game(mouse_line(target_view) + "LBUTTON\nWAIT 40\n");
  game.clear_level_and_place_player(5, 7);
  auto kobold = game.add_monster("KOBOLD", 14, 4);
  ASSERT_TRUE(game.view_cell_of(kobold->mPosition).none);
  ASSERT_EQ((*game.player().mView)[target_view].cell(), vec(14, 7));

  std::vector<int> xs{5};
  bool stopped = false, kobold_seen_at_stop = false;
  game.play(40, [&] {
    xs.push_back(game.player().mPosition.cell().x);
    if (!stopped && xs.size() > 2 && !game.player().mTravelling) {
      stopped = true;
      kobold_seen_at_stop = !kobold->mViewCell.none;
    }
  });
  for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_LE(std::abs(xs[i] - xs[i - 1]), 1);
  EXPECT_GE(xs.back(), 8);   // it walked over several frames
  EXPECT_LT(xs.back(), 14);  // and stopped short of the target
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(kobold_seen_at_stop);
  EXPECT_THAT(game.g().mMessages, testing::Contains("You see a Kobold."));
  EXPECT_EQ(game.g().mRound, xs.back() - 5) << "one step per round, no turn for the click";
}

}  // namespace
}  // namespace quota_test
