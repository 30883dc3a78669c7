// The player's field of view: walls, glued seams, the actors in view and their sight events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "quota/data/config.hpp"
#include "rules_fixture.hpp"

namespace rules_test {
namespace {

using namespace quota;

// Twelve columns lie left of this cell but only eleven right of it, while nine rows lie both above
// and below.
const tessel::vec centre(12, 9);  // of the 24 × 19 view grid

// Offsets count cells from the player, so (1, 0) reads column 13 of row 9. The position found
// there may be on another level than the player.
position<map_pos> view_at(const game& g, int dx, int dy) {
  return (*g.mPlayer->mView)[tessel::vec(centre.x + dx, centre.y + dy)];
}

// Separates two kinds of dark cell: one within range whose line was stopped holds this INT_MAX
// marker on level 0, while one the pass never wrote is none.
bool is_unlit(const position<map_pos>& p) {
  return !p.none && p.cell() == tessel::vec(INT_MAX, INT_MAX) && p.level() == 0;
}

tessel::level_pos cell_of(const position<map_pos>& p) { return p.location(); }

TEST(FieldOfView, AWallIsSeenAndHidesWhatLiesBehindIt) {
  // clang-format off
  scenario room({"............",
                 "............",
                 "..P#........"});
  // clang-format on
  room.empty();
  game& g = *room.world;
  room.put(g.mPlayer, 'P');
  g.field_of_view(g.mPlayer);

  const map_pos p = room.at('P');
  EXPECT_EQ(cell_of(view_at(g, 0, 0)), p.location());
  EXPECT_EQ(cell_of(view_at(g, 1, 0)), tessel::level_pos(p.cell().x + 1, p.cell().y, 0));
  EXPECT_TRUE(is_unlit(view_at(g, 2, 0)));
  EXPECT_EQ(cell_of(view_at(g, -1, 0)), tessel::level_pos(p.cell().x - 1, p.cell().y, 0));
  EXPECT_TRUE(is_unlit(view_at(g, -10, 0))) << "beyond the level's edge";
  EXPECT_TRUE((*g.mPlayer->mView)[tessel::vec(0, 0)].none) << "out of sight range";
  EXPECT_TRUE((*g.mPlayer->mMemory)[centre].none) << "the memory's centre is not written";
  EXPECT_EQ(cell_of((*g.mPlayer->mMemory)[tessel::vec(13, 9)]), cell_of(view_at(g, 1, 0)));
  EXPECT_TRUE((*g.mPlayer->mMemory)[tessel::vec(14, 9)].none);
}

TEST(FieldOfView, ALineThroughAGluedDoorwayContinuesOnTheOtherLevel) {
  // clang-format off
  scenario room({"############",
                 "############",
                 "#Pa#########",
                 "############",
                 "############",
                 "############",
                 "############",
                 "...........Q",
                 "############",
                 "############",
                 "#a..........",
                 "############",
                 "############",
                 "############",
                 "############",
                 "############"});
  // clang-format on
  room.empty();
  game& g = *room.world;
  room.put(g.mPlayer, 'P');
  g.field_of_view(g.mPlayer);

  // The doorway's own cell is the level-1 one; beyond it the corridor of level 1.
  EXPECT_EQ(cell_of(view_at(g, 1, 0)), tessel::level_pos(2, 3, 1));
  EXPECT_EQ(cell_of(view_at(g, 2, 0)), tessel::level_pos(3, 3, 1));
  EXPECT_EQ(cell_of(view_at(g, 5, 0)), tessel::level_pos(6, 3, 1));
}

class Sight : public ::testing::Test {
 protected:
  void SetUp() override {
    room.empty();
    room.put(g.mPlayer, 'P');
  }
  recorder calls;
  // clang-format off
  scenario room{{"............",
                 "............",
                 "..P..K......",
                 "............",
                 "............",
                 "######......",
                 "#H..#.......",
                 "######......"}};
  // clang-format on
  game& g = *room.world;
};

TEST_F(Sight, AnActorInViewGetsItsViewCellAndOneSightEventPerRound) {
  // The hidden kobold was in view at the last pass and has gone behind the wall since.
  std::shared_ptr<actor> hidden = room.spawn("KOBOLD", allegiance::WILDLIFE, 'K');
  g.field_of_view(g.mPlayer);
  ASSERT_FALSE(hidden->mViewCell.none);
  room.put(hidden, 'H');
  std::shared_ptr<actor> near = room.spawn("KOBOLD", allegiance::WILDLIFE, 'K');
  give(*near, {make_special(calls.recorder_kind())});
  give(*hidden, {make_special(calls.recorder_kind())});
  g.mRound += 1;

  g.field_of_view(g.mPlayer);
  EXPECT_EQ(near->mViewCell, position<tessel::vec>(tessel::vec(15, 9)));
  EXPECT_TRUE(hidden->mViewCell.none);
  EXPECT_EQ(g.mPlayer->mViewCell, position<tessel::vec>(tessel::vec(0, 0)));
  EXPECT_EQ(calls.journal, (std::vector<record>{{hook_id::NOTICE_CHECK, near->mId}}));

  calls.journal.clear();
  g.field_of_view(g.mPlayer);
  EXPECT_TRUE(calls.journal.empty()) << "a second pass in the same round";
  EXPECT_FALSE(near->mViewCell.none);

  g.mRound += 1;
  g.field_of_view(g.mPlayer);
  EXPECT_EQ(calls.journal, (std::vector<record>{{hook_id::NOTICE_CHECK, near->mId}}));
}

TEST_F(Sight, TheDistanceOfTheSightEventIsTheViewDistance) {
  int distance = -1;
  const effect_kind measuring(
      "Measuring",
      {on<hook_id::NOTICE_CHECK>([&](event_los& sight, game&) { distance = sight.distance; })},
      TEST_KIND);
  std::shared_ptr<actor> near = room.spawn("KOBOLD", allegiance::WILDLIFE, 'K');
  give(*near, {make_special(&measuring)});
  g.field_of_view(g.mPlayer);
  EXPECT_EQ(distance, 3);
}

TEST_F(Sight, OnlyAnEnemyInViewStopsAutoTravel) {
  struct row {
    const char* who;
    allegiance side;
    bool travelling_after;
  };
  for (const row& r : std::vector<row>{{"wild creature", allegiance::WILDLIFE, false},
                                       {"ranger", allegiance::RANGER, true}}) {
    std::shared_ptr<actor> seen = room.spawn("KOBOLD", r.side, 'K');
    g.mPlayer->mTravelling = true;
    g.field_of_view(g.mPlayer);
    EXPECT_EQ(g.mPlayer->mTravelling, r.travelling_after) << r.who;
    g.mMap.mActors->remove(seen);
  }
}

TEST_F(Sight, AnEnemyBackInViewWithinAFewRoundsDoesNotStopTheWalkAgain) {
  std::shared_ptr<actor> kobold = room.spawn("KOBOLD", allegiance::WILDLIFE, 'K');
  // Each round the kobold stands in view (K) or behind the wall (H), the wizard walking.
  const auto walk_a_round = [&](char where) {
    g.mRound += 1;
    room.put(kobold, where);
    g.mPlayer->mTravelling = true;
    g.field_of_view(g.mPlayer);
    return g.mPlayer->mTravelling;
  };
  EXPECT_FALSE(walk_a_round('K')) << "first seen";
  EXPECT_EQ(g.mMessages.back(), "You see a Kobold.");
  // In and out of sight every other round, as at the edge of the window: one stop only.
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(walk_a_round('H')) << i;
    EXPECT_TRUE(walk_a_round('K')) << i;
  }
  // Out of sight for five rounds it is still remembered; for six it is news again.
  for (int away : {5, 6}) {
    for (int i = 0; i < away; ++i) walk_a_round('H');
    EXPECT_EQ(walk_a_round('K'), away == 5) << away;
  }
}

// Each view cell's line, walked on its own with the sight rules written out plainly: what the
// pass must show there (the pass shares the walks of lines that begin alike).
position<map_pos> seen_along_its_own_line(const game& g, const position<map_pos>& origin, int dx,
                                          int dy) {
  // Overwritten at each step, so it ends as the last cell visited, even when the walk is cut short
  // there.
  position<map_pos> current;
  bool wall = false;
  bool blocked = false;
  tessel::bresenham_pather_8<map_pos>().walk(
      *g.mMap.mTopology, origin, dx, dy, [&](position<map_pos> p) {
        current = p;
        const bool open = !p.none && g.mMap.mChart->contains(p) && !g.mMap.is_blocked(p);
        // The wall flag still describes the earlier steps here. A wall is therefore accepted when
        // reached, and only the step after it is refused: with a wall at offset 1, a line to
        // offset 1 shows it and a line to offset 2 is blocked.
        if (p.none || !g.mMap.mChart->contains(p) || wall) {
          blocked = true;
          return false;
        }
        if (!open) wall = true;
        return true;
      });
  if (current.none || !g.mMap.mChart->contains(current) || blocked) {
    return position<map_pos>(game_map::outside());
  }
  return current;
}

// Two levels of 8 rows of 12 cells: a fifth of them wall, drawn from `seed`, and a glue marker
// on each level.
std::vector<std::string> random_cave(unsigned seed) {
  // The standard fixes this generator's output for a given seed, and plain remainders avoid the
  // library's distributions, whose results may differ between implementations. A failing drawing
  // can thus be reproduced anywhere.
  std::mt19937 draw(seed);
  std::vector<std::string> rows(16, std::string(12, '.'));
  for (std::string& row : rows)
    for (char& cell : row)
      if (draw() % 5 == 0) cell = '#';
  // Rows 2 to 5 and columns 1 to 10 keep the marker off the level's border. The next line does the
  // same for level 1, whose rows start at 8.
  rows[2 + draw() % 4][1 + draw() % 10] = 'a';
  rows[10 + draw() % 4][1 + draw() % 10] = 'a';
  return rows;
}

// From every floor cell, in open rooms (where whole bundles of lines are handed out without
// being walked) as among walls and through glued seams.
TEST(FieldOfView, EveryCellShowsWhatItsOwnLineReaches) {
  const std::vector<std::string> open(16, std::string(12, '.'));
  std::vector<std::string> open_with_seam = open;
  open_with_seam[3][5] = 'a';
  open_with_seam[12][6] = 'a';
  // clang-format off
  const std::vector<std::vector<std::string>> drawings = {
      {"............",
       ".##...#..#..",
       "..#......##.",
       ".....##.....",
       ".#...#...#..",
       "...#.....a..",
       ".##...#.....",
       "......#....#",
       "#..##.......",
       "a.......#...",
       "...#..##....",
       ".#.........#",
       "......#..#..",
       "..##........",
       "...#...##...",
       "............"},
      open, open_with_seam, random_cave(1), random_cave(2), random_cave(3)};
  // clang-format on
  for (std::size_t k = 0; k < drawings.size(); ++k) {
    scenario cave(drawings[k]);
    cave.empty();
    game& g = *cave.world;
    const configuration& c = g.config();
    const std::vector<map_pos> floor = g.mMap.mFloor;
    for (const map_pos& cell : floor) {
      g.mMap.mActors->move(g.mPlayer, position<map_pos>(cell));
      g.field_of_view(g.mPlayer);
      for (int y = 0; y < c.VIEW_HEIGHT; ++y) {
        for (int x = 0; x < c.VIEW_WIDTH; ++x) {
          const int dx = x - centre.x;
          const int dy = y - centre.y;
          if ((dx == 0 && dy == 0) || std::max(std::abs(dx), std::abs(dy)) > c.FOV_MAX_RANGE) {
            continue;
          }
          const position<map_pos> expected =
              seen_along_its_own_line(g, g.mPlayer->mPosition, dx, dy);
          const position<map_pos> shown = (*g.mPlayer->mView)[tessel::vec(x, y)];
          ASSERT_FALSE(shown.none);
          ASSERT_EQ(shown.value(), expected.value())
              << "drawing " << k << " from " << cell.cell().x << "," << cell.cell().y << " level "
              << cell.level() << " to offset " << dx << "," << dy;
        }
      }
    }
  }
}

}  // namespace
}  // namespace rules_test
