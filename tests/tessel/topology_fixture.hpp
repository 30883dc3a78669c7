// Shared by the topology tests: two 16 x 8 levels side by side, the direction names and a
// neighbour walk collected into a list.
#pragma once

#include <memory>
#include <vector>

#include "tessel/glue_topology.hpp"
#include "tessel/topology.hpp"

namespace topology_fixture {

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

// The indices run clockwise from north with y growing downwards, so southeast (3) is the step (1,
// 1). Index 4, straight south, has no name here.
inline constexpr int north = 0, northeast = 1, east = 2, southeast = 3, southwest = 5, west = 6,
                     northwest = 7;

template <class P, class D>
std::vector<position<P>> neighbours_of(const tessel::topology<P, D>& t, position<P> p) {
  // Neighbours that are none are collected too, so the index in the list is the direction:
  // seen[east] is the step east.
  std::vector<position<P>> seen;
  t.for_each_neighbour(p, [&](position<P> q) { seen.push_back(q); });
  return seen;
}

class TwoLevels : public ::testing::Test {
 protected:
  rectangle_topology<8> mLevel0{tessel::square8, 0, 16, 0, 8};
  rectangle_topology<8> mLevel1{tessel::square8, 0, 16, 0, 8};
  // Members are built in declaration order and destroyed in reverse, so both levels exist before
  // the union gets their addresses, and they outlive it. Their place in the list is the level
  // number.
  tessel::union_topology<vec, dir> mLevels{{&mLevel0, &mLevel1}};
  aligned_grid mGrid0{16, 8};
  aligned_grid mGrid1{16, 8};
  std::shared_ptr<union_chart<vec>> mCells =
      std::make_shared<union_chart<vec>>(std::vector<const tessel::chart<vec>*>{&mGrid0, &mGrid1});
};

}  // namespace topology_fixture
