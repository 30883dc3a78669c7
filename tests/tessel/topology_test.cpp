#include "tessel/topology.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using tessel::aligned_grid;
using tessel::dirN;
using tessel::level_pos;
using tessel::map_pos;
using tessel::map_topology;
using tessel::position;
using tessel::rectangle_topology;
using tessel::symN;
using tessel::union_chart;
using tessel::vec;

using dir = dirN<8>;
using sym = symN<8>;
using level_topology = tessel::topology<level_pos, dir>;

constexpr int north = 0, northeast = 1, east = 2, southeast = 3, southwest = 5, west = 6,
              northwest = 7;

template <class P, class D>
std::vector<position<P>> neighbours_of(const tessel::topology<P, D>& t, position<P> p) {
  std::vector<position<P>> seen;
  t.for_each_neighbour(p, [&](position<P> q) { seen.push_back(q); });
  return seen;
}

TEST(Rectangle, CornerHasNoneNeighboursOutside) {
  const rectangle_topology<8> field(tessel::square8, 0, 4, 0, 3);
  const std::vector<position<vec>> seen = neighbours_of(field, position<vec>(vec(0, 0)));
  ASSERT_EQ(seen.size(), 8u);
  const std::set<int> outside = {7, 0, 1, 6, 5};
  for (int d = 0; d < 8; ++d) {
    EXPECT_EQ(seen[d].none, outside.count(d) == 1) << d;
    EXPECT_EQ(field.neighbour(vec(0, 0), d).none, outside.count(d) == 1) << d;
  }
  EXPECT_EQ(seen[east].value(), vec(1, 0));
  EXPECT_EQ(seen[southeast].value(), vec(1, 1));
  EXPECT_TRUE(field.neighbour(vec(3, 2), southeast).none);
}

TEST(Rectangle, BoolCallbackStopsTheWalk) {
  const rectangle_topology<8> field(tessel::square8, 0, 4, 0, 3);
  int calls = 0;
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
    const bool stays_in_range = tessel::deltas8.delta(dir(d)).x <= 0 &&
                                tessel::deltas8.delta(dir(d)).y <= 0;
    EXPECT_EQ(plane.neighbour(far, d).none, !stays_in_range) << d;
    EXPECT_TRUE(field.neighbour(far, d).none) << d;
    EXPECT_TRUE(field.translate(far, tessel::deltas8.delta(dir(d))).none) << d;
  }
}

class TwoLevels : public ::testing::Test {
 protected:
  rectangle_topology<8> mLevel0{tessel::square8, 0, 16, 0, 8};
  rectangle_topology<8> mLevel1{tessel::square8, 0, 16, 0, 8};
  tessel::union_topology<vec, dir> mLevels{{&mLevel0, &mLevel1}};
  aligned_grid mGrid0{16, 8};
  aligned_grid mGrid1{16, 8};
  std::shared_ptr<union_chart<vec>> mCells =
      std::make_shared<union_chart<vec>>(std::vector<const tessel::chart<vec>*>{&mGrid0, &mGrid1});
};

TEST_F(TwoLevels, UnionKeepsTheLevelOffTheEdge) {
  const position<level_pos> off = mLevels.neighbour(level_pos(0, 5, 1), west);
  EXPECT_FALSE(off.none);
  EXPECT_EQ(off.cell(), vec(INT_MAX, INT_MAX));
  EXPECT_EQ(off.level(), 1u);
  EXPECT_FALSE(mCells->contains(off));
  const auto seen = neighbours_of<level_pos, dir>(mLevels, level_pos(3, 3, 1));
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen[north].value(), level_pos(3, 2, 1));
}

TEST_F(TwoLevels, BlockingCutsOneDirectionOnly) {
  const tessel::blocking_topology<level_pos, dir> cut(mLevels, {{level_pos(3, 3, 0), east}},
                                                      tessel::dirs8);
  EXPECT_TRUE(cut.neighbour(level_pos(3, 3, 0), east).none);
  EXPECT_EQ(cut.neighbour(level_pos(4, 3, 0), west).value(), level_pos(3, 3, 0));
  EXPECT_EQ(cut.neighbour(level_pos(3, 3, 1), east).value(), level_pos(4, 3, 1));
  const auto seen = neighbours_of<level_pos, dir>(cut, level_pos(3, 3, 0));
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_TRUE(seen[east].none);
  EXPECT_EQ(seen[southeast].value(), level_pos(4, 4, 0));
}

