#include "tessel/flood_graph.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tessel/paths.hpp"
#include "tests/tessel/field_compare.hpp"

namespace {

using field_compare::expect_same;

using tessel::dirN;
using tessel::level_pos;
using tessel::map_pos;
using tessel::position;
using tessel::symN;
using tessel::unreached_distance;
using tessel::vec;

using map_field = tessel::distance_field<map_pos, dirN<8>, map_pos>;
using map_graph = tessel::flood_graph<map_pos, dirN<8>, map_pos>;

// Two 5 x 4 levels glued at (4, 1) of level 0 and (0, 2) of level 1 with a quarter turn, so that
// a flood across the glue reaches cells in an orientation the chart does not list; a wall runs
// down column 2 of level 1 except its last row.
class TurnedGlue : public ::testing::Test {
 protected:
  TurnedGlue() {
    std::vector<const tessel::topology<vec, dirN<8>>*> parts{&mRect, &mRect};
    std::vector<const tessel::chart<vec>*> grids{&mGrid, &mGrid};
    mLevels = std::make_unique<tessel::union_topology<vec, dirN<8>>>(parts);
    mCells = std::make_shared<tessel::union_chart<vec>>(grids);
    mArea = std::make_shared<tessel::augmented_chart<level_pos, symN<8>>>(mCells.get());
    const std::vector<tessel::map_topology::glue> glues{
        {level_pos(4, 1, 0), map_pos(level_pos(0, 2, 1), symN<8>(false, 2))}};
    mSpace = std::make_shared<tessel::map_topology>(
        *mLevels, std::vector<tessel::map_topology::cut>{}, tessel::dirs8, glues, mCells);
    mGraph = std::make_unique<map_graph>(*mSpace, mArea, open_cell, same, same);
  }

  static bool open_cell(const position<map_pos>& p) {
    return p.level() != 1 || p.cell().x != 2 || p.cell().y == 3;
  }
  static map_pos same(const map_pos& p) { return p; }

  tessel::rectangle_topology<8> mRect{tessel::square8, 0, 5, 0, 4};
  tessel::aligned_grid mGrid{5, 4};
  std::unique_ptr<tessel::union_topology<vec, dirN<8>>> mLevels;
  std::shared_ptr<tessel::union_chart<vec>> mCells;
  std::shared_ptr<tessel::augmented_chart<level_pos, symN<8>>> mArea;
  std::shared_ptr<tessel::map_topology> mSpace;
  std::unique_ptr<map_graph> mGraph;
};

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
  const int listed = 2 * 5 * 4 - 3;  // every cell but the wall
  EXPECT_GT(static_cast<int>(mGraph->size()), listed);
  EXPECT_GE(mGraph->node_of(position<map_pos>(map_pos(level_pos(0, 0, 0)))), 0);
  EXPECT_LT(mGraph->node_of(position<map_pos>(map_pos(level_pos(2, 0, 1)))), 0);
  EXPECT_LT(mGraph->node_of(position<map_pos>()), 0);
}

TEST_F(TurnedGlue, AGraphOfAnotherTopologyIsRefused) {
  tessel::map_topology other(*mLevels, {}, tessel::dirs8, {}, mCells);
  map_graph foreign(other, mArea, open_cell, same, same);
  map_field field(mSpace, mArea);
  field.add_source(position<map_pos>(map_pos(level_pos(0, 0, 0))));
  EXPECT_THROW(field.propagate(unreached_distance, foreign), tessel::check_failure);
}

}  // namespace
