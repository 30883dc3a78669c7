// quota/rules/sight_lines.hpp — the lines of sight from the centre of the view to every view cell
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
// always a safe answer. Where it is true for the cells of a subtree's first steps (or of all of
// it), those steps are not walked: line.shift(from, offset) makes line the line `from` moved
// by the offset, and the lines go on from there (seen gets such a line as if it had been
// walked there).
// seen(i, line) is called once for every cell mInRange[i] whose line reached its last cell, with
// the line after its last step; the order of these calls is the tree's choice, not the view's.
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

  // What a node's subtree covers, for handing its first steps out without walking them; kept
  // apart from the nodes, which every walk reads.
  struct subtree {
    tessel::vec offset;  // of the node from the centre
    int first_box;       // the subtree's boxes are mBoxes[first_box, last_box), reach growing
    int last_box;        // to the subtree's height
    int first_end;       // the subtree's ends are mEnds[first_end, last_end), the node's first
    int last_end;
  };

  // The cells of a subtree's nodes up to `reach` steps below its top (the top included), as
  // offsets from the top: the least and the greatest coordinates.
  struct box {
    tessel::vec low;
    tessel::vec high;
    int reach;
  };

  enum class reach { blocked, last, open };

  // A subtree of fewer nodes is walked: the box tests would cost about as much.
  static constexpr int BOX_MIN_NODES = 8;

  template <class Line, class Seen>
  void trace(const Line& start, Seen&& seen) const {
    // walks[k]: the line after its k-th step, for the node being visited and its ancestors.
    std::vector<Line> walks(static_cast<std::size_t>(mDepth) + 1, start);
    Line shifted = start;
    walk_range(0, static_cast<int>(mNodes.size()), walks, shifted, seen);
  }

  std::vector<view_cell> mInRange;
  std::size_t mCentre = NO_CENTRE;                           // the centre's index in mInRange
  static constexpr std::size_t NO_CENTRE = ~std::size_t{0};  // a view without its centre
  std::vector<node> mNodes;
  std::vector<subtree> mSubtrees;  // per node
  std::vector<box> mBoxes;
  std::vector<int> mEnds;  // the nodes where lines end, in the tree's order
  int mDepth = 0;          // the most steps of any line

 private:
  // Walks the sibling subtrees laid out in [first, last), whose parent's line is walked.
  template <class Line, class Seen>
  void walk_range(int first, int last, std::vector<Line>& walks, Line& shifted, Seen& seen) const {
    for (int i = first; i < last;) {
      const node& here = mNodes[static_cast<std::size_t>(i)];
      Line& walk = walks[static_cast<std::size_t>(here.depth)];
      const reach reached = walk.follow(walks[static_cast<std::size_t>(here.depth - 1)],
                                        tessel::dirN<8>(here.direction));
      if (reached != reach::blocked && here.end >= 0)
        seen(static_cast<std::size_t>(here.end), static_cast<const Line&>(walk));
      if (reached == reach::open && mSubtrees[static_cast<std::size_t>(i)].first_box !=
                                        mSubtrees[static_cast<std::size_t>(i)].last_box) {
        go_on(i, walks, shifted, seen);
        i = here.after;
      } else {
        i = reached == reach::open ? i + 1 : here.after;
      }
    }
  }

  // Goes on below node i, whose line is walked, open and seen to: by plain shifts as far as
  // the boxes allow, by steps elsewhere.
  template <class Line, class Seen>
  void go_on(int i, std::vector<Line>& walks, Line& shifted, Seen& seen) const {
    const node& here = mNodes[static_cast<std::size_t>(i)];
    const subtree& below = mSubtrees[static_cast<std::size_t>(i)];
    const Line& walk = walks[static_cast<std::size_t>(here.depth)];
    int open = below.first_box - 1;
    while (open + 1 < below.last_box &&
           walk.open_box(mBoxes[static_cast<std::size_t>(open + 1)].low,
                         mBoxes[static_cast<std::size_t>(open + 1)].high))
      ++open;
    if (open < below.first_box) return walk_range(i + 1, here.after, walks, shifted, seen);
    const auto shift = [&](Line& line, int node) {
      const tessel::vec to = mSubtrees[static_cast<std::size_t>(node)].offset;
      line.shift(walk, tessel::vec(to.x - below.offset.x, to.y - below.offset.y));
    };
    if (open == below.last_box - 1) {
      // The whole subtree is open: every line reaches its cell.
      for (int e = below.first_end + (here.end >= 0 ? 1 : 0); e < below.last_end; ++e) {
        const int end = mEnds[static_cast<std::size_t>(e)];
        shift(shifted, end);
        seen(static_cast<std::size_t>(mNodes[static_cast<std::size_t>(end)].end),
             static_cast<const Line&>(shifted));
      }
      return;
    }
    // Every line reaches its cells down to `deepest`: the ends above are seen, and the lines go
    // on from the nodes there.
    const int deepest = here.depth + mBoxes[static_cast<std::size_t>(open)].reach;
    Line& line = walks[static_cast<std::size_t>(deepest)];
    for (int m = i + 1; m < here.after;) {
      const node& there = mNodes[static_cast<std::size_t>(m)];
      if (there.depth < deepest) {
        if (there.end >= 0) {
          shift(shifted, m);
          seen(static_cast<std::size_t>(there.end), static_cast<const Line&>(shifted));
        }
        ++m;
        continue;
      }
      shift(line, m);
      if (there.end >= 0) seen(static_cast<std::size_t>(there.end), static_cast<const Line&>(line));
      if (there.after - m > 1) go_on(m, walks, shifted, seen);
      m = there.after;
    }
  }
};

}  // namespace quota
