// Builds the tree of lines of sight by letting the pather walk each offset over a topology that
// only records the directions it is asked for, then lays the tree out depth first.
#include "game/rules/sight_lines.hpp"

#include <algorithm>
#include <array>

#include "game/rules/view_geometry.hpp"
#include "tessel/topology.hpp"

namespace quota {

namespace {

using tessel::dirN;
using tessel::map_pos;
using tessel::position;

// Stays in place and notes every direction a walk moves in.
class step_recorder final : public tessel::topology<map_pos, dirN<8>> {
 public:
  using tessel::topology<map_pos, dirN<8>>::for_each_neighbour;

  position<map_pos> neighbour(position<map_pos> p, dirN<8> d) const override {
    mSteps.push_back(d);
    return p;
  }

  void for_each_neighbour(position<map_pos> p, visitor f) const override {
    for (dirN<8> d : tessel::dirs8) {
      if (!f(neighbour(p, d))) return;
    }
  }

  mutable std::vector<dirN<8>> mSteps;
};

// The tree as it grows: per node, the node each direction leads to (-1: none) and the index in
// mInRange of the cell whose line ends there (-1: none).
struct growing_node {
  std::array<int, 8> next{-1, -1, -1, -1, -1, -1, -1, -1};
  int end = -1;
};

// Appends the subtree of `from` (reached in `direction` at `depth`) in depth-first order.
void lay_out(const std::vector<growing_node>& tree, int from, int direction, int depth,
             std::vector<sight_lines::node>& out) {
  const std::size_t at = out.size();
  out.push_back({direction, depth, tree[static_cast<std::size_t>(from)].end, 0});
  for (int d = 0; d < 8; ++d) {
    const int child = tree[static_cast<std::size_t>(from)].next[static_cast<std::size_t>(d)];
    if (child >= 0) lay_out(tree, child, d, depth + 1, out);
  }
  out[at].after = static_cast<int>(out.size());
}

}  // namespace

sight_lines::sight_lines(const tessel::aligned_grid& grid, const tessel::range<tessel::vec>& cells,
                         int range, const tessel::bresenham_pather_8<map_pos>& pather) {
  std::vector<growing_node> tree(1);  // tree[0] is the centre, before any step
  step_recorder recorder;
  for (const tessel::vec cell : cells) {
    const tessel::vec offset = view_offset(grid, cell);
    const int distance = view_distance(grid, cell);
    if (distance > range) continue;
    mInRange.push_back(view_cell{cell, distance});
    if (offset.x == 0 && offset.y == 0) continue;
    recorder.mSteps.clear();
    pather.walk(recorder, position<map_pos>(map_pos()), offset.x, offset.y,
                [](const position<map_pos>&) { return true; });
    std::size_t at = 0;
    for (const dirN<8> d : recorder.mSteps) {
      const std::size_t slot = static_cast<std::size_t>(d.value);
      if (tree[at].next[slot] < 0) {
        tree[at].next[slot] = static_cast<int>(tree.size());
        tree.emplace_back();
      }
      at = static_cast<std::size_t>(tree[at].next[slot]);
    }
    tree[at].end = static_cast<int>(mInRange.size()) - 1;
    mDepth = std::max(mDepth, static_cast<int>(recorder.mSteps.size()));
  }
  for (int d = 0; d < 8; ++d) {
    if (tree[0].next[static_cast<std::size_t>(d)] >= 0)
      lay_out(tree, tree[0].next[static_cast<std::size_t>(d)], d, 1, mNodes);
  }
}

}  // namespace quota
