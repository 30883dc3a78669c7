/*
 * Checks that steps built from a flooded distance field answer like the field itself. Each case
 * floods a field, through the compiled graph or through the general propagate, keeps a copy,
 * builds the steps and then refills the original from another source. The steps are compared with
 * the copy on the whole chart, so any that still read the live field would differ. A second test
 * asks for positions off the chart.
 */
#include "tessel/step_field.hpp"

#include <gtest/gtest.h>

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

// The steps give, at every cell, the previous position and the distance of the field they were
// taken from, even after that field was refilled from elsewhere.
TEST_F(TurnedGlue, StepsGiveTheFieldsPreviousPositionsAndDistances) {
  struct flood_case {
    map_pos source;
    unsigned limit;
    // Chooses the propagate overload: true floods over mGraph, false passes the passability test
    // and the mappings directly.
    bool compiled;
    bool added_twice = false;
    bool own_graph = false;  // the steps read a graph of their own, equal but not the flood's
  };
  // The limit of 2 leaves cells unreached, for which the steps must report unreached_distance and
  // a none previous position.
  const flood_case cases[] = {
      {map_pos(level_pos(0, 0, 0)), unreached_distance, true},
      {map_pos(level_pos(4, 3, 1)), unreached_distance, true},
      {map_pos(level_pos(0, 0, 0)), 2, true},
      {map_pos(level_pos(3, 3, 1)), unreached_distance, false},
      // Impassable: a source that spreads nothing.
      {map_pos(level_pos(2, 0, 1)), unreached_distance, true},
      // An orientation no walk reaches: the flood takes the general way, through no node.
      {map_pos(level_pos(1, 1, 0), symN<8>(true, 3)), unreached_distance, true},
      {map_pos(level_pos(1, 1, 0), symN<8>(true, 3)), unreached_distance, true, true},
      {map_pos(level_pos(0, 0, 0)), unreached_distance, true, true},
      {map_pos(level_pos(4, 3, 1)), unreached_distance, true, false, true},
  };
  for (const flood_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "source " << c.source.cell().x << "," << c.source.cell().y
                                    << " on " << c.source.level() << ", limit " << c.limit);
    map_field field(mSpace, mArea);
    field.add_source(position<map_pos>(c.source));
    if (c.added_twice) field.add_source(position<map_pos>(c.source));
    if (c.compiled) {
      field.propagate(c.limit, *mGraph);
    } else {
      field.propagate(c.limit, open_cell, same, same);
    }
    // Copied before the reset below; this is the reference for the comparison.
    const map_field kept = field;
    // The separate graph is built from the same space, area and functions as the flood, but is a
    // different object.
    const map_steps steps(field, c.own_graph ? std::make_shared<const turned_glue::map_graph>(
                                                   *mSpace, mArea, open_cell, same, same)
                                             : mGraph);
    field.reset();
    field.add_source(position<map_pos>(map_pos(level_pos(4, 0, 1))));
    field.propagate(unreached_distance, *mGraph);

    int reached = 0;
    mArea->for_each([&](position<map_pos> p) {
      const position<map_pos> want = kept.mPrevious[p];
      const position<map_pos> got = steps.mPrevious[p];
      // Where the field has no previous position the steps must have none either; values are
      // compared only when there is one.
      EXPECT_TRUE(want.none ? got.none : got == want)
          << p.cell().x << "," << p.cell().y << " on " << p.level();
      EXPECT_EQ(steps.distance(p), kept.mDistance[p]) << p.cell().x << "," << p.cell().y;
      reached += kept.mDistance[p] != unreached_distance;
      return true;
    });
    // Guards against comparing two blank fields. Even an impassable source counts, since it has
    // distance 0 itself.
    EXPECT_GE(reached, 1);
  }
}

TEST_F(TurnedGlue, StepsRefuseACellOffTheChart) {
  map_field field(mSpace, mArea);
  field.add_source(position<map_pos>(map_pos(level_pos(0, 0, 0))));
  field.propagate(unreached_distance, *mGraph);
  const map_steps steps(field, mGraph);
  // No position at all, a column past the edge of level 0, and a level the chart does not have.
  for (const position<map_pos>& off :
       {position<map_pos>(), position<map_pos>(map_pos(level_pos(5, 0, 0))),
        position<map_pos>(map_pos(level_pos(0, 0, 2)))}) {
    // Both reads throw for such positions, so a caller cannot mistake them for unreached cells.
    EXPECT_THROW(steps.mPrevious[off], tessel::check_failure);
    EXPECT_THROW(steps.distance(off), tessel::check_failure);
  }
}

}  // namespace
