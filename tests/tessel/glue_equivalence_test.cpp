// The glue topology's tables and the chart finder against the plain reading of the glue
// tables and charts, on a randomised glued map: every cell, orientation and direction.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <vector>

#include "tessel/chart.hpp"
#include "tessel/glue_topology.hpp"

namespace {

using tessel::aligned_grid;
using tessel::dirN;
using tessel::level_pos;
using tessel::map_pos;
using tessel::map_topology;
using tessel::position;
using tessel::symN;
using tessel::vec;

using dir = dirN<8>;
using sym = symN<8>;
using level_topology = tessel::topology<level_pos, dir>;

// Hands every move to the levels through the virtual call, so the glue topology cannot take
// its inline path for a union of rectangles.
class forwarding_topology final : public level_topology {
 public:
  using level_topology::for_each_neighbour;
  // Only a reference is kept, so the inner topology has to outlive this one.
  explicit forwarding_topology(const level_topology& inner) : mInner(inner) {}
  position<level_pos> neighbour(position<level_pos> p, dir d) const override {
    return mInner.neighbour(p, d);
  }
  // An override hides the base's other functions of the same name, which the using declaration
  // brings back.
  void for_each_neighbour(position<level_pos> p, visitor f) const override {
    mInner.for_each_neighbour(p, f);
  }
  const level_topology& mInner;
};

// A chart that answers like a union of grids but is none of the finder's known shapes.
class disguised_chart final : public tessel::chart<level_pos> {
 public:
  // Every question goes on to the inner chart, so the answers are equal and only the type differs.
  // The inner chart has to outlive this one.
  explicit disguised_chart(const tessel::chart<level_pos>& inner) : mInner(inner) {}
  int size() const override { return mInner.size(); }
  bool for_each(visitor f) const override { return mInner.for_each(f); }
  bool contains(position<level_pos> p) const override { return mInner.contains(p); }
  int index(position<level_pos> p) const override { return mInner.index(p); }
  const tessel::chart<level_pos>& mInner;
};

// Three levels of different sizes, cut and glued at random from a fixed seed, plus a chain,
// a cycle of glues that closes with a quarter turn and a mirrored glue.
class RandomGlues : public ::testing::Test {
 protected:
  RandomGlues() {
    const vec sizes[] = {{7, 5}, {6, 6}, {4, 3}};
    std::vector<const tessel::topology<vec, dir>*> parts;
    std::vector<const tessel::chart<vec>*> charts;
    for (const vec size : sizes) {
      // The rectangles and grids sit behind unique_ptr, so the raw pointers collected in parts and
      // charts stay valid when the vectors grow.
      mRectangles.push_back(
          std::make_unique<tessel::rectangle_topology<8>>(tessel::square8, 0, size.x, 0, size.y));
      mGrids.push_back(std::make_unique<aligned_grid>(size.x, size.y));
      parts.push_back(mRectangles.back().get());
      charts.push_back(mGrids.back().get());
    }
    mLevels = std::make_unique<tessel::union_topology<vec, dir>>(parts);
    mCells = std::make_shared<tessel::union_chart<vec>>(charts);
    mForwarding = std::make_unique<forwarding_topology>(*mLevels);

    // A fixed seed makes a failure repeat. The tests don't depend on which cuts and glues come
    // out, since they read the expected moves from the tables of the topology that was built.
    std::mt19937 random(20240611);
    const auto any_cell = [&] {
      const unsigned level = random() % 3;
      return level_pos(static_cast<int>(random() % sizes[level].x),
                       static_cast<int>(random() % sizes[level].y), level);
    };
    for (int i = 0; i < 40; ++i) mCutList.emplace_back(any_cell(), dir(static_cast<int>(random())));
    for (int i = 0; i < 6; ++i) mGlues.emplace_back(any_cell(), map_pos(any_cell()));
    // These three glues form a ring: (0, 0) on level 0 to (0, 0) on level 1, on to (3, 2) on level
    // 2, and back to the start turned by two of the eight steps. The start cell is therefore glued
    // to itself in a turned position.
    mGlues.emplace_back(level_pos(0, 0, 0), map_pos(level_pos(0, 0, 1)));
    mGlues.emplace_back(level_pos(0, 0, 1), map_pos(level_pos(3, 2, 2)));
    mGlues.emplace_back(level_pos(3, 2, 2), map_pos(level_pos(0, 0, 0), sym(false, 2)));
    mGlues.emplace_back(level_pos(6, 4, 0), map_pos(level_pos(5, 5, 1), sym(true, 3)));
  }

