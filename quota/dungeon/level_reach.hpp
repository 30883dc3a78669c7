// quota/dungeon/level_reach.hpp — how many cells of each level a flood over the map's walk graph
// reaches from a given cell, counted once for the whole map, so that a waypoint's flood can stop
// as soon as its own level is covered.
//
// Contract:
// - Built from the walk graph and the chart's numbering of levels (each level's cells are the
//   `cells_per_level` chart indices from level × cells_per_level on).
// - cells(source, level) counts the cells of the level that hold a result after a whole flood
//   from the cell with chart index `source`: the source itself and every cell some walk steps
//   onto, in the source's group of cells joined by walks in either direction. Where every walk
//   can be walked back, as between the generator's levels, that is exactly the flood's reach; a
//   one-way walk can only make the count larger, so a flood that stops on it never stops early.
#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "tessel/directions.hpp"
#include "tessel/flood_graph.hpp"

namespace quota {

class level_reach {
 public:
  using walk_graph = tessel::flood_graph<tessel::map_pos, tessel::dirN<8>, tessel::map_pos>;

  level_reach(const walk_graph& graph, int cells_per_level);

  // 0 for a source that is no chart index (the outside position's -1).
  std::size_t cells(int source, unsigned level) const;

 private:
  int mCellsPerLevel;
  std::vector<int> mGroupOfCell;   // per chart index: its group, -1 for a cell without a node
  std::vector<bool> mSteppedOnto;  // per chart index: whether some walk steps onto it
  // By group and level: the cells some walk steps onto.
  std::map<std::pair<int, unsigned>, std::size_t> mCounts;
};

}  // namespace quota
