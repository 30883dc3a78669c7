// Builds the tree of lines of sight by letting the pather walk each offset over a topology that
// only records the directions it is asked for, then lays the tree out depth first with the boxes
// that each large subtree's first steps cover and the ends of every subtree.
#include "quota/rules/sight_lines.hpp"

#include <algorithm>
#include <array>

#include "quota/rules/view_geometry.hpp"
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

// Appends the subtree of `from` (reached in `direction` at `depth`, at `offset` from the centre)
// in depth-first order.
void lay_out(const std::vector<growing_node>& tree, int from, int direction, int depth,
             tessel::vec offset, sight_lines& lines) {
  const std::size_t at = lines.mNodes.size();
  const int end = tree[static_cast<std::size_t>(from)].end;
  lines.mNodes.push_back({direction, depth, end, 0});
  const int first_end = static_cast<int>(lines.mEnds.size());
  lines.mSubtrees.push_back({offset, 0, 0, first_end, first_end});
  if (end >= 0) lines.mEnds.push_back(static_cast<int>(at));
  for (int d = 0; d < 8; ++d) {
    const int child = tree[static_cast<std::size_t>(from)].next[static_cast<std::size_t>(d)];
    if (child >= 0)
      lay_out(tree, child, d, depth + 1, offset + tessel::deltas8.delta(dirN<8>(d)), lines);
  }
  lines.mNodes[at].after = static_cast<int>(lines.mNodes.size());
  lines.mSubtrees[at].last_end = static_cast<int>(lines.mEnds.size());
}

// Grows the box to take in the cells from low to high.
void take_in(sight_lines::box& b, tessel::vec low, tessel::vec high) {
  b.low = tessel::vec(std::min(b.low.x, low.x), std::min(b.low.y, low.y));
  b.high = tessel::vec(std::max(b.high.x, high.x), std::max(b.high.y, high.y));
}

// The boxes of node i's subtree, for reaches 1, 2, 4 … below the subtree's height and the
// height itself.
void add_boxes(int i, sight_lines& lines) {
  const sight_lines::node& top = lines.mNodes[static_cast<std::size_t>(i)];
  const tessel::vec origin = lines.mSubtrees[static_cast<std::size_t>(i)].offset;
  std::vector<sight_lines::box> by_step;  // [k]: the cells k steps below the top
  for (int m = i; m < top.after; ++m) {
    const int below_top = lines.mNodes[static_cast<std::size_t>(m)].depth - top.depth;
    const std::size_t step = static_cast<std::size_t>(below_top);
    const tessel::vec at = lines.mSubtrees[static_cast<std::size_t>(m)].offset;
    const tessel::vec cell(at.x - origin.x, at.y - origin.y);
    if (step >= by_step.size()) by_step.resize(step + 1, {cell, cell, static_cast<int>(step)});
    take_in(by_step[step], cell, cell);
  }
  const int height = static_cast<int>(by_step.size()) - 1;
  sight_lines::subtree& below = lines.mSubtrees[static_cast<std::size_t>(i)];
  below.first_box = static_cast<int>(lines.mBoxes.size());
  sight_lines::box reached = by_step[0];
  int next = 1;
  for (int step = 1; step <= height; ++step) {
    const sight_lines::box& b = by_step[static_cast<std::size_t>(step)];
    take_in(reached, b.low, b.high);
    reached.reach = step;
    if (step == next || step == height) {
      lines.mBoxes.push_back(reached);
      next *= 2;
    }
  }
  below.last_box = static_cast<int>(lines.mBoxes.size());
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
    if (offset.x == 0 && offset.y == 0) {
      mCentre = mInRange.size() - 1;
      continue;
    }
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
      lay_out(tree, tree[0].next[static_cast<std::size_t>(d)], d, 1,
              tessel::deltas8.delta(dirN<8>(d)), *this);
  }
  for (std::size_t i = 0; i < mNodes.size(); ++i)
    if (mNodes[i].after - static_cast<int>(i) >= BOX_MIN_NODES)
      add_boxes(static_cast<int>(i), *this);
}

}  // namespace quota
