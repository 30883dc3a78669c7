/*
 * Tests distance fields flooded over a topology, and a pather that walks straight lines in unit
 * steps. A field takes its sources first, then propagate spreads from them up to a limit through
 * passable cells, after which mDistance and mPrevious can be read; reset makes it ready for
 * another flood. The open grid is small enough for distances to be worked out by hand. The two
 * glued levels check that a flood crosses a glue and gives the same field whichever neighbour walk
 * it uses.
 */
#include "tessel/paths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "tests/tessel/field_compare.hpp"

namespace {

using field_compare::expect_same;

using tessel::aligned_grid;
using tessel::dirN;
using tessel::position;
using tessel::rectangle_topology;
using tessel::unreached_distance;
using tessel::vec;

using field = tessel::distance_field<vec, dirN<8>, vec>;

// Identity for both mapping arguments of propagate, so that positions are used unchanged.
const auto same = [](vec v) { return v; };
const auto open = [](position<vec>) { return true; };

class OpenGrid : public ::testing::Test {
 protected:
  // The upper bounds are exclusive: x and y run from 0 to 4, the same cells as the 5 by 5 area.
  std::shared_ptr<rectangle_topology<8>> mSteps =
      std::make_shared<rectangle_topology<8>>(tessel::square8, 0, 5, 0, 5);
  std::shared_ptr<aligned_grid> mArea = std::make_shared<aligned_grid>(5, 5);
  // Declared after mSteps and mArea because its initializer uses both.
  field mField{mSteps, mArea};

  unsigned distance(int x, int y) { return mField.mDistance[vec(x, y)]; }
  position<vec> previous(int x, int y) { return mField.mPrevious[vec(x, y)]; }
};

TEST_F(OpenGrid, CentreSourceGivesChebyshevDistances) {
  mField.add_source(vec(2, 2));
  mField.propagate(unreached_distance, open, same, same);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      // A diagonal step costs one like a straight one, so the larger offset decides: (0, 1) is 2
      // columns and 1 row from the source, distance 2.
      EXPECT_EQ(distance(x, y), static_cast<unsigned>(std::max(std::abs(x - 2), std::abs(y - 2))))
          << x << "," << y;
    }
  }
  EXPECT_TRUE(previous(2, 2).none);
  // Corners have only one possible previous position: of the neighbours of (0, 0), only (1, 1) has
  // distance 1, while (1, 0) and (0, 1) have 2.
  EXPECT_EQ(previous(0, 0).value(), vec(1, 1));
  EXPECT_EQ(previous(4, 0).value(), vec(3, 1));
  EXPECT_EQ(previous(4, 4).value(), vec(3, 3));
  EXPECT_EQ(previous(0, 4).value(), vec(1, 3));
  EXPECT_TRUE(mField.mQueue.empty());
}

TEST_F(OpenGrid, PreviousPositionsLeadBackToTheSource) {
  mField.add_source(vec(0, 3));
  mField.propagate(unreached_distance, open, same, same);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      position<vec> p(vec(x, y));
      unsigned steps = 0;
      // Only the source has no previous position. The loop ends because each step back lowers the
      // distance by one, which the expectation inside checks.
      while (!mField.mPrevious[p].none) {
        const position<vec> back = mField.mPrevious[p];
        EXPECT_EQ(mField.mDistance[back] + 1, mField.mDistance[p]);
        p = back;
        ++steps;
      }
      EXPECT_EQ(p.value(), vec(0, 3));
      EXPECT_EQ(steps, distance(x, y));
    }
  }
}

TEST_F(OpenGrid, LimitStopsOneStepPastTheMaximum) {
  const auto steps = std::make_shared<rectangle_topology<8>>(tessel::square8, 0, 9, 0, 1);
  field line(steps, std::make_shared<aligned_grid>(9, 1));
  line.add_source(vec(0, 0));
  line.propagate(2, open, same, same);
  // The cell at distance 2 is still within the limit and spreads to (3, 0); that one, at distance
  // 3, spreads no further.
  EXPECT_EQ(line.mDistance[vec(3, 0)], 3u);
  EXPECT_EQ(line.mDistance[vec(4, 0)], unreached_distance);
  EXPECT_TRUE(line.mPrevious[vec(4, 0)].none);
}

TEST_F(OpenGrid, TwoSourcesTakeTheNearerAndTiesGoToTheFirst) {
  mField.add_source(vec(0, 0));
  mField.add_source(vec(4, 0));
  mField.propagate(unreached_distance, open, same, same);
  EXPECT_EQ(distance(1, 0), 1u);
  EXPECT_EQ(distance(3, 0), 1u);
  EXPECT_EQ(distance(2, 4), 4u);
  EXPECT_EQ(previous(2, 0).value(), vec(1, 0));  // equally near both: first source's side
}

