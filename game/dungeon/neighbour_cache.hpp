// game/dungeon/neighbour_cache.hpp — a memo of a topology's neighbour walks, for floods that
// expand the same cells over and over (the waypoint fields of a new map).
//
// Contract: answers exactly as the base topology does. The walks from the cells that `keep`
// accepts, in the identity orientation, are taken once at construction (in the base's order)
// and replayed; every other walk and every single move is asked of the base. The base and the
// chart must not change afterwards (topologies and charts never do); both are shared, so the
// memo keeps them alive.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "tessel/chart.hpp"
#include "tessel/directions.hpp"
#include "tessel/topology.hpp"

namespace quota {

class neighbour_cache final : public tessel::topology<tessel::map_pos, tessel::dirN<8>> {
 public:
  using map_pos = tessel::map_pos;
  using base_type = tessel::topology<map_pos, tessel::dirN<8>>;
  using visitor = base_type::visitor;
  using base_type::for_each_neighbour;

  neighbour_cache(std::shared_ptr<const base_type> base,
                  std::shared_ptr<const tessel::chart<map_pos>> cells,
                  const std::function<bool(const map_pos&)>& keep);

  void for_each_neighbour(tessel::position<map_pos> p, visitor f) const override;
  tessel::position<map_pos> neighbour(tessel::position<map_pos> p,
                                      tessel::dirN<8> d) const override;
  void append_neighbours(tessel::position<map_pos> p,
                         std::vector<tessel::position<map_pos>>& out) const override;

 private:
  // The chart index of p when p's walk was remembered, else -1.
  int slot_of(const tessel::position<map_pos>& p) const;

  std::shared_ptr<const base_type> mBase;
  std::shared_ptr<const tessel::chart<map_pos>> mCells;
  std::vector<int> mFirst;  // per chart index: start in mNeighbours, or -1
  std::vector<int> mCount;  // per chart index: number of remembered neighbours
  std::vector<tessel::position<map_pos>> mNeighbours;
  tessel::chart_finder<map_pos> mFind;  // mCells' numbering, by arithmetic where it can be
};

}  // namespace quota
