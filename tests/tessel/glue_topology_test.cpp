#include "tessel/glue_topology.hpp"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "tests/tessel/topology_fixture.hpp"

namespace {

using namespace topology_fixture;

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
  EXPECT_EQ(door.members(mA), (std::set<level_pos>{mA, mB}));
  EXPECT_TRUE(door.members(mB).empty());
  // A cell no glue names is a class of its own.
  EXPECT_EQ(door.members(level_pos(4, 5, 0)), (std::set<level_pos>{level_pos(4, 5, 0)}));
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
  EXPECT_EQ(plain.neighbour(at(3, 3, 0, sym(false, 2)), north).value(), at(4, 3, 0, sym(false, 2)));
  // Mirrored, "east" is the grid's west.
  EXPECT_EQ(plain.neighbour(at(3, 3, 0, sym(true, 0)), east).value(), at(2, 3, 0, sym(true, 0)));
}

TEST_F(Glued, SingleCellClassMakesExactlyOneBaseMove) {
  const map_topology door = glued({{mA, map_pos(mB)}});
  mRecorder.mMoves.clear();
  door.neighbour(at(1, 1, 0), southeast);
  EXPECT_EQ(mRecorder.mMoves,
            (std::vector<std::pair<level_pos, int>>{{level_pos(1, 1, 0), southeast}}));
}

TEST_F(Glued, ChainBuildsOneClassWithOneRepresentative) {
  const level_pos a(1, 1, 0), b(2, 6, 0), c(7, 3, 1), d(12, 0, 1);
  const map_topology chain = glued({{a, map_pos(b)}, {b, map_pos(c)}, {c, map_pos(d)}});
  EXPECT_EQ(chain.members(a), (std::set<level_pos>{a, b, c, d}));
  for (const level_pos& m : {a, b, c, d}) {
    EXPECT_EQ(chain.mRepresentative[m], a);
    EXPECT_EQ(chain.canonical(map_pos(m)), map_pos(a));
    EXPECT_EQ(chain.mFrame[m], sym());
  }
  EXPECT_EQ(chain.mHolonomy[a].rotation_step, 8);
}

TEST_F(Glued, RepeatedAndReversedGluesMergeOnce) {
  const map_topology twice = glued({{mA, map_pos(mB)}, {mB, map_pos(mA)}, {mA, map_pos(mB)}});
  EXPECT_EQ(twice.members(mA), (std::set<level_pos>{mA, mB}));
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

// A chain a - b - c of two glues with different symmetries: c's frame composes both, first
// a's to b's, then b's to c's, whichever order the glues are given in.
TEST_F(Glued, ChainOfTwoSymmetriesComposesThemInOrder) {
  const level_pos a(1, 1, 0), b(3, 1, 0), c(5, 1, 1);
  const struct {
    const char* name;
    sym first;   // a to b
    sym second;  // b to c
    sym far;     // c's frame, by hand: d -> first -> second
  } cases[] = {
      // d -> d + 2 -> -(d + 2) = -d + 6
      {"quarter turn, then mirror", sym(false, 2), sym(true, 0), sym(true, 6)},
      // d -> -d -> -d + 2
      {"mirror, then quarter turn", sym(true, 0), sym(false, 2), sym(true, 2)},
      // d -> -d + 1 -> d - 1 + 3 = d + 2
      {"mirrored eighth, then mirrored three eighths", sym(true, 1), sym(true, 3), sym(false, 2)},
  };
  for (const auto& row : cases) {
    for (const bool reversed : {false, true}) {
      std::vector<map_topology::glue> glues = {{a, map_pos(b, row.first)},
                                               {b, map_pos(c, row.second)}};
      if (reversed) std::swap(glues[0], glues[1]);
      const map_topology chain = glued(glues);
      EXPECT_EQ(chain.mFrame[c], row.far) << row.name << (reversed ? ", reversed" : "");
      EXPECT_EQ(chain.canonical(map_pos(c, row.far)), map_pos(a, sym())) << row.name;
      EXPECT_EQ(chain.mHolonomy[a].rotation_step, 8) << row.name;
      EXPECT_FALSE(chain.mHolonomy[a].has_reflection) << row.name;
    }
  }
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
  const map_topology cycle = glued(
      {{a, map_pos(b)}, {b, map_pos(c)}, {c, map_pos(a, sym(false, 2))}}, {{a, east}, {a, 4}});
  EXPECT_EQ(cycle.neighbour(map_pos(a), east).value(), at(0, 1, 0, sym(false, 4)));
}

}  // namespace