// Passes moves on to the real levels, recording each one; refuses the moves in mDenied.
class recording_topology : public level_topology {
 public:
  using level_topology::for_each_neighbour;
  explicit recording_topology(const level_topology& inner) : mInner(inner) {}

  position<level_pos> neighbour(position<level_pos> p, dir d) const override {
    mMoves.emplace_back(p.value(), d.value);
    if (mDenied) return position<level_pos>();
    return mInner.neighbour(p, d);
  }
  void for_each_neighbour(position<level_pos> p, visitor f) const override {
    for (dir d : tessel::dirs8) {
      if (!f(neighbour(p, d))) return;
    }
  }

  const level_topology& mInner;
  bool mDenied = false;
  mutable std::vector<std::pair<level_pos, int>> mMoves;
};

class Glued : public TwoLevels {
 protected:
  map_topology glued(const std::vector<map_topology::glue>& glues,
                     const std::vector<map_topology::cut>& cuts = {}) {
    return map_topology(mRecorder, cuts, tessel::dirs8, glues, mCells);
  }
  static map_pos at(int x, int y, unsigned level, sym s = {}) {
    return map_pos(level_pos(x, y, level), s);
  }

  recording_topology mRecorder{mLevels};
  const level_pos mA{5, 5, 0};
  const level_pos mB{9, 2, 1};
};

TEST_F(Glued, DoorwayLeadsThroughBothCellsAndBack) {
  const map_topology door = glued(
      {{mA, map_pos(mB)}},
      {{mA, east}, {mA, northeast}, {mA, southeast}, {mB, west}, {mB, northwest}, {mB, southwest}});
  const position<map_pos> inside = door.neighbour(at(4, 5, 0), east);
  ASSERT_FALSE(inside.none);
  EXPECT_EQ(inside.value(), at(5, 5, 0));  // the representative
  EXPECT_EQ(door.neighbour(inside, east).value(), at(10, 2, 1));

  const position<map_pos> back_inside = door.neighbour(at(10, 2, 1), west);
  EXPECT_EQ(back_inside.value(), at(5, 5, 0));
  EXPECT_EQ(door.neighbour(back_inside, west).value(), at(4, 5, 0));
  EXPECT_EQ(door.canonical(map_pos(mB)), map_pos(mA));
  EXPECT_EQ(door.mMembers[mA], (std::set<level_pos>{mA, mB}));
  EXPECT_TRUE(door.mMembers[mB].empty());
}

TEST_F(Glued, NoneAndOutsidePositionsHaveNoNeighbour) {
  const map_topology plain = glued({});
  EXPECT_TRUE(plain.neighbour(position<map_pos>(), east).none);
  EXPECT_TRUE(plain.neighbour(at(16, 0, 0), west).none);
  EXPECT_TRUE(plain.neighbour(at(0, 0, 0), west).none);  // off the level
  EXPECT_EQ(plain.neighbour(at(0, 0, 0), east).value(), at(1, 0, 0));
  const auto seen = neighbours_of<map_pos, dir>(plain, at(0, 0, 1));
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_TRUE(seen[north].none);
  EXPECT_EQ(seen[southeast].value(), at(1, 1, 1));
}

TEST_F(Glued, OrientationTurnsTheDirectionOfTravel) {
  const map_topology plain = glued({});
  // Facing a quarter turn clockwise, "north" is the grid's east.
  EXPECT_EQ(plain.neighbour(at(3, 3, 0, sym(false, 2)), north).value(),
            at(4, 3, 0, sym(false, 2)));
  // Mirrored, "east" is the grid's west.
  EXPECT_EQ(plain.neighbour(at(3, 3, 0, sym(true, 0)), east).value(), at(2, 3, 0, sym(true, 0)));
}