TEST_F(OpenGrid, ImpassableSourceSpreadsNothing) {
  mField.add_source(vec(2, 2));
  mField.propagate(
      unreached_distance, [](position<vec> p) { return p.value() != vec(2, 2); }, same, same);
  // The source gets its distance of 0 without being tested for passability, but no neighbour is
  // reached from it.
  EXPECT_EQ(distance(2, 2), 0u);
  EXPECT_EQ(distance(2, 3), unreached_distance);
}

TEST_F(OpenGrid, WallsAreWalkedAroundAndSourcesOutsideIgnored) {
  // A wall across column 2 except its bottom cell.
  const auto passable = [](position<vec> p) { return p.x != 2 || p.y == 4; };
  mField.add_source(vec(0, 0));
  mField.add_source(vec(7, 7));
  mField.add_source(position<vec>());
  mField.propagate(unreached_distance, passable, same, same);
  EXPECT_EQ(distance(2, 0), unreached_distance);
  EXPECT_EQ(distance(2, 4), 4u);
  // The only gap is (2, 4): four steps down to it and four back up to (4, 0) make 8, where the
  // open grid would give 4.
  EXPECT_EQ(distance(4, 0), 8u);

  mField.reset();
  EXPECT_EQ(distance(0, 0), unreached_distance);
  EXPECT_TRUE(previous(4, 0).none);
}

// Two 5 x 4 levels glued at (4, 1) of level 0 and (0, 2) of level 1, with a wall down column 2
// of level 1 except its last row.
class GluedLevels : public ::testing::Test {
 protected:
  using map_pos = tessel::map_pos;
  using level_pos = tessel::level_pos;
  using map_field = tessel::distance_field<map_pos, dirN<8>, map_pos>;

  // Forwards single moves only, so that a flood over it takes the virtual neighbour walk.
  struct forwarding_topology final : tessel::topology<map_pos, dirN<8>> {
    using tessel::topology<map_pos, dirN<8>>::for_each_neighbour;
    // Not owned: the wrapped topology must outlive every field that floods over this one.
    const tessel::topology<map_pos, dirN<8>>* base;
    explicit forwarding_topology(const tessel::topology<map_pos, dirN<8>>* b) : base(b) {}
    position<map_pos> neighbour(position<map_pos> p, dirN<8> d) const override {
      return base->neighbour(p, d);
    }
    void for_each_neighbour(position<map_pos> p, visitor f) const override {
      base->for_each_neighbour(p, f);
    }
  };

  GluedLevels() {
    // Both levels use the same rectangle and the same grid; only the level number tells their
    // cells apart.
    std::vector<const tessel::topology<vec, dirN<8>>*> parts{&mRect, &mRect};
    std::vector<const tessel::chart<vec>*> grids{&mGrid, &mGrid};
    mLevels = std::make_unique<tessel::union_topology<vec, dirN<8>>>(parts);
    mCells = std::make_shared<tessel::union_chart<vec>>(grids);
    mArea = std::make_shared<tessel::augmented_chart<level_pos, tessel::symN<8>>>(mCells.get());
    const std::vector<tessel::map_topology::glue> glues{
        {level_pos(4, 1, 0), map_pos(level_pos(0, 2, 1))}};
    mSpace = std::make_shared<tessel::map_topology>(
        *mLevels, std::vector<tessel::map_topology::cut>{}, tessel::dirs8, glues, mCells);
  }

  static bool open_cell(const position<map_pos>& p) {
    return p.level() != 1 || p.cell().x != 2 || p.cell().y == 3;
  }

  // Adds the source without resetting, so calling this twice on one field builds the second flood
  // on top of the first.
  static void flood_from(map_field& f, const map_pos& source) {
    const auto same = [](const map_pos& p) { return p; };
    f.add_source(position<map_pos>(source));
    f.propagate(unreached_distance, open_cell, same, same);
  }

  // mRect and mGrid are declared first and so destroyed last, since the union topology and the
  // union chart are built from their addresses.
  rectangle_topology<8> mRect{tessel::square8, 0, 5, 0, 4};
  aligned_grid mGrid{5, 4};
  std::unique_ptr<tessel::union_topology<vec, dirN<8>>> mLevels;
  std::shared_ptr<tessel::union_chart<vec>> mCells;
  std::shared_ptr<tessel::augmented_chart<level_pos, tessel::symN<8>>> mArea;
  std::shared_ptr<tessel::map_topology> mSpace;
};

