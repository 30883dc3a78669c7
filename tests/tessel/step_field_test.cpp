#include "tessel/step_field.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tessel/paths.hpp"
#include "tests/tessel/turned_glue_fixture.hpp"

namespace {

using tessel::level_pos;
using tessel::map_pos;
using tessel::position;
using tessel::symN;
using tessel::unreached_distance;
using turned_glue::map_field;
using turned_glue::TurnedGlue;

using map_steps = tessel::step_field<map_pos, tessel::dirN<8>, map_pos>;

// However the flood is run on (a level covered first, or nothing, then reads in any order), the
// steps give at every cell the previous position and the distance of the whole flood.
TEST_F(TurnedGlue, StepsGiveTheWholeFloodsPreviousPositionsAndDistancesInAnyOrder) {
  struct flood_case {
    map_pos source;
    bool spreads = true;
  };
  const flood_case cases[] = {
      {map_pos(level_pos(0, 0, 0))},
      {map_pos(level_pos(4, 3, 1))},
      // Impassable: a source that holds its result and spreads nothing.
      {map_pos(level_pos(2, 0, 1)), false},
      // An orientation no walk reaches is no node: it spreads nothing either.
      {map_pos(level_pos(1, 1, 0), symN<8>(true, 3)), false},
  };
  std::vector<position<map_pos>> cells;
  mArea->for_each([&](position<map_pos> p) {
    cells.push_back(p);
    return true;
  });
  const int per_level = mArea->size() / 2;
  for (const flood_case& c : cases) {
    const position<map_pos> source(c.source);
    map_field whole(mSpace, mArea);
    whole.add_source(source);
    if (c.spreads) whole.propagate(unreached_distance, *mGraph);
    std::size_t reachable = 0;
    for (const position<map_pos>& p : cells) reachable += whole.mDistance[p] != unreached_distance;
    EXPECT_GE(reachable, 1u);
    // 0: no flood before the reads; 1: level 0 covered first; 2: a few cells of level 1 first.
    for (int start = 0; start < 3; ++start)
      for (unsigned order = 0; order < 4; ++order) {
        SCOPED_TRACE(testing::Message()
                     << "source " << c.source.cell().x << "," << c.source.cell().y << " on "
                     << c.source.level() << ", start " << start << ", order " << order);
        map_steps steps(mGraph, source);
        if (start == 1) steps.reach(0, per_level, static_cast<std::size_t>(per_level) - 1);
        if (start == 2) steps.reach(per_level, 2 * per_level, 3);
        EXPECT_LE(steps.mPrevious.reached(), reachable);
        std::vector<position<map_pos>> reads = cells;
        if (order == 1) std::reverse(reads.begin(), reads.end());
        if (order > 1) std::shuffle(reads.begin(), reads.end(), std::mt19937(order));
        for (const position<map_pos>& p : reads) {
          const position<map_pos> want = whole.mPrevious[p];
          const position<map_pos> got = steps.mPrevious[p];
          EXPECT_TRUE(want.none ? got.none : got == want)
              << p.cell().x << "," << p.cell().y << " on " << p.level();
          EXPECT_EQ(steps.distance(p), whole.mDistance[p]) << p.cell().x << "," << p.cell().y;
        }
        EXPECT_TRUE(steps.mPrevious.finished());
        EXPECT_EQ(steps.mPrevious.reached(), reachable);
      }
  }
}

// Covering a range stops the flood there: the rest is reached only when read.
TEST_F(TurnedGlue, StepsStopOnceTheWantedCellsOfARangeAreReached) {
  map_steps steps(mGraph, position<map_pos>(map_pos(level_pos(0, 0, 0))));
  EXPECT_EQ(steps.mPrevious.reached(), 1u);
  steps.reach(0, 5, 5);  // the top row of level 0
  const std::size_t after_row = steps.mPrevious.reached();
  EXPECT_GE(after_row, 5u);
  EXPECT_LT(after_row, 20u);
  EXPECT_FALSE(steps.mPrevious.finished());
  steps.reach(0, 5, 5);  // covered already: no further step
  EXPECT_EQ(steps.mPrevious.reached(), after_row);
  // Level 1's far corner lies across the glue and round the wall.
  EXPECT_NE(steps.distance(position<map_pos>(map_pos(level_pos(4, 0, 1)))), unreached_distance);
  EXPECT_GT(steps.mPrevious.reached(), after_row);
}

TEST_F(TurnedGlue, StepsRefuseACellOffTheChart) {
  const map_steps steps(mGraph, position<map_pos>(map_pos(level_pos(0, 0, 0))));
  for (const position<map_pos>& off :
       {position<map_pos>(), position<map_pos>(map_pos(level_pos(5, 0, 0))),
        position<map_pos>(map_pos(level_pos(0, 0, 2)))}) {
    EXPECT_THROW(steps.mPrevious[off], tessel::check_failure);
    EXPECT_THROW(steps.distance(off), tessel::check_failure);
  }
  // A source off the chart reaches nothing.
  const map_steps nowhere(mGraph, position<map_pos>(map_pos(level_pos(5, 0, 0))));
  EXPECT_EQ(nowhere.distance(position<map_pos>(map_pos(level_pos(0, 0, 0)))), unreached_distance);
  EXPECT_TRUE(nowhere.mPrevious.finished());
}

}  // namespace
