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
// Where many lines go on from an open cell, trace first asks line.open_box(low, high): whether
// every cell at an offset from low to high (both included, in the view's frame, deltas8's
// steps) from the line's cell is open and moved between by those plain translations; false is
// always a safe answer. When it is true the lines of that subtree are not walked: for each of
// their cells, line.shift(from, offset) makes line the line `from` moved by the offset, and
// seen gets that line, as if it had been walked there.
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

  // What a node's subtree covers, for handing it out without walking it; kept apart from the
  // nodes, which every walk reads.
  struct subtree {
    tessel::vec offset;  // of the node from the centre
    tessel::vec low;     // the least coordinates of the subtree's offsets from the node's
    tessel::vec high;    // the greatest; the node's own (0, 0) lies between
    int first_end;       // the subtree's ends are mEnds[first_end, last_end), in the tree's order
    int last_end;
  };

  // A node where a line ends: its cell in mInRange and its offset from the centre.
  struct end_cell {
    std::size_t cell;
    tessel::vec offset;
  };

  enum class reach { blocked, last, open };

  // A subtree of fewer nodes is walked: the box test would cost about as much.
  static constexpr int BOX_MIN_NODES = 8;

  template <class Line, class Seen>
  void trace(const Line& start, Seen&& seen) const {
    // walks[k]: the line after its k-th step, for the node being visited and its ancestors.
    std::vector<Line> walks(static_cast<std::size_t>(mDepth) + 1, start);
    Line shifted = start;
    for (std::size_t i = 0; i < mNodes.size();) {
      const node& here = mNodes[i];
      Line& walk = walks[static_cast<std::size_t>(here.depth)];
      const reach reached = walk.follow(walks[static_cast<std::size_t>(here.depth - 1)],
                                        tessel::dirN<8>(here.direction));
      if (reached == reach::open && here.after - static_cast<int>(i) >= BOX_MIN_NODES) {
        const subtree& below = mSubtrees[i];
        if (walk.open_box(below.low, below.high)) {
          for (int e = below.first_end; e < below.last_end; ++e) {
            const end_cell& end = mEnds[static_cast<std::size_t>(e)];
            shifted.shift(walk, tessel::vec(end.offset.x - below.offset.x,
                                            end.offset.y - below.offset.y));
            seen(end.cell, static_cast<const Line&>(shifted));
          }
          i = static_cast<std::size_t>(here.after);
          continue;
        }
      }
      if (reached != reach::blocked && here.end >= 0)
        seen(static_cast<std::size_t>(here.end), static_cast<const Line&>(walk));
      i = reached == reach::open ? i + 1 : static_cast<std::size_t>(here.after);
    }
  }

  std::vector<view_cell> mInRange;
  std::vector<node> mNodes;
  std::vector<subtree> mSubtrees;  // per node
  std::vector<end_cell> mEnds;
  int mDepth = 0;  // the most steps of any line
};

}  // namespace quota
