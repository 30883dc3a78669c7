/*
 * Tests charts, which number their positions from 0, and the containers that keep one value under
 * each number. The helpers tie the parts of a chart together: the visiting order of for_each must
 * agree with size, contains and index. The union tests share a fixture of two grids with 6 and 4
 * cells, so the second grid's numbers start at 6. A broken precondition throws, and
 * EXPECT_CHECK_FAILURE compares the text of the failed condition, so rewording a condition in
 * chart.hpp means changing it here too.
 */
#include "tessel/chart.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <vector>

#include "check_failure_matcher.hpp"

namespace {

using tessel::aligned_grid;
using tessel::augmented_chart;
using tessel::bounded_grid;
using tessel::chart;
using tessel::container;
using tessel::level_pos;
using tessel::map_pos;
using tessel::position;
using tessel::symN;
using tessel::union_chart;
using tessel::vec;

// The visitor returns true to go on, so for_each must return true as well, having run to its end.
template <class P>
std::vector<P> visit_all(const chart<P>& c) {
  std::vector<P> seen;
  EXPECT_TRUE(c.for_each([&](position<P> p) {
    EXPECT_FALSE(p.none);
    seen.push_back(p.value());
    return true;
  }));
  return seen;
}

// Every visited position is contained and has the index of its visiting order.
template <class P>
void expect_indices_follow_order(const chart<P>& c) {
  // A match of every index with its place in the order also proves that no position is visited
  // twice, since one position cannot have two indices.
  const std::vector<P> seen = visit_all(c);
  ASSERT_EQ(static_cast<int>(seen.size()), c.size());
  for (int i = 0; i < c.size(); ++i) {
    EXPECT_TRUE(c.contains(seen[i]));
    EXPECT_EQ(c.index(seen[i]), i);
  }
}

TEST(Grid, AlignedGridVisitsRowByRow) {
  // x runs fastest, so the index is x + y * width: (2, 1) gives 2 + 1 * 3 = 5.
  const aligned_grid grid(3, 2);
  EXPECT_EQ(grid.size(), 6);
  EXPECT_EQ(visit_all(grid), (std::vector<vec>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(grid.index(vec(2, 1)), 5);
  // The last of these, a default vec, must count as outside too.
  for (vec outside : {vec(3, 0), vec(0, 2), vec(-1, 0), vec(0, -1), vec()}) {
    EXPECT_FALSE(grid.contains(outside)) << outside.x << "," << outside.y;
  }
  expect_indices_follow_order(grid);
}

TEST(Grid, BoundedGridIndexesFromItsCorner) {
  // The right and bottom edges are exclusive: the width is 5 - 2 = 3 and the height 1 - (-1) = 2.
  // Cell (4, 0) has index (4 - 2) + (0 + 1) * 3 = 5.
  const bounded_grid grid(2, 5, -1, 1);
  EXPECT_EQ(grid.width, 3);
  EXPECT_EQ(grid.height, 2);
  EXPECT_EQ(grid.index(vec(2, -1)), 0);
  EXPECT_EQ(grid.index(vec(4, 0)), 5);
  EXPECT_FALSE(grid.contains(vec(5, 0)));
  expect_indices_follow_order(grid);
}

TEST(Grid, EmptyOrInvertedSizesFailTheirChecks) {
  for (auto [left, right, top, bottom] :
       std::vector<std::array<int, 4>>{{0, 0, 0, 1}, {0, 1, 0, 0}, {3, 2, 0, 1}, {0, 1, 5, -5}}) {
    EXPECT_CHECK_FAILURE(bounded_grid(left, right, top, bottom), "left < right && top < bottom",
                         "chart.hpp");
  }
  // An empty aligned grid fails the first of its two checks.
  EXPECT_CHECK_FAILURE(aligned_grid(0, 3), "left < right && top < bottom", "chart.hpp");
  // Two negative sizes have a positive product, here 2, so a test of the cell count alone would
  // let them through.
  EXPECT_CHECK_FAILURE(aligned_grid(-2, -1), "left < right && top < bottom", "chart.hpp");
}

// A grid or a union with more cells than an int can number fails instead of overflowing.
TEST(Grid, SizesBeyondIntIndicesFailTheirChecks) {
  // 100004 * 100004 is 10000800016, which cut to 32 bits would be 1410865424, a positive number
  // that looks like a real size.
  EXPECT_CHECK_FAILURE(aligned_grid(100004, 100004),
                       "span(left, right) <= INT_MAX / span(top, bottom)", "chart.hpp");
  // Here the width alone, 2^32 - 1, is too large for an int, though the grid has one row.
  EXPECT_CHECK_FAILURE(bounded_grid(INT_MIN, INT_MAX, 0, 1),
                       "span(left, right) <= INT_MAX / span(top, bottom)", "chart.hpp");
  // Each grid has 1073720970 cells. Two make 2147441940, which leaves 41707 below INT_MAX, so it
  // is the third part that fails the check.
  const aligned_grid half(46341, 23170);  // a little under 2^30 cells
  const aligned_grid other(46341, 23170);
  const aligned_grid third(46341, 23170);
  EXPECT_CHECK_FAILURE(union_chart<vec>({&half, &other, &third}),
                       "part->size() <= INT_MAX - static_cast<int>(mOffsets.back())", "chart.hpp");
}

TEST(Chart, MemberOrNoneKeepsOnlyMembers) {
  const aligned_grid grid(2, 2);
  EXPECT_FALSE(grid.member_or_none(vec(1, 1)).none);
  EXPECT_TRUE(grid.member_or_none(vec(2, 1)).none);
  EXPECT_TRUE(grid.member_or_none(position<vec>()).none);
}

// The union takes the addresses of the two grids, and members are built in the order of
// declaration, so mUnion has to stay below them.
class UnionOfTwoGrids : public ::testing::Test {
 protected:
  aligned_grid mFirst{3, 2};
  aligned_grid mSecond{2, 2};
  union_chart<vec> mUnion{{&mFirst, &mSecond}};
};

TEST_F(UnionOfTwoGrids, OffsetsSizeAndIndices) {
  // The offsets are running totals with the whole size at the end. A cell's index is its part's
  // offset plus its index there: (1, 1) on part 1 gives 6 + 1 + 1 * 2 = 9.
  EXPECT_EQ(mUnion.mOffsets, (std::vector<unsigned>{0, 6, 10}));
  EXPECT_EQ(mUnion.size(), 10);
  EXPECT_EQ(mUnion.index(level_pos(1, 1, 1)), 9);
  EXPECT_TRUE(mUnion.contains(level_pos(1, 1, 1)));
  // Cell (2, 1) exists in the first grid but not in the narrower second one, so contains has to
  // ask the part that the position names.
  EXPECT_FALSE(mUnion.contains(level_pos(2, 1, 1)));
  EXPECT_FALSE(mUnion.contains(level_pos(0, 0, 2)));
  expect_indices_follow_order(mUnion);
}

TEST_F(UnionOfTwoGrids, VisitsComponentsInOrderAndStopsEarly) {
  const std::vector<level_pos> seen = visit_all(mUnion);
  EXPECT_EQ(seen.front(), level_pos(0, 0, 0));
  EXPECT_EQ(seen[6], level_pos(0, 0, 1));
  EXPECT_EQ(seen.back(), level_pos(1, 1, 1));

  // Stopping in the first component leaves the second unvisited.
  std::vector<level_pos> stopped;
  // The visitor returns false on its third call. for_each must stop there and pass the false on to
  // its caller.
  EXPECT_FALSE(mUnion.for_each([&](position<level_pos> p) {
    stopped.push_back(p.value());
    return stopped.size() < 3;
  }));
  EXPECT_EQ(stopped, (std::vector<level_pos>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
}

TEST_F(UnionOfTwoGrids, IndexOfMissingComponentFailsTheCheck) {
  // contains answers false for the same position, so a caller unsure of the part has to ask it
  // before index.
  EXPECT_CHECK_FAILURE(mUnion.index(level_pos(0, 0, 2)), "p.second < mParts.size()", "chart.hpp");
}

TEST_F(UnionOfTwoGrids, RangeListsFirstComponentFirst) {
  const tessel::range<level_pos> cells(&mUnion);
  const std::vector<level_pos> listed(cells.begin(), cells.end());
  EXPECT_EQ(listed, visit_all(mUnion));
  EXPECT_EQ(cells.mSource, &mUnion);
}

TEST_F(UnionOfTwoGrids, AugmentedChartSharesIndexAcrossOrientations) {
  // The orientation plays no part in size or index: both positions have index 6 + 1 + 0 * 2 = 7,
  // and values stored by index are shared by all orientations of a cell.
  const augmented_chart<level_pos, symN<8>> oriented(&mUnion);
  const level_pos cell(1, 0, 1);
  const map_pos plain(cell, symN<8>(false, 0));
  const map_pos turned(cell, symN<8>(true, 5));
  EXPECT_EQ(oriented.size(), 10);
  EXPECT_EQ(oriented.index(plain), oriented.index(turned));
  EXPECT_EQ(oriented.index(plain), 7);
  EXPECT_TRUE(oriented.contains(turned));
  EXPECT_FALSE(oriented.contains(map_pos(level_pos(5, 0, 1), symN<8>(true, 5))));
  const std::vector<map_pos> seen = visit_all(oriented);
  ASSERT_EQ(seen.size(), 10u);
  // A visit yields each cell once, in the default orientation, and not once per orientation.
  for (const map_pos& p : seen) EXPECT_EQ(p.orientation(), symN<8>());
  expect_indices_follow_order(oriented);
}

TEST_F(UnionOfTwoGrids, ContainersStartValueInitialised) {
  const container<level_pos, int> numbers(&mUnion);
  const container<level_pos, bool> flags(&mUnion);
  const container<level_pos, std::set<level_pos>> sets(&mUnion);
  mUnion.for_each([&](position<level_pos> p) {
    EXPECT_EQ(numbers[p], 0);
    EXPECT_FALSE(flags[p]);
    EXPECT_TRUE(sets[p].empty());
    return true;
  });
}

TEST_F(UnionOfTwoGrids, ContainerStoresOneValuePerPosition) {
  container<level_pos, int> numbers(&mUnion);
  mUnion.for_each([&](position<level_pos> p) {
    numbers[p] = mUnion.index(p) * 10;
    return true;
  });
  EXPECT_EQ(numbers[level_pos(1, 1, 1)], 90);
  // by_index takes the chart's number directly: 6 is the first cell of the second grid, which
  // holds 6 * 10.
  EXPECT_EQ(numbers.by_index(6), 60);
}

TEST_F(UnionOfTwoGrids, ContainerRefusesPositionsOutsideItsChart) {
  container<level_pos, int> numbers(&mUnion);
  // Without the check, (2, 0) on part 1 would give 6 + 2 = 8, the slot of (0, 1) there, and the
  // write would change another cell's value. The INT_MAX position has coordinates whose index
  // would overflow.
  const std::vector<position<level_pos>> outside = {level_pos(2, 0, 1), level_pos(0, 0, 2),
                                                    level_pos(-1, 0, 0), position<level_pos>(),
                                                    level_pos(INT_MAX, INT_MAX, 0)};
  for (const position<level_pos>& p : outside) {
    EXPECT_CHECK_FAILURE(numbers[p] = 1, "!p.none && mIndex->contains(p)", "chart.hpp");
  }
  EXPECT_CHECK_FAILURE(numbers.by_index(10),
                       "i >= 0 && static_cast<std::size_t>(i) < mValues.size()", "chart.hpp");
  // The refused assignments must have left every slot at its initial 0.
  mUnion.for_each([&](position<level_pos> p) {
    EXPECT_EQ(numbers[p], 0);
    return true;
  });
}

}  // namespace