TEST_F(Glued, SingleCellClassMakesExactlyOneBaseMove) {
  const map_topology door = glued({{mA, map_pos(mB)}});
  mRecorder.mMoves.clear();
  door.neighbour(at(1, 1, 0), southeast);
  EXPECT_EQ(mRecorder.mMoves, (std::vector<std::pair<level_pos, int>>{{level_pos(1, 1, 0), southeast}}));
}

TEST_F(Glued, ChainBuildsOneClassWithOneRepresentative) {
  const level_pos a(1, 1, 0), b(2, 6, 0), c(7, 3, 1), d(12, 0, 1);
  const map_topology chain = glued({{a, map_pos(b)}, {b, map_pos(c)}, {c, map_pos(d)}});
  EXPECT_EQ(chain.mMembers[a], (std::set<level_pos>{a, b, c, d}));
  for (const level_pos& m : {a, b, c, d}) {
    EXPECT_EQ(chain.mRepresentative[m], a);
    EXPECT_EQ(chain.canonical(map_pos(m)), map_pos(a));
    EXPECT_EQ(chain.mFrame[m], sym());
  }
  EXPECT_EQ(chain.mHolonomy[a].rotation_step, 8);
}

TEST_F(Glued, RepeatedAndReversedGluesMergeOnce) {
  const map_topology twice =
      glued({{mA, map_pos(mB)}, {mB, map_pos(mA)}, {mA, map_pos(mB)}});
  EXPECT_EQ(twice.mMembers[mA], (std::set<level_pos>{mA, mB}));
  EXPECT_EQ(twice.mRepresentative[mB], mA);
  EXPECT_FALSE(twice.mHolonomy[mA].has_reflection);
  EXPECT_EQ(twice.mHolonomy[mA].rotation_step, 8);
}

TEST_F(Glued, TurnedGlueGivesTheSecondCellItsFrame) {
  const map_topology turned = glued({{mA, map_pos(mB, sym(false, 2))}});
  EXPECT_EQ(turned.mFrame[mB], sym(false, 2));
  // Standing on B facing its own north is facing A's frame turned back a quarter.
  EXPECT_EQ(turned.canonical(map_pos(mB, sym(false, 2))), map_pos(mA, sym()));
  EXPECT_EQ(turned.mHolonomy[mA].rotation_step, 8);
}

TEST_F(Glued, QuarterTurnCycleTriesEveryTurnOfEveryMember) {
  const level_pos a(1, 1, 0), b(3, 1, 0), c(5, 1, 0);
  const map_topology cycle =
      glued({{a, map_pos(b)}, {b, map_pos(c)}, {c, map_pos(a, sym(false, 2))}});
  EXPECT_EQ(cycle.mHolonomy[a].rotation_step, 2);
  EXPECT_FALSE(cycle.mHolonomy[a].has_reflection);

  mRecorder.mDenied = true;
  mRecorder.mMoves.clear();
  EXPECT_TRUE(cycle.neighbour(map_pos(a), east).none);
  std::vector<std::pair<level_pos, int>> expected;
  for (const level_pos& m : {a, b, c}) {
    for (int turn : {0, 2, 4, 6}) expected.emplace_back(m, dir(east + turn).value);
  }
  EXPECT_EQ(mRecorder.mMoves, expected);

  // With moves allowed, the first member's untouched move wins.
  mRecorder.mDenied = false;
  EXPECT_EQ(cycle.neighbour(map_pos(a), east).value(), at(2, 1, 0));
}

TEST_F(Glued, TurnedMoveCarriesItsTurnIntoTheOrientation) {
  const level_pos a(1, 1, 0), b(3, 1, 0), c(5, 1, 0);
  // a's moves east and south are cut, so the quarter-turned tries reach its west (east + 4
  // would be west; east + 2 is south, cut) and the orientation keeps the turn.
  const map_topology cycle = glued({{a, map_pos(b)}, {b, map_pos(c)}, {c, map_pos(a, sym(false, 2))}},
                                   {{a, east}, {a, 4}});
  EXPECT_EQ(cycle.neighbour(map_pos(a), east).value(), at(0, 1, 0, sym(false, 4)));
}

}  // namespace
