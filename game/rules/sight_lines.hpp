// game/rules/sight_lines.hpp — the lines of sight from the centre of the view to every view cell
// within range, as one tree of their step directions, so that a field-of-view pass walks every
// shared beginning of lines once.
//
// Contract: mInRange lists the view cells within range, the centre included, in the view's
// order. A line's steps are those the given pather takes for the cell's offset. trace walks the
// tree depth first from copies of `start`: Line is copyable, and line.follow(from, direction)
// makes line the line `from` moved by one step and tells how far it reaches: `blocked` (the cell
// is not reached), `last` (the cell is reached, but no line goes on from it) or `open`. No line
// that begins with the steps of a blocked or last one is walked any further.
// seen(i, line) is called for every cell mInRange[i] whose line reached its last cell, with the
// line after its last step; the order of these calls is the tree's, not the view's.
// The centre itself has no line.
#pragma once

#include <cstddef>
#include <vector>

#include "tessel/chart.hpp"
#include "tessel/directions.hpp"
#include "tessel/paths.hpp"

namespace quota {

class sight_lines {
 public:
  sight_lines(const tessel::aligned_grid& grid, const tessel::range<tessel::vec>& cells, int range,
              const tessel::bresenham_pather_8<tessel::map_pos>& pather);

  // A view cell within range and its distance from the centre (0 only for the centre).
  struct view_cell {
    tessel::vec cell;
    int distance;
  };

  // One step of the tree, which is laid out depth first with every node's children in
  // direction order, so that a walk reads it front to back and skips a stopped line's subtree.
  struct node {
    int direction;  // of the step that leads here
    int depth;      // steps from the centre, 1 for the centre's children
    int end;        // the index in mInRange of the cell whose line ends here, or -1
    int after;      // the first node past this node's subtree
  };

  enum class reach { blocked, last, open };

  template <class Line, class Seen>
  void trace(const Line& start, Seen&& seen) const {
    // walks[k]: the line after its k-th step, for the node being visited and its ancestors.
    std::vector<Line> walks(static_cast<std::size_t>(mDepth) + 1, start);
    for (std::size_t i = 0; i < mNodes.size();) {
      const node& here = mNodes[i];
      Line& walk = walks[static_cast<std::size_t>(here.depth)];
      const reach reached = walk.follow(walks[static_cast<std::size_t>(here.depth - 1)],
                                        tessel::dirN<8>(here.direction));
      if (reached != reach::blocked && here.end >= 0)
        seen(static_cast<std::size_t>(here.end), walk);
      i = reached == reach::open ? i + 1 : static_cast<std::size_t>(here.after);
    }
  }

  std::vector<view_cell> mInRange;
  std::vector<node> mNodes;
  int mDepth = 0;  // the most steps of any line
};

}  // namespace quota
