// Finding the way down on the two-room dungeon, as the frames show it: the doorway's own tile
// and what the panel says of it, the walks that ">" and "<" take through it, and exploring
// with "X" until the level holds nothing unseen, stopping at an enemy in the way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "played_game.hpp"
#include "quota/rules/exploring.hpp"

namespace quota_test {
namespace {

using tessel::vec;

constexpr int COLUMN = 42;  // the panel's column
constexpr int LOCATION_ROW = 3;
constexpr int ITEMS_ROW = 5;   // under the message area's three rows: location, looking, items
constexpr int NEWEST_ROW = 2;  // the message row right above the map
constexpr unsigned DOORWAY_TILE = 0xE005;

std::string mouse_line(vec view) {
  const auto [column, row] = played_game::mouse_over(view);
  return "MOUSE " + std::to_string(column) + " " + std::to_string(row) + "\n";
}

std::size_t doorway_tiles(const frame& f) {
  const std::vector<frame_item> terrain = on_layer(f, 20);
  return static_cast<std::size_t>(std::count_if(
      terrain.begin(), terrain.end(), [](const frame_item& t) { return t.code == DOORWAY_TILE; }));
}

TEST(Doorways, ASeenDoorwayHasItsOwnTileAndThePanelNamesWhereItLeads) {
  // The wizard at (28, 7) sees the doorway at (31, 7) three cells east of him.
  played_game game("WAIT 1\nSNAPSHOT seen\n" + mouse_line(vec(15, 9)) +
                   "WAIT 1\nSNAPSHOT looked\nMOUSE 50 1\nRIGHT\nRIGHT\nRIGHT\nWAIT 2\n"
                   "SNAPSHOT standing\n");
  game.clear_level_and_place_player(28, 7);
  game.play(40);
  game.finish();

  EXPECT_EQ(doorway_tiles(game.dumped("seen")), 1u);
  EXPECT_EQ(printed_at(game.dumped("looked"), COLUMN, ITEMS_ROW), "Doorway down to level 1");
  // Standing in it he is on level 1, and it leads back up.
  const frame standing = game.dumped("standing");
  EXPECT_THAT(printed_at(standing, COLUMN, LOCATION_ROW), testing::EndsWith(" 1"));
  EXPECT_EQ(printed_at(standing, COLUMN, ITEMS_ROW), "Doorway up to level 0");
}

TEST(Doorways, DescendAndAscendWalkThroughTheNearestDoorwaySeen) {
  played_game game(">\nWAIT 1\nSNAPSHOT unknown\n" +
                   std::string("RIGHT\nRIGHT\nRIGHT\nRIGHT\nRIGHT\n>\nWAIT 20\nSNAPSHOT below\n") +
                   "<\nWAIT 20\nSNAPSHOT above\n");
  // From (20, 7) the doorway lies eleven cells east, beyond sight; five steps bring it in.
  game.clear_level_and_place_player(20, 7);
  game.play(200);
  game.finish();

  EXPECT_EQ(printed_at(game.dumped("unknown"), 2, NEWEST_ROW),
            "No way down seen yet: press X to explore.");
  const frame below = game.dumped("below");
  EXPECT_THAT(printed_at(below, COLUMN, LOCATION_ROW), testing::EndsWith(" 1"));
  EXPECT_EQ(printed_at(below, 2, NEWEST_ROW), "You go down to dungeon level 1.");
  // Up goes through the doorway onto the level above, not only into it.
  const frame above = game.dumped("above");
  EXPECT_THAT(printed_at(above, COLUMN, LOCATION_ROW), testing::EndsWith(" 0"));
  EXPECT_EQ(printed_at(above, 2, NEWEST_ROW), "You climb back up to dungeon level 0.");
}

TEST(Doorways, ExploreStopsAtAnEnemyInTheWayInsteadOfStrikingIt) {
  // The only way into the unseen east room is the gap at (11, 7), where a kobold stands: at
  // the quota, a blow that killed it would make the wizard a poacher.
  played_game game("X\nWAIT 3\n");
  game.clear_level_and_place_player(10, 7);
  // The west room is all seen, so the walk heads east through the gap at once.
  const quota::game_map& map = game.g().mMap;
  for (int x = 3; x <= 10; ++x)
    for (int y = 3; y <= 12; ++y)
      game.g().mSeen[static_cast<std::size_t>(map.cell_index(cell(x, y)))] = true;
  const std::shared_ptr<quota::actor> kobold = game.add_monster("KOBOLD", 11, 7);
  kobold->mHealth = 1;
  // Without its Travel special (its first) it stays in the gap.
  kobold->mBase.specials.erase(kobold->mBase.specials.begin());
  kobold->recompute();
  game.player().mKills = 20;
  game.play(4);
  EXPECT_TRUE(kobold->mAlive);
  EXPECT_EQ(game.player().mAllegiance, quota::allegiance::LICENSED_WIZARD);
  EXPECT_FALSE(game.player().mTravelling);
  EXPECT_NE(std::find(game.g().mMessages.begin(), game.g().mMessages.end(),
                      "The way is blocked by a Kobold."),
            game.g().mMessages.end());
}

TEST(Doorways, ExploreWalksUntilNothingOnTheLevelIsUnseen) {
  played_game game("X\nWAIT 150\nSNAPSHOT explored\n");
  game.clear_level_and_place_player(5, 7);
  int steps_walked = 0;
  const auto start = game.player().mPosition;
  game.play(400, [&] {
    if (game.player().mPosition.location() != start.location()) ++steps_walked;
  });
  game.finish();

  EXPECT_GT(steps_walked, 0);
  EXPECT_EQ(printed_at(game.dumped("explored"), 2, NEWEST_ROW),
            "Nothing is left unseen on this level: press > to go down.");
  // Every floor cell of level 0 has been seen.
  const quota::game_map& map = game.g().mMap;
  for (const auto& p : map.mFloor) {
    const int i = map.cell_index(tessel::position<tessel::map_pos>(p));
    if (p.level() == 0 && !map.doorway_at(tessel::position<tessel::map_pos>(p))) {
      EXPECT_TRUE(game.g().mSeen[static_cast<std::size_t>(i)]) << p.cell().x << "," << p.cell().y;
    }
  }
}

TEST(Doorways, TheLinesThatSendTheWizardOnNameTheKeysAsBound) {
  struct case_t {
    const char* commands;  // the whole COMMANDS table
    const char* down;      // descending with no way down seen
    const char* explored;  // the line once the level is explored
  };
  const case_t cases[] = {
      {R"({"Z": "explore", "PERIOD": "descend"})", "No way down seen yet: press Z to explore.",
       "Nothing is left unseen on this level: press . to go down."},
      {R"({"PERIOD": "descend", "RETURN": "explore"})",
       "No way down seen yet: press Enter to explore.",
       "Nothing is left unseen on this level: press . to go down."},
      {R"({"PERIOD": "descend"})", "No way down seen yet.", ""},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(test.commands);
    played_game game("PERIOD\nWAIT 1\nSNAPSHOT unknown\n", 11,
                     std::string(R"({"COMMANDS": )") + test.commands + "}");
    game.clear_level_and_place_player(20, 7);
    game.play(10);
    game.finish();
    EXPECT_EQ(printed_at(game.dumped("unknown"), 2, NEWEST_ROW), test.down);
    if (*test.explored == '\0') continue;
    game.g().mSeen.assign(game.g().mSeen.size(), true);
    quota::explore(game.g());
    EXPECT_EQ(game.g().mMessages.back(), test.explored);
  }
}

}  // namespace
}  // namespace quota_test
