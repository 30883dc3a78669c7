// Builds the tree of lines of sight by letting the pather walk each offset over a topology that
// only records the directions it is asked for.
#include "game/rules/sight_lines.hpp"

#include "game/view/view_geometry.hpp"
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

constexpr std::array<int, 8> no_steps{-1, -1, -1, -1, -1, -1, -1, -1};

}  // namespace

sight_lines::sight_lines(const tessel::aligned_grid& grid, const tessel::range<tessel::vec>& cells,
                         int range, const tessel::bresenham_pather_8<map_pos>& pather) {
  mNodes.push_back(node{no_steps, position<tessel::vec>()});
  step_recorder recorder;
  for (const tessel::vec cell : cells) {
    const tessel::vec offset = view_offset(grid, cell);
    if (view_distance(grid, cell) > range || (offset.x == 0 && offset.y == 0)) continue;
    recorder.mSteps.clear();
    pather.walk(recorder, position<map_pos>(map_pos()), offset.x, offset.y,
                [](const position<map_pos>&) { return true; });
    int at = root;
    for (const dirN<8> d : recorder.mSteps) {
      const std::size_t slot = static_cast<std::size_t>(d.value);
      if (mNodes[static_cast<std::size_t>(at)].next[slot] < 0) {
        mNodes[static_cast<std::size_t>(at)].next[slot] = static_cast<int>(mNodes.size());
        mNodes.push_back(node{no_steps, position<tessel::vec>()});
      }
      at = mNodes[static_cast<std::size_t>(at)].next[slot];
    }
    mNodes[static_cast<std::size_t>(at)].end = position<tessel::vec>(cell);
  }
}

}  // namespace quota