  std::vector<level_pos> all_cells() const {
    std::vector<level_pos> cells;
    mCells->for_each([&](position<level_pos> c) {
      cells.push_back(c.value());
      return true;
    });
    return cells;
  }

  // The move as the glue tables define it, asked of the cuts and the chart directly.
  static position<map_pos> expected_move(const map_topology& t, position<map_pos> p, dir d) {
    // This comes before the tables are indexed by the location, as they have entries for the
    // chart's cells only.
    if (p.none || !t.mCellChart->contains(p.location())) return position<map_pos>();
    const level_pos r = t.mRepresentative[p.location()];
    // Glued cells count as one place, so the move is tried from every member of the group and
    // under every turn in which the place meets itself. The order matters: the first try that
    // lands in the chart decides the answer.
    for (const level_pos& m : t.members(r)) {
      for (sym g : t.mHolonomy[r]) {
        // The order of composition matters: the walker's own orientation, then the turn of the
        // place, then the member's frame. The result both turns d into a direction at m and is the
        // orientation in which the walker arrives.
        const sym u = compose(compose(p.orientation(), g), t.mFrame[m]);
        const position<level_pos> q(t.mCuts.neighbour(m, u.apply(d)).value());
        // The target is reduced to its canonical form, because one place has several names and the
        // comparison is by value.
        if (t.mCellChart->contains(q)) return position<map_pos>(t.canonical(map_pos(q.value(), u)));
      }
    }
    return position<map_pos>();
  }

  static void expect_same(const position<map_pos>& got, const position<map_pos>& want,
                          const map_pos& from, int d) {
    // A failed ASSERT leaves only this helper, so the caller's loops go on to the next move. The
    // value is compared only where a move is expected.
    ASSERT_EQ(got.none, want.none) << "from " << from.cell().x << "," << from.cell().y << " on "
                                   << from.level() << " towards " << d;
    if (!want.none) {
      EXPECT_EQ(got.value(), want.value()) << "from " << from.cell().x << "," << from.cell().y
                                           << " on " << from.level() << " towards " << d;
    }
  }