TEST_F(GluedLevels, FloodCrossesTheGlueAlikeThroughAnyWalk) {
  map_field direct(mSpace, mArea);
  map_field forwarded(std::make_shared<forwarding_topology>(mSpace.get()), mArea);
  flood_from(direct, map_pos(level_pos(0, 0, 0)));
  flood_from(forwarded, map_pos(level_pos(0, 0, 0)));
  expect_same(direct, forwarded);
  // Through the joined cell (4, 1) of level 0 onto level 1, then round the wall.
  EXPECT_EQ(direct.mDistance[map_pos(level_pos(1, 2, 1))], 5u);
  // Four steps reach the joined cell, which is (0, 2) on level 1, two more the gap at (2, 3), and
  // three climb to (4, 0): 4 + 2 + 3 = 9.
  EXPECT_EQ(direct.mDistance[map_pos(level_pos(4, 0, 1))], 9u);
}

TEST_F(GluedLevels, ResetFieldFloodsLikeANewOne) {
  map_field reused(mSpace, mArea);
  flood_from(reused, map_pos(level_pos(0, 0, 0)));
  flood_from(reused, map_pos(level_pos(4, 3, 1)));  // a second flood without reset adds on
  reused.reset();
  for (unsigned d : reused.mDistance.mValues) EXPECT_EQ(d, unreached_distance);
  for (const position<map_pos>& p : reused.mPrevious.mValues) EXPECT_TRUE(p.none);
  // A new source, compared with a field that was never used, so that anything the earlier floods
  // left behind would show as a difference.
  flood_from(reused, map_pos(level_pos(3, 0, 1)));
  map_field fresh(mSpace, mArea);
  flood_from(fresh, map_pos(level_pos(3, 0, 1)));
  expect_same(reused, fresh);
}

struct walk_case {
  int dx;
  int dy;
  // Expected steps as indices into deltas8: 0 is y - 1, 2 is x + 1, 4 is y + 1, 6 is x - 1, and
  // the odd numbers are the diagonals between them.
  std::vector<int> directions;
};

TEST(LineWalk, SplitsOffsetsIntoUnitSteps) {
  const tessel::cartesian_topology<8> plane(tessel::square8);
  const tessel::bresenham_pather_8<vec> pather;
  // The larger offset sets the number of steps, the smaller one how many are diagonal. For (4, -1)
  // the ideal line is exactly half a cell off after two steps, and the diagonal is taken there, as
  // the second step.
  const std::vector<walk_case> cases = {{3, 1, {2, 3, 2}}, {2, 2, {3, 3}},       {-1, 3, {4, 5, 4}},
                                        {0, 0, {}},        {0, -2, {0, 0}},      {-3, 0, {6, 6, 6}},
                                        {-2, -2, {7, 7}},  {4, -1, {2, 1, 2, 2}}};
  for (const walk_case& c : cases) {
    std::vector<int> taken;
    position<vec> last(vec(0, 0));
    const bool finished = pather.walk(plane, vec(0, 0), c.dx, c.dy, [&](position<vec> p) {
      for (int d = 0; d < 8; ++d) {
        // Recovers the direction of a step by finding the delta that leads from the last position
        // to this one. The walk visits the cells after the start, so an offset of (0, 0) records
        // nothing.
        if (tessel::deltas8.delta(d) + last.value() == p.value()) taken.push_back(d);
      }
      last = p;
      return true;
    });
    EXPECT_TRUE(finished);
    EXPECT_EQ(taken, c.directions) << c.dx << "," << c.dy;
    EXPECT_EQ(last.value(), vec(c.dx, c.dy));
  }
}

TEST(LineWalk, StopsWhenVisitSaysSo) {
  const rectangle_topology<8> field(tessel::square8, 0, 9, 0, 9);
  const tessel::bresenham_pather_8<vec> pather;
  int visits = 0;
  // The second visit returns false, which ends the walk after two of its five steps and becomes
  // its result.
  EXPECT_FALSE(pather.walk(field, vec(0, 0), 5, 2, [&](position<vec>) { return ++visits < 2; }));
  EXPECT_EQ(visits, 2);
  // Off the rectangle the walk hands on none positions for visit to judge.
  std::vector<bool> nones;
  EXPECT_TRUE(pather.walk(field, vec(7, 0), 3, 0, [&](position<vec> p) {
    nones.push_back(p.none);
    return true;
  }));
  // From (7, 0), x = 8 is the last column inside; the steps to 9 and 10 are none. The walk still
  // finishes, because visit accepted them.
  EXPECT_EQ(nones, (std::vector<bool>{false, true, true}));
}

TEST(LineWalk, DirectionTableMatchesTheDeltas) {
  const tessel::bresenham_pather_8<vec> pather;
  for (int d = 0; d < 8; ++d) {
    const vec step = tessel::deltas8.delta(d);
    EXPECT_EQ(pather.direction(step.x, step.y), dirN<8>(d));
  }
  // An offset that is no unit step also gives 7, the same as (-1, -1), so the result alone cannot
  // reveal a bad argument.
  EXPECT_EQ(pather.direction(0, 0), dirN<8>(7));
  EXPECT_EQ(pather.direction(2, 0), dirN<8>(7));
}

}  // namespace
