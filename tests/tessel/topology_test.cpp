/*
 * Checks where a single move leads in rectangle, cartesian, union and blocking topologies, through
 * neighbour, translate and the walk over all directions. A move gives a position that holds a cell
 * or is none, and neighbours_of keeps the none entries, so its list is indexed by direction. The
 * union is the exception to watch: leaving a level gives an undefined cell that is not none and
 * still carries its level.
 */
#include "tessel/topology.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "tests/tessel/topology_fixture.hpp"

namespace {

using namespace topology_fixture;

TEST(Rectangle, CornerHasNoneNeighboursOutside) {
  const rectangle_topology<8> field(tessel::square8, 0, 4, 0, 3);
  const std::vector<position<vec>> seen = neighbours_of(field, position<vec>(vec(0, 0)));
  ASSERT_EQ(seen.size(), 8u);
  // From the corner (0, 0) a step with a negative x or y leaves the field, so east, southeast and
  // south (2, 3, 4) remain.
  const std::set<int> outside = {7, 0, 1, 6, 5};
  for (int d = 0; d < 8; ++d) {
    EXPECT_EQ(seen[d].none, outside.count(d) == 1) << d;
    EXPECT_EQ(field.neighbour(vec(0, 0), d).none, outside.count(d) == 1) << d;
  }
  EXPECT_EQ(seen[east].value(), vec(1, 0));
  EXPECT_EQ(seen[southeast].value(), vec(1, 1));
  // The bounds 4 and 3 are exclusive: (3, 2) is the far corner, and (4, 3) is outside.
  EXPECT_TRUE(field.neighbour(vec(3, 2), southeast).none);
}

TEST(Rectangle, BoolCallbackStopsTheWalk) {
  const rectangle_topology<8> field(tessel::square8, 0, 4, 0, 3);
  int calls = 0;
  // The third call returns 3 < 3, which is false, and ends the walk. Cell (1, 1) has all eight
  // neighbours inside the field, so without the stop the count would be 8.
  field.for_each_neighbour(vec(1, 1), [&](position<vec>) { return ++calls < 3; });
  EXPECT_EQ(calls, 3);
}

TEST(Cartesian, StepsByTheNeighbourhoodAndIgnoresNone) {
  const tessel::cartesian_topology<6> hexes(tessel::hex6b);
  EXPECT_EQ(hexes.neighbour(vec(0, 0), 1).value(), vec(1, -1));
  const tessel::cartesian_topology<4> squares(tessel::square4);
  EXPECT_EQ(neighbours_of(squares, position<vec>(vec(5, 5))).size(), 4u);
  EXPECT_EQ(squares.translate(position<vec>(vec(1, 1)), vec(2, 3)).value(), vec(3, 4));
}

// The undefined cell (INT_MAX, INT_MAX) is what a move off a level of a union carries on; a
// further move from it must give no cell rather than overflow.
TEST(Steps, FromTheUndefinedCellLeadNowhere) {
  const tessel::cartesian_topology<8> plane(tessel::square8);
  const rectangle_topology<8> field(tessel::square8, 0, 4, 0, 3);
  for (int d = 0; d < 8; ++d) {
    const position<vec> far(vec(INT_MAX, INT_MAX));
    // North, west and northwest have no positive component, so INT_MAX stays in range and the
    // unbounded plane gives a cell. Northeast (1, -1) would push x past INT_MAX and gives none.
    const bool stays_in_range =
        tessel::deltas8.delta(dir(d)).x <= 0 && tessel::deltas8.delta(dir(d)).y <= 0;
    EXPECT_EQ(plane.neighbour(far, d).none, !stays_in_range) << d;
    EXPECT_TRUE(field.neighbour(far, d).none) << d;
    EXPECT_TRUE(field.translate(far, tessel::deltas8.delta(dir(d))).none) << d;
  }
}

TEST_F(TwoLevels, UnionKeepsTheLevelOffTheEdge) {
  const position<level_pos> off = mLevels.neighbour(level_pos(0, 5, 1), west);
  EXPECT_FALSE(off.none);
  EXPECT_EQ(off.cell(), vec(INT_MAX, INT_MAX));
  EXPECT_EQ(off.level(), 1u);
  // The position is not none, so only the chart tells that it is no real cell.
  EXPECT_FALSE(mCells->contains(off));
  const auto seen = neighbours_of<level_pos, dir>(mLevels, level_pos(3, 3, 1));
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen[north].value(), level_pos(3, 2, 1));
}

TEST_F(TwoLevels, BlockingCutsOneDirectionOnly) {
  // The entry is a cell with a direction, so it closes the step one way: the way back from (4, 3)
  // and the same step on level 1 stay open.
  const tessel::blocking_topology<level_pos, dir> cut(mLevels, {{level_pos(3, 3, 0), east}},
                                                      tessel::dirs8);
  EXPECT_TRUE(cut.neighbour(level_pos(3, 3, 0), east).none);
  EXPECT_EQ(cut.neighbour(level_pos(4, 3, 0), west).value(), level_pos(3, 3, 0));
  EXPECT_EQ(cut.neighbour(level_pos(3, 3, 1), east).value(), level_pos(4, 3, 1));
  const auto seen = neighbours_of<level_pos, dir>(cut, level_pos(3, 3, 0));
  // The cut direction stays in the walk as none, so the later indices do not shift.
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_TRUE(seen[east].none);
  EXPECT_EQ(seen[southeast].value(), level_pos(4, 4, 0));
}

}  // namespace
