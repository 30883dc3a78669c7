/*
 * Runs a flood in two ways, with the functions passed to propagate and over a graph compiled
 * beforehand, and requires equal distance fields. In both ways the source is added first and
 * propagate then spreads from it up to the limit. The other tests cover which positions have a
 * node in the graph and that a field refuses a graph built on another topology.
 */
#include "tessel/flood_graph.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tessel/paths.hpp"
#include "tests/tessel/field_compare.hpp"
#include "tests/tessel/turned_glue_fixture.hpp"

namespace {

using field_compare::expect_same;

using tessel::dirN;
using tessel::level_pos;
using tessel::map_pos;
using tessel::position;
using tessel::symN;
using tessel::unreached_distance;
using tessel::vec;
using turned_glue::map_field;
using turned_glue::map_graph;
using turned_glue::TurnedGlue;

TEST_F(TurnedGlue, CompiledFloodEqualsTheGeneralOne) {
  struct flood_case {
    map_pos source;
    unsigned limit;
  };
  const flood_case cases[] = {
      {map_pos(level_pos(0, 0, 0)), unreached_distance},
      {map_pos(level_pos(4, 3, 1)), unreached_distance},
      {map_pos(level_pos(0, 0, 0)), 2},
      // Impassable: distance 0 there and nothing else.
      {map_pos(level_pos(2, 0, 1)), unreached_distance},
      // An orientation no walk from a listed cell reaches: the flood takes the general way.
      {map_pos(level_pos(1, 1, 0), symN<8>(true, 3)), unreached_distance},
  };
  for (const flood_case& c : cases) {
    // Both fields are new for each case, so no distance from an earlier source can hide a
    // difference.
    map_field general(mSpace, mArea);
    map_field compiled(mSpace, mArea);
    general.add_source(position<map_pos>(c.source));
    general.propagate(c.limit, open_cell, same, same);
    compiled.add_source(position<map_pos>(c.source));
    compiled.propagate(c.limit, *mGraph);
    SCOPED_TRACE(testing::Message() << "source " << c.source.cell().x << "," << c.source.cell().y
                                    << " on " << c.source.level() << ", limit " << c.limit);
    expect_same(general, compiled);
  }
}

TEST_F(TurnedGlue, NodesAreThePassableCellsAndTheTurnedOnesReached) {
  // Two levels of 5 by 4 cells less 3 make 37. The graph must have more nodes than that, because a
  // cell reached in another orientation is a node of its own.
  const int listed = 2 * 5 * 4 - 3;  // every cell but the wall
  EXPECT_GT(static_cast<int>(mGraph->size()), listed);
  EXPECT_GE(mGraph->node_of(position<map_pos>(map_pos(level_pos(0, 0, 0)))), 0);
  // A negative number stands for no node. An impassable cell and the none position both give one,
  // so the result must be tested before it serves as an index.
  EXPECT_LT(mGraph->node_of(position<map_pos>(map_pos(level_pos(2, 0, 1)))), 0);
  EXPECT_LT(mGraph->node_of(position<map_pos>()), 0);
}

TEST_F(TurnedGlue, AGraphOfAnotherTopologyIsRefused) {
  // This topology has the same levels and cells but no cuts or glues, and the graph uses the
  // field's own area. The topology is thus the one difference that can cause the refusal.
  tessel::map_topology other(*mLevels, {}, tessel::dirs8, {}, mCells);
  map_graph foreign(other, mArea, open_cell, same, same);
  map_field field(mSpace, mArea);
  field.add_source(position<map_pos>(map_pos(level_pos(0, 0, 0))));
  EXPECT_THROW(field.propagate(unreached_distance, foreign), tessel::check_failure);
}

}  // namespace
