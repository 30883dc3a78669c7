/*
 * Joins the walk graph's nodes into groups with a union-find, then tallies the entered cells by
 * group and level. The constructor does all of this once, so a query is only a lookup plus a
 * correction for its source.
 */
#include "quota/dungeon/level_reach.hpp"

#include <numeric>

namespace quota {

level_reach::level_reach(const walk_graph& graph, int cells_per_level)
    : mCellsPerLevel(cells_per_level) {
  const std::size_t cells = static_cast<std::size_t>(graph.area().size());
  // The groups are those of a union-find over the nodes, each walk joining its two ends.
  std::vector<int> parent(graph.size());
  std::iota(parent.begin(), parent.end(), 0);
  const auto root = [&](int node) {
    while (parent[static_cast<std::size_t>(node)] != node) {
      int& up = parent[static_cast<std::size_t>(node)];
      // Pointing the node at its grandparent shortens the path for later searches; a root's
      // grandparent is itself.
      up = parent[static_cast<std::size_t>(up)];
      node = up;
    }
    return node;
  };
  mSteppedOnto.assign(cells, false);
  for (int node = 0; node < static_cast<int>(graph.size()); ++node)
    for (auto e = graph.edges_begin(node), end = graph.edges_end(node); e != end; ++e) {
      parent[static_cast<std::size_t>(root(e->node))] = root(node);
      mSteppedOnto[static_cast<std::size_t>(e->slot)] = true;
    }
  mGroupOfCell.assign(cells, -1);
  for (std::size_t cell = 0; cell < cells; ++cell) {
    const int node = graph.first_node(static_cast<int>(cell));
    if (node < 0) continue;
    // Roots are final only now that every walk has been joined; an earlier one could since have
    // gained a parent.
    mGroupOfCell[cell] = root(node);
    if (mSteppedOnto[cell])
      ++mCounts[{mGroupOfCell[cell],
                 static_cast<unsigned>(cell / static_cast<std::size_t>(mCellsPerLevel))}];
  }
}

std::size_t level_reach::cells(int source, unsigned level) const {
  if (source < 0 || static_cast<std::size_t>(source) >= mGroupOfCell.size()) return 0;
  const std::size_t at = static_cast<std::size_t>(source);
  // The source holds its result whether or not any walk steps onto it.
  const std::size_t itself =
      !mSteppedOnto[at] && static_cast<unsigned>(source / mCellsPerLevel) == level ? 1 : 0;
  if (mGroupOfCell[at] < 0) return itself;
  const auto counted = mCounts.find({mGroupOfCell[at], level});
  // An entered source is already in its group's count, so it adds nothing here. With 100 cells per
  // level, source 250, if never entered, adds 1 for level 2 only.
  return itself + (counted == mCounts.end() ? 0 : counted->second);
}

}  // namespace quota
