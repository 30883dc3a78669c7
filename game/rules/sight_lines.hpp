// game/rules/sight_lines.hpp — the lines of sight from the centre of the view to every view cell
// within range, as one tree of their step directions, so that a field-of-view pass walks every
// shared beginning of lines once.
//
// Contract: a line's steps are those the given pather takes for the cell's offset. trace walks
// the tree depth first from a copy of `start`: Line is copyable and line.step(direction) moves
// it by one step and tells whether the walk goes on; a line that stops is not continued, and
// neither is any line that begins with the same steps. seen(cell, line) is called for every view
// cell whose whole line went on at every step, with the line after its last step; the order of
// these calls is the tree's, not the view's. The centre itself has no line.
#pragma once

#include <array>
#include <vector>

#include "tessel/chart.hpp"
#include "tessel/directions.hpp"
#include "tessel/paths.hpp"

namespace quota {

class sight_lines {
 public:
  sight_lines(const tessel::aligned_grid& grid, const tessel::range<tessel::vec>& cells, int range,
              const tessel::bresenham_pather_8<tessel::map_pos>& pather);

  template <class Line, class Seen>
  void trace(const Line& start, Seen&& seen) const {
    trace_from(root, start, seen);
  }

  // One step of the tree: where each next direction leads (-1: no line goes on that way) and
  // the view cell whose line ends here, if any.
  struct node {
    std::array<int, 8> next;
    tessel::position<tessel::vec> end;
  };

  std::vector<node> mNodes;  // mNodes[root] is the centre, before any step

 private:
  static constexpr int root = 0;

  template <class Line, class Seen>
  void trace_from(int at, const Line& line, Seen& seen) const {
    const node& here = mNodes[static_cast<std::size_t>(at)];
    for (int d = 0; d < 8; ++d) {
      const int child = here.next[static_cast<std::size_t>(d)];
      if (child < 0) continue;
      Line next = line;
      if (!next.step(tessel::dirN<8>(d))) continue;
      const node& reached = mNodes[static_cast<std::size_t>(child)];
      if (!reached.end.none) seen(reached.end.value(), next);
      trace_from(child, next, seen);
    }
  }
};

}  // namespace quota
