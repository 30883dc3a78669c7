// tessel/paths.hpp — breadth-first distance fields and straight-line walks over any topology,
// so that both follow cuts, glues and orientation changes exactly as movement does.
//
// Contract:
// - distance_field: reset(), add_source() one or more times, then propagate(). Results live in
//   mDistance (unreached_distance when unreached) and mPrevious (none for sources and
//   unreached positions), both indexed by the positions of mArea; only the field's own
//   operations write them, so reset clears just what they wrote. Positions outside mArea are
//   skipped silently; propagate always empties the queue, and once a flood of the same reach
//   has run, it allocates nothing. propagate(max_distance, graph) gives exactly the results of
//   propagate with the graph's own callbacks, reading the walks the graph compiled.
// - bresenham_pather::walk hands every position of the line after the start to visit, and
//   stops as soon as visit returns false. Callbacks must be callable; an empty std::function
//   throws std::bad_function_call when called.
#pragma once

#include <climits>
#include <cstdlib>
#include <deque>
#include <memory>
#include <vector>

#include "tessel/chart.hpp"
#include "tessel/directions.hpp"
#include "tessel/flood_graph.hpp"
#include "tessel/neighbour_walk.hpp"
#include "tessel/topology.hpp"

namespace tessel {

// Steps from the nearest source of a flood, all bits set while unreached.
inline constexpr unsigned unreached_distance = UINT_MAX;

// P: the topology's positions; K: the positions under which results are stored.
template <class P, class D, class K>
class distance_field {
 public:
  distance_field(std::shared_ptr<const topology<P, D>> steps, std::shared_ptr<const chart<K>> area)
      : mSteps(std::move(steps)), mArea(std::move(area)),
        mDistance(mArea.get(), unreached_distance), mPrevious(mArea.get()) {}

  // Clears the slots that add_source and propagate wrote since the last reset; those are the
  // only writers of the results.
  void reset() {
    for (const int i : mWritten) {
      mDistance.mValues[static_cast<std::size_t>(i)] = unreached_distance;
      mPrevious.mValues[static_cast<std::size_t>(i)] = position<K>();
    }
    mWritten.clear();
  }

  void add_source(position<K> p) {
    if (p.none || !mArea->contains(p)) return;
    mQueue.push_back(p);
    const int i = mArea->index(p);
    mDistance.by_index(i) = 0;
    mWritten.push_back(i);
  }

  // Breadth-first flood: passable(position<K>) -> bool, expand(K) -> P (whose neighbours are
  // explored), key(P) -> K (where a neighbour's result is stored). Positions up to
  // max_distance + 1 steps from a source receive results. passable must give the same answer
  // for a position every time: each reached position is asked once, when it is reached.
  template <class Passable, class Expand, class Key>
  void propagate(unsigned max_distance, Passable&& passable, Expand&& expand, Key&& key) {
    with_neighbour_walk(*mSteps, mNeighbours, [&](const auto& walk) {
      flood(walk, max_distance, passable, expand, key);
    });
  }

  // The same flood with the graph's callbacks, walking the graph's compiled steps; the graph
  // must have been built over this field's topology and chart. A passable source that is no
  // node of the graph makes the flood take the general way.
  void propagate(unsigned max_distance, const flood_graph<P, D, K>& graph) {
    TESSEL_CHECK(&graph.steps() == mSteps.get() && &graph.area() == mArea.get());
    // The sources as nodes; impassable ones spread nothing and are dropped.
    mNodeQueue.clear();
    for (const position<K>& p : mQueue) {
      const int node = graph.node_of(p);
      if (node >= 0) {
        mNodeQueue.push_back(node);
      } else if (!p.none && mArea->contains(p) && graph.passable()(p)) {
        return propagate(max_distance, graph.passable(), graph.expand(), graph.key());
      }
    }
    mQueue.clear();
    flood_compiled(graph, max_distance);
  }

  std::shared_ptr<const topology<P, D>> mSteps;
  std::shared_ptr<const chart<K>> mArea;
  container<K, unsigned> mDistance;
  container<K, position<K>> mPrevious;
  std::deque<position<K>> mQueue;

 private:
  struct waiting {
    K value;
    int slot;
  };

