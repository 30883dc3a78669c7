#include "tessel/paths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using tessel::aligned_grid;
using tessel::dirN;
using tessel::position;
using tessel::rectangle_topology;
using tessel::unreached_distance;
using tessel::vec;

using field = tessel::distance_field<vec, dirN<8>, vec>;

const auto same = [](vec v) { return v; };
const auto open = [](position<vec>) { return true; };

class OpenGrid : public ::testing::Test {
 protected:
  std::shared_ptr<rectangle_topology<8>> mSteps =
      std::make_shared<rectangle_topology<8>>(tessel::square8, 0, 5, 0, 5);
  std::shared_ptr<aligned_grid> mArea = std::make_shared<aligned_grid>(5, 5);
  field mField{mSteps, mArea};

  unsigned distance(int x, int y) { return mField.mDistance[vec(x, y)]; }
  position<vec> previous(int x, int y) { return mField.mPrevious[vec(x, y)]; }
};

TEST_F(OpenGrid, CentreSourceGivesChebyshevDistances) {
  mField.add_source(vec(2, 2));
  mField.propagate(unreached_distance, open, same, same);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(distance(x, y), static_cast<unsigned>(std::max(std::abs(x - 2), std::abs(y - 2))))
          << x << "," << y;
    }
  }
  EXPECT_TRUE(previous(2, 2).none);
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
  mField.propagate(unreached_distance, [](position<vec> p) { return p.value() != vec(2, 2); },
                   same, same);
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
  EXPECT_EQ(distance(4, 0), 8u);

  mField.reset();
  EXPECT_EQ(distance(0, 0), unreached_distance);
  EXPECT_TRUE(previous(4, 0).none);
}

struct walk_case {
  int dx;
  int dy;
  std::vector<int> directions;
};

TEST(LineWalk, SplitsOffsetsIntoUnitSteps) {
  const tessel::cartesian_topology<8> plane(tessel::square8);
  const tessel::bresenham_pather_8<vec> pather;
  const std::vector<walk_case> cases = {
      {3, 1, {2, 3, 2}}, {2, 2, {3, 3}}, {-1, 3, {4, 5, 4}}, {0, 0, {}},
      {0, -2, {0, 0}},   {-3, 0, {6, 6, 6}}, {-2, -2, {7, 7}}, {4, -1, {2, 1, 2, 2}}};
  for (const walk_case& c : cases) {
    std::vector<int> taken;
    position<vec> last(vec(0, 0));
    const bool finished = pather.walk(plane, vec(0, 0), c.dx, c.dy, [&](position<vec> p) {
      for (int d = 0; d < 8; ++d) {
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
  EXPECT_FALSE(pather.walk(field, vec(0, 0), 5, 2, [&](position<vec>) { return ++visits < 2; }));
  EXPECT_EQ(visits, 2);
  // Off the rectangle the walk hands on none positions for visit to judge.
  std::vector<bool> nones;
  EXPECT_TRUE(pather.walk(field, vec(7, 0), 3, 0, [&](position<vec> p) {
    nones.push_back(p.none);
    return true;
  }));
  EXPECT_EQ(nones, (std::vector<bool>{false, true, true}));
}

TEST(LineWalk, DirectionTableMatchesTheDeltas) {
  const tessel::bresenham_pather_8<vec> pather;
  for (int d = 0; d < 8; ++d) {
    const vec step = tessel::deltas8.delta(d);
    EXPECT_EQ(pather.direction(step.x, step.y), dirN<8>(d));
  }
  EXPECT_EQ(pather.direction(0, 0), dirN<8>(7));
  EXPECT_EQ(pather.direction(2, 0), dirN<8>(7));
}

}  // namespace