  // Members are destroyed in reverse order, so the topologies and the chart go before the
  // rectangles and grids they were built from.
  std::vector<std::unique_ptr<tessel::rectangle_topology<8>>> mRectangles;
  std::vector<std::unique_ptr<aligned_grid>> mGrids;
  std::unique_ptr<tessel::union_topology<vec, dir>> mLevels;
  std::shared_ptr<tessel::union_chart<vec>> mCells;
  std::unique_ptr<forwarding_topology> mForwarding;
  std::vector<map_topology::cut> mCutList;
  std::vector<map_topology::glue> mGlues;
};

TEST_F(RandomGlues, EveryMoveMatchesTheGlueTables) {
  const disguised_chart disguised(*mCells);
  // The shared_ptr has an empty owner and points at the local chart, so it never deletes it. The
  // chart is declared before the topology that uses it and so outlives it.
  const std::shared_ptr<const tessel::chart<level_pos>> plain_chart(
      std::shared_ptr<const tessel::chart<level_pos>>(), &disguised);
  // Inline base and finder; virtual base; virtual chart.
  const map_topology inline_moves(*mLevels, mCutList, tessel::dirs8, mGlues, mCells);
  const map_topology virtual_base(*mForwarding, mCutList, tessel::dirs8, mGlues, mCells);
  const map_topology virtual_chart(*mLevels, mCutList, tessel::dirs8, mGlues, plain_chart);
  // The ring of glues must really have closed with a turn of two steps. Otherwise the moves below
  // would not cover a place that meets itself turned.
  ASSERT_EQ(inline_moves.mHolonomy[inline_moves.mRepresentative[level_pos(0, 0, 0)]].rotation_step,
            2);

  int reached = 0;
  for (const map_topology* t : {&inline_moves, &virtual_base, &virtual_chart}) {
    for (const level_pos& cell : all_cells()) {
      // Eight rotations, each plain and mirrored, make 16 orientations: o = 11 is the mirrored one
      // with rotation 3.
      for (int o = 0; o < 16; ++o) {
        const map_pos from(cell, sym(o >= 8, o % 8));
        std::vector<position<map_pos>> walked;
        t->append_neighbours(from, walked);
        // There is one entry per direction, in the order of the directions, and a move that leads
        // nowhere keeps its place as none. The loop below relies on this when it indexes by d.
        ASSERT_EQ(walked.size(), 8u);
        for (int d = 0; d < 8; ++d) {
          const position<map_pos> want = expected_move(*t, from, d);
          expect_same(t->neighbour(from, d), want, from, d);
          expect_same(walked[static_cast<std::size_t>(d)], want, from, d);
          // The three levels have 35 + 36 + 12 = 83 cells, so 83 * 16 * 8 moves are compared for
          // each topology. The count shows that they did not agree merely by all leading nowhere.
          reached += want.none ? 0 : 1;
        }
      }
    }
  }
  EXPECT_GT(reached, 0);
}

TEST_F(RandomGlues, NoneAndForeignPositionsGoNowhere) {
  const map_topology t(*mLevels, mCutList, tessel::dirs8, mGlues, mCells);
  // After none come a column just past the 7 of level 0, a level that doesn't exist, and a
  // negative column.
  for (const position<map_pos>& from :
       {position<map_pos>(), position<map_pos>(map_pos(level_pos(7, 0, 0))),
        position<map_pos>(map_pos(level_pos(0, 0, 3))),
        position<map_pos>(map_pos(level_pos(-1, 2, 1)))}) {
    std::vector<position<map_pos>> walked;
    t.append_neighbours(from, walked);
    for (int d = 0; d < 8; ++d) {
      EXPECT_TRUE(t.neighbour(from, d).none);
      EXPECT_TRUE(walked[static_cast<std::size_t>(d)].none);
    }
  }
}

TEST_F(RandomGlues, FinderAgreesWithEveryChartShape) {
  const tessel::augmented_chart<level_pos, sym> oriented(mCells.get());
  const disguised_chart disguised(*mCells);
  // This grid does not start at 0: (-2, 1) has index 0 and (2, 3) has 4 + 2 * 5 = 14. The loops
  // below cover all of it and the cells around it.
  const tessel::bounded_grid offset_grid(-2, 3, 1, 4);
  const tessel::chart_finder<level_pos> levels(mCells.get());
  const tessel::chart_finder<level_pos> asked(&disguised);
  const tessel::chart_finder<map_pos> cells(&oriented);
  const tessel::chart_finder<vec> grid(&offset_grid);
  // Level 3 doesn't exist, and x and y run past every side of the largest level, so misses are
  // tested as well as hits.
  for (int level = 0; level < 4; ++level) {
    for (int y = -3; y < 8; ++y) {
      for (int x = -3; x < 9; ++x) {
        const level_pos p(x, y, static_cast<unsigned>(level));
        // The finder joins contains and index in one call, with -1 for a miss. Here contains has
        // to be asked first, since index fails its check for a missing level.
        const int want = mCells->contains(p) ? mCells->index(p) : -1;
        EXPECT_EQ(levels(p), want);
        EXPECT_EQ(asked(p), want);
        // The oriented chart must find the same number whatever the orientation, here a mirrored
        // one.
        EXPECT_EQ(cells(map_pos(p, sym(true, 3))), want);
        const vec v(x, y);
        EXPECT_EQ(grid(v), offset_grid.contains(v) ? offset_grid.index(v) : -1);
      }
    }
  }
  EXPECT_EQ(levels(level_pos()), -1);
}

}  // namespace