  // The breadth-first flood over a walk that hands each neighbour of a position to a callback.
  template <class Walk, class Passable, class Expand, class Key>
  void flood(const Walk& walk, unsigned max_distance, Passable& passable, Expand& expand,
             Key& key) {
    // Locals, so that the stores of the flood cannot make the compiler reload them.
    const chart_finder<K>& find = mFind;
    unsigned* const distance = mDistance.mValues.data();
    position<K>* const previous = mPrevious.mValues.data();
    const int slots = static_cast<int>(mDistance.mValues.size());
    // The flood's queue carries each position's slot, so no position is looked up twice. Every
    // slot enters it at most once after the sources, so it is never compacted.
    std::vector<waiting>& queue = mFlood;
    std::vector<int>& written = mWritten;
    queue.clear();
    for (const position<K>& p : mQueue) {
      const int slot = p.none ? -1 : checked(find(p.value()), slots);
      if (slot >= 0 && passable(p)) queue.push_back({p.value(), slot});
    }
    mQueue.clear();
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const waiting w = queue[head];
      const unsigned d = distance[w.slot];
      // No neighbour of a position past the limit is updated, so its neighbours need no visit.
      if (d > max_distance) continue;
      walk.each_neighbour(position<P>(expand(w.value)), [&](const position<P>& n) {
        const K s = key(n.value());
        const int i = checked(find(s), slots);
        // Reached at least as near already: passable need not be asked.
        if (i < 0 || d + 1 >= distance[i] || !passable(position<K>(s))) return;
        distance[i] = d + 1;
        previous[i] = w.value;
        written.push_back(i);
        queue.push_back({s, i});
      });
    }
  }

  // The flood over compiled steps: the general flood's visits in the same order, with every
  // neighbour already known to be in the area and passable. mNodeQueue holds the sources' nodes.
  void flood_compiled(const flood_graph<P, D, K>& graph, unsigned max_distance) {
    unsigned* const distance = mDistance.mValues.data();
    position<K>* const previous = mPrevious.mValues.data();
    std::vector<int>& queue = mNodeQueue;
    std::vector<int>& written = mWritten;
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const int w = queue[head];
      const unsigned d = distance[graph.slot(w)];
      if (d > max_distance) continue;
      const position<K>& from = graph.value(w);
      for (auto e = graph.edges_begin(w), end = graph.edges_end(w); e != end; ++e) {
        if (d + 1 >= distance[e->slot]) continue;
        distance[e->slot] = d + 1;
        previous[e->slot] = from;
        written.push_back(e->slot);
        queue.push_back(e->node);
      }
    }
  }

  // A chart index, or -1; a chart that numbers past its size stops the flood.
  static int checked(int i, int slots) {
    TESSEL_CHECK(i < slots);
    return i;
  }

  chart_finder<K> mFind{mArea.get()};
  // The slots written since the last reset, the flood's queue and the neighbours of the
  // position being expanded; their capacity is kept between floods.
  std::vector<int> mWritten;
  std::vector<waiting> mFlood;
  std::vector<int> mNodeQueue;  // the compiled flood's queue, of graph nodes
  std::vector<position<P>> mNeighbours;
};

// Splits an offset into unit steps (integer Bresenham, all octants) and walks them.
template <class P, class D>
class bresenham_pather {
 public:
  // The direction of the unit step (dx, dy).
  virtual D direction(int dx, int dy) const = 0;

  // Hands each position after start, up to and including the end, to visit; false as soon as
  // visit returns false, true once the end is reached.
  template <class Visit>
  bool walk(const topology<P, D>& t, position<P> start, int dx, int dy, Visit&& visit) const {
    const int adx = std::abs(dx);
    const int ndy = -std::abs(dy);
    const int sx = dx > 0 ? 1 : -1;
    const int sy = dy > 0 ? 1 : -1;
    int e = 2 * (adx + ndy);
    int x = 0;
    int y = 0;
    position<P> cur = start;
    for (;;) {
      const int e0 = e;
      int step_x = 0;
      int step_y = 0;
      if (e0 >= ndy) {
        if (x == dx) return true;
        x += sx;
        e += 2 * ndy;
        step_x = sx;
      }
      if (e0 <= adx) {
        if (y == dy) return true;
        y += sy;
        e += 2 * adx;
        step_y = sy;
      }
      cur = t.neighbour(cur, direction(step_x, step_y));
      if (!visit(cur)) return false;
    }
  }

 protected:
  ~bresenham_pather() = default;
};

template <class P>
class bresenham_pather_8 : public bresenham_pather<P, dirN<8>> {
 public:
  // The direction whose deltas8 step is (dx, dy); 7 for anything that is no unit step.
  dirN<8> direction(int dx, int dy) const override {
    static constexpr int table[3][3] = {{7, 0, 1}, {6, 7, 2}, {5, 4, 3}};
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return dirN<8>(7);
    return dirN<8>(table[dy + 1][dx + 1]);
  }
};

}  // namespace tessel
