/*
 * Writes dungeon texts to the configured files, builds a game_map from each and checks its
 * terrain, joined cells, floor list, random searches and waypoints. Texts are composed as one flat
 * string, indexed by level, row and column of the interior, while the map counts x and y from the
 * corner of the padding frame. A map must be preceded by its own write, because the dungeon file
 * is gone once it has been read; the fallback file stays. Two cells with the same marker become
 * one place, named by the second cell's position.
 */
#include "quota/dungeon/game_map.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/dungeon/map_fixture.hpp"

namespace quota {
namespace {

using tessel::dirN;
using tessel::level_pos;
using tessel::map_pos;
using tessel::position;

using GameMap = testing::map_files;

// Takes x before y and includes the padding, whereas at() takes level, row, column without it: the
// character at(0, 4, 5) lands on cell(p + 5, p + 4, 0).
position<map_pos> cell(int x, int y, unsigned level) {
  return position<map_pos>(map_pos(level_pos(x, y, level)));
}

game_map::terrain_t terrain(const game_map& map, int x, int y, unsigned level) {
  return (*map.mTerrain)[cell(x, y, level)];
}

// Directions run clockwise in eighths from north: 0 north, 2 east, 4 south, 6 west, with y growing
// southwards. The topology answers, so a step onto a joined cell yields the position that names
// the pair.
position<map_pos> step(const game_map& map, position<map_pos> from, int direction) {
  return map.mTopology->neighbour(from, dirN<8>(direction));
}

// Walking east from A's west neighbour passes the joined cell and comes out east of B; walking
// west from there comes back the same way.
void expect_doorway(const game_map& map, const level_pos& a, const level_pos& b) {
  const position<map_pos> west_of_a = cell(a.cell().x - 1, a.cell().y, a.level());
  const position<map_pos> east_of_b = cell(b.cell().x + 1, b.cell().y, b.level());
  // The pair goes by B's position, so a walker entering from A's side is already reported at B,
  // and its next step east leaves from there.
  const position<map_pos> joined = cell(b.cell().x, b.cell().y, b.level());
  EXPECT_EQ(step(map, west_of_a, 2), joined);
  EXPECT_EQ(step(map, step(map, west_of_a, 2), 2), east_of_b);
  EXPECT_EQ(step(map, east_of_b, 6), joined);
  EXPECT_EQ(step(map, step(map, east_of_b, 6), 6), west_of_a);
}

TEST_F(GameMap, PaddingFrameIsWallAndTheFirstReadCellSitsInsideIt) {
  const int p = padding();
  std::string cells = filled('#');
  // The first character of the text is the only floor, so the one entry in mFloor shows where
  // reading starts: p cells in from the left and from the top.
  cells[at(0, 0, 0)] = '.';
  write(config().DUNGEON_FILENAME, cells);
  const game_map lone(config(), random, fetched());
  ASSERT_EQ(lone.mFloor.size(), 1u);
  EXPECT_EQ(position<map_pos>(lone.mFloor[0]), cell(p, p, 0));

  write(config().DUNGEON_FILENAME, filled('.'));
  const game_map open(config(), random, fetched());
  const int full_width = config().LEVEL_WIDTH;
  const int full_height = config().LEVEL_HEIGHT;
  for (unsigned level = 0; level < static_cast<unsigned>(levels()); ++level)
    for (int y = 0; y < full_height; ++y)
      for (int x = 0; x < full_width; ++x) {
        // The configured width and height include the frame on both sides, which leaves x from p
        // to full_width - p - 1 for the text, and y likewise.
        const bool frame = x < p || y < p || x >= full_width - p || y >= full_height - p;
        EXPECT_EQ(terrain(open, x, y, level), frame ? game_map::WALL : game_map::FLOOR)
            << x << "," << y << "," << level;
      }
  EXPECT_EQ(open.mFloor.size(), static_cast<std::size_t>(levels() * width() * height()));
}

TEST_F(GameMap, LineLayoutOneLineAndExtraSpacesGiveTheSameMap) {
  std::string cells = filled('.');
  // A wall row and a joined pair make the layouts distinguishable: a shifted read would move the
  // row in the terrain or the pair in mRepresentative.
  for (int column = 0; column < width(); ++column) cells[at(1, 3, column)] = '#';
  cells[at(0, 4, 5)] = 'a';
  cells[at(1, 6, 9)] = 'a';
  write(config().DUNGEON_FILENAME, as_lines(cells));
  const game_map lines(config(), random, fetched());
  std::string spaced;
  for (char c : cells) spaced += std::string(" \t") + c;
  for (const std::string& layout : {cells, spaced + "\r\n"}) {
    // Written anew for each layout, since building the previous map used the file up.
    write(config().DUNGEON_FILENAME, layout);
    const game_map other(config(), random, fetched());
    EXPECT_EQ(other.mTerrain->mValues, lines.mTerrain->mValues);
    EXPECT_EQ(other.mTopology->mRepresentative.mValues, lines.mTopology->mRepresentative.mValues);
  }
}

TEST_F(GameMap, MarkerJoinsItsFirstTwoCellsOnlyAndASingleMarkerIsFloor) {
  const int p = padding();
  std::string cells = filled('.');
  // Which cell is A follows from the order in the text, where level 0 comes before levels 1 and 2.
  cells[at(0, 4, 5)] = 'a';  // A
  cells[at(1, 2, 9)] = 'a';  // B
  cells[at(2, 7, 3)] = 'a';  // a third: ordinary floor
  cells[at(0, 8, 15)] = 'b';
  write(config().DUNGEON_FILENAME, cells);
  const game_map map(config(), random, fetched());
  const level_pos a(p + 5, p + 4, 0);
  const level_pos b(p + 9, p + 2, 1);
  EXPECT_EQ(map.mTopology->canonical(map_pos(a)), map_pos(b));
  expect_doorway(map, a, b);
  // Placement draws only the cell that names the joined pair: A is reached by no move.
  auto listed = [&](const level_pos& q) {
    return std::count(map.mFloor.begin(), map.mFloor.end(), map_pos(q));
  };
  EXPECT_EQ(listed(a), 0);
  EXPECT_EQ(listed(b), 1);
  // All cells are open, so the count falls short of the whole interior by A alone; the third 'a'
  // and the single 'b' are still listed.
  EXPECT_EQ(map.mFloor.size(), static_cast<std::size_t>(levels() * width() * height()) - 1);
  for (const level_pos& plain : {level_pos(p + 3, p + 7, 2), level_pos(p + 15, p + 8, 0)}) {
    EXPECT_EQ(map.mTopology->canonical(map_pos(plain)), map_pos(plain));
    EXPECT_FALSE(map.is_blocked(position<map_pos>(map_pos(plain))));
  }
  // A's own east side is cut: no way east out of A leads to A's east neighbour.
  EXPECT_NE(step(map, cell(a.cell().x, a.cell().y, 0), 2), cell(a.cell().x + 1, a.cell().y, 0));
}

// Every move out of a joined cell: west, north-west and south-west leave by A, east,
// north-east and south-east by B, north and south by whichever of A and B comes first in
// level-position order (row first). Pair 'a' has A above B, pair 'b' has A below B.
TEST_F(GameMap, EveryMoveOutOfADoorwayLeavesByTheRightSide) {
  const int p = padding();
  std::string cells = filled('.');
  cells[at(0, 2, 5)] = 'a';   // A, sorting before B
  cells[at(1, 6, 9)] = 'a';   // B
  cells[at(0, 7, 14)] = 'b';  // A, sorting after B
  cells[at(1, 3, 12)] = 'b';  // B
  write(config().DUNGEON_FILENAME, cells);
  const game_map map(config(), random, fetched());
  // A is on level 0 and B on level 1 in both pairs. Pair 'b' still sorts B first, because row 3
  // against row 7 decides before the level is compared.
  const struct {
    char marker;
    level_pos a;
    level_pos b;
  } doorways[] = {{'a', level_pos(p + 5, p + 2, 0), level_pos(p + 9, p + 6, 1)},
                  {'b', level_pos(p + 14, p + 7, 0), level_pos(p + 12, p + 3, 1)}};
  // Only north and south differ between the two side columns. Going north, pair 'a' leaves by A to
  // (p + 5, p + 1, 0), while pair 'b' leaves by B to (p + 12, p + 2, 1).
  const struct {
    int direction;
    int dx;
    int dy;
    char side_when_a_first;
    char side_when_b_first;
  } moves[] = {{0, 0, -1, 'A', 'B'}, {1, 1, -1, 'B', 'B'}, {2, 1, 0, 'B', 'B'},
               {3, 1, 1, 'B', 'B'},  {4, 0, 1, 'A', 'B'},  {5, -1, 1, 'A', 'A'},
               {6, -1, 0, 'A', 'A'}, {7, -1, -1, 'A', 'A'}};
  for (const auto& doorway : doorways) {
    const bool a_first = doorway.a < doorway.b;
    // The table column is picked by this order, so a different sort order would make the
    // expectations below meaningless.
    ASSERT_EQ(a_first, doorway.marker == 'a');
    const position<map_pos> joined =
        cell(doorway.b.cell().x, doorway.b.cell().y, doorway.b.level());
    for (const auto& move : moves) {
      const char side = a_first ? move.side_when_a_first : move.side_when_b_first;
      const level_pos& from = side == 'A' ? doorway.a : doorway.b;
      EXPECT_EQ(step(map, joined, move.direction),
                cell(from.cell().x + move.dx, from.cell().y + move.dy, from.level()))
          << doorway.marker << ", direction " << move.direction;
    }
  }
}

TEST_F(GameMap, FileEndingEarlyRepeatsTheLastCharacterRead) {
  std::string cells = filled('#');
  cells[at(0, height() - 1, width() - 1)] = '.';  // the last cell of level 0
  // The text stops right after level 0. The newline is skipped as whitespace, so the '.' before it
  // is what fills the later levels.
  write(config().DUNGEON_FILENAME, cells.substr(0, at(1, 0, 0)) + "\n");
  const game_map map(config(), random, fetched());
  const std::size_t per_level = static_cast<std::size_t>(width() * height());
  // One floor cell on level 0, then each cell of the remaining levels.
  EXPECT_EQ(map.mFloor.size(), 1 + (static_cast<std::size_t>(levels()) - 1) * per_level);
  EXPECT_TRUE(map.has_floor(0));
  EXPECT_TRUE(map.has_floor(1));
}

TEST_F(GameMap, FallbackIsReadWhenTheDungeonFileIsMissingAndTheDungeonFileIsDeleted) {
  write(config().FALLBACK_DUNGEON_FILENAME, filled('.'));
  const game_map from_fallback(config(), random, fetched());
  EXPECT_EQ(from_fallback.mFloor.size(), static_cast<std::size_t>(levels() * width() * height()));
  EXPECT_TRUE(exists(config().FALLBACK_DUNGEON_FILENAME));

  // All wall here against all floor in the fallback: an empty floor list proves which of the two
  // was read.
  write(config().DUNGEON_FILENAME, filled('#'));
  const game_map from_file(config(), random, fetched());
  EXPECT_TRUE(from_file.mFloor.empty());
  EXPECT_FALSE(exists(config().DUNGEON_FILENAME));
  EXPECT_TRUE(exists(config().FALLBACK_DUNGEON_FILENAME));
}

TEST_F(GameMap, NeitherFileOpeningIsReportedNamingBoth) {
  // Nothing has been written, so both opens fail. Fetching the text and building the map both sit
  // inside the try, so an error from either is caught.
  try {
    const game_map map(config(), random, fetched());
    FAIL() << "a map was built without a file";
  } catch (const fatal_error& failure) {
    const std::string report = failure.what();
    EXPECT_NE(report.find(config().DUNGEON_FILENAME), std::string::npos) << report;
    EXPECT_NE(report.find(config().FALLBACK_DUNGEON_FILENAME), std::string::npos) << report;
    EXPECT_EQ(report.find('\n'), std::string::npos) << report;
  }
}

TEST_F(GameMap, EmptyFileGivesAllWallsAndSearchesGiveUpAtOnce) {
  write(config().DUNGEON_FILENAME, "");
  const game_map map(config(), random, fetched());
  EXPECT_TRUE(map.mFloor.empty());
  const position<map_pos> outside(game_map::outside());
  // The outside position is a real value, not the empty position, so a failed search is recognised
  // by comparing with outside() and not by testing none.
  EXPECT_FALSE(outside.none);
  EXPECT_EQ(position<map_pos>(map.random_floor()), outside);
  // The outside position is asked first, then one draw for each further attempt.
  const struct {
    unsigned attempts;
    int asked;
  } searches[] = {{0u, 1}, {1u, 1}, {2u, 2}, {10u, 10}};
  for (const auto& search : searches) {
    int asked = 0;
    // Counts the calls and refuses each position, as the incremented count is never below zero
    // here. Even 0 attempts asks once, about the outside position.
    auto nothing = [&](position<map_pos>) { return ++asked < 0; };
    EXPECT_EQ(map.random_position(nothing, search.attempts), outside) << search.attempts;
    EXPECT_EQ(asked, search.asked) << search.attempts;
  }
  for (unsigned level = 0; level < static_cast<unsigned>(levels()); ++level) {
    EXPECT_FALSE(map.has_floor(level));
    // A level without floor still has six waypoints and six fields, so code that indexes them
    // needs no special case; the waypoints hold the outside position and the fields reach no cell.
    ASSERT_EQ(map.mWaypoints[level].size(), 6u);
    ASSERT_EQ(map.mWaypointFields[level].size(), 6u);
    for (const auto& field : map.mWaypointFields[level])
      for (const map_pos& p : *map.mRange) EXPECT_EQ(field.distance(p), tessel::unreached_distance);
    for (const map_pos& waypoint : map.mWaypoints[level])
      EXPECT_EQ(position<map_pos>(waypoint), outside);
  }
  // Reading a field at the outside position stops with a check, never reads past the table.
  EXPECT_THROW(map.mWaypointFields[0][0].mPrevious[outside], tessel::check_failure);
}

TEST_F(GameMap, WaypointsAreFloorOfTheirLevelAndAWalledLevelHasNone) {
  std::string cells = filled('.');
  for (int row = 0; row < height(); ++row)
    for (int column = 0; column < width(); ++column) cells[at(1, row, column)] = '#';
  write(config().DUNGEON_FILENAME, cells);
  const game_map map(config(), random, fetched());
  EXPECT_FALSE(map.has_floor(1));
  for (unsigned level = 0; level < static_cast<unsigned>(levels()); ++level) {
    ASSERT_EQ(map.mWaypoints[level].size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
      const position<map_pos> waypoint(map.mWaypoints[level][i]);
      if (level == 1) {
        EXPECT_EQ(waypoint, position<map_pos>(game_map::outside()));
        continue;
      }
      EXPECT_EQ(waypoint.level(), level);
      EXPECT_EQ(terrain(map, waypoint.cell().x, waypoint.cell().y, level), game_map::FLOOR);
      // Distance 0 shows that each field was flooded from the waypoint with the same index.
      EXPECT_EQ(map.mWaypointFields[level][i].distance(waypoint), 0u);
    }
  }
  const int full_width = config().LEVEL_WIDTH;
  const int full_height = config().LEVEL_HEIGHT;
  const unsigned past_levels = static_cast<unsigned>(levels());
  // One position in the frame, then one just past each edge and past the last level, then the
  // empty and the outside position. is_blocked has to answer for these too, so callers may ask
  // before checking the range.
  for (const position<map_pos>& off :
       {cell(0, 0, 0), cell(-1, 3, 0), cell(full_width, 3, 2), cell(3, -1, 0),
        cell(3, full_height, 2), cell(3, 3, past_levels), position<map_pos>(),
        position<map_pos>(game_map::outside())})
    EXPECT_TRUE(map.is_blocked(off)) << off.cell().x << "," << off.cell().y << "," << off.level();
  for (const map_pos& p : *map.mRange)
    EXPECT_EQ(map.is_blocked(p), (*map.mTerrain)[p] != game_map::FLOOR);
}

}  // namespace
}  // namespace quota
