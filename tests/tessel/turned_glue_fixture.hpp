// Shared by the flood tests: two small levels glued with a quarter turn, and a wall.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tessel/flood_graph.hpp"
#include "tessel/glue_topology.hpp"
#include "tessel/paths.hpp"

namespace turned_glue {

using tessel::dirN;
using tessel::level_pos;
using tessel::map_pos;
using tessel::position;
using tessel::symN;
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
    mGraph = std::make_shared<const map_graph>(*mSpace, mArea, open_cell, same, same);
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
  std::shared_ptr<const map_graph> mGraph;  // shared, as the map shares its walk graph
};

}  // namespace turned_glue
