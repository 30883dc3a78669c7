// tessel/paths.hpp — breadth-first distance fields and straight-line walks over any topology,
// so that both follow cuts, glues and orientation changes exactly as movement does.
//
// Contract:
// - distance_field: reset(), add_source() one or more times, then propagate(). Results live in
//   mDistance (unreached_distance when unreached) and mPrevious (none for sources and
//   unreached positions), both indexed by the positions of mArea. Positions outside mArea are
//   skipped silently; propagate always empties the queue and allocates nothing but queue
//   blocks.
// - bresenham_pather::walk hands every position of the line after the start to visit, and
//   stops as soon as visit returns false. Callbacks must be callable; an empty std::function
//   throws std::bad_function_call when called.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <deque>
#include <memory>
#include <vector>

#include "tessel/chart.hpp"
#include "tessel/directions.hpp"
#include "tessel/topology.hpp"

namespace tessel {

// Steps from the nearest source of a flood, all bits set while unreached.
inline constexpr unsigned unreached_distance = UINT_MAX;

// P: the topology's positions; K: the positions under which results are stored.
template <class P, class D, class K>
class distance_field {
 public:
  distance_field(std::shared_ptr<const topology<P, D>> steps, std::shared_ptr<const chart<K>> area)
      : mSteps(std::move(steps)), mArea(std::move(area)), mDistance(mArea.get()),
        mPrevious(mArea.get()) {
    reset();
  }

  void reset() {
    std::fill(mDistance.mValues.begin(), mDistance.mValues.end(), unreached_distance);
    std::fill(mPrevious.mValues.begin(), mPrevious.mValues.end(), position<K>());
  }

  void add_source(position<K> p) {
    if (p.none || !mArea->contains(p)) return;
    mQueue.push_back(p);
    mDistance.by_index(mArea->index(p)) = 0;
  }

  // Breadth-first flood: passable(position<K>) -> bool, expand(K) -> P (whose neighbours are
  // explored), key(P) -> K (where a neighbour's result is stored). Positions up to
  // max_distance + 1 steps from a source receive results.
  template <class Passable, class Expand, class Key>
  void propagate(unsigned max_distance, Passable&& passable, Expand&& expand, Key&& key) {
    // Locals, so that the stores of the flood cannot make the compiler reload them.
    const topology<P, D>& steps = *mSteps;
    const chart_finder<K>& find = mFind;
    unsigned* const distance = mDistance.mValues.data();
    position<K>* const previous = mPrevious.mValues.data();
    // The waiting positions move to a flat queue that carries each one's slot (-1 outside
    // mArea), so no position is looked up in the chart twice.
    const int slots = static_cast<int>(mDistance.mValues.size());
    mFlood.clear();
    for (const position<K>& p : mQueue) {
      mFlood.push_back({p, p.none ? -1 : checked(find(p.value()), slots)});
    }
    mQueue.clear();
    std::size_t head = 0;
    while (head < mFlood.size()) {
      // Drop the expanded front now and then, so the queue holds about one frontier.
      if (head >= compact_after && 2 * head >= mFlood.size()) {
        mFlood.erase(mFlood.begin(), mFlood.begin() + static_cast<std::ptrdiff_t>(head));
        head = 0;
      }
      const waiting w = mFlood[head++];
      if (w.slot < 0 || !passable(w.p)) continue;
      const unsigned d = distance[w.slot];
      // No neighbour of a position past the limit is updated, so its neighbours need no visit.
      if (d > max_distance) continue;
      mNeighbours.clear();
      steps.append_neighbours(position<P>(expand(w.p.value())), mNeighbours);
      for (const position<P>& n : mNeighbours) {
        const position<K> s(key(n.value()));
        const int i = checked(find(s.value()), slots);
        // Reached at least as near already: passable need not be asked.
        if (i < 0 || d + 1 >= distance[i] || !passable(s)) continue;
        distance[i] = d + 1;
        previous[i] = w.p;
        mFlood.push_back({s, i});
      }
    }
    mFlood.clear();
  }

  std::shared_ptr<const topology<P, D>> mSteps;
  std::shared_ptr<const chart<K>> mArea;
  container<K, unsigned> mDistance;
  container<K, position<K>> mPrevious;
  std::deque<position<K>> mQueue;

 private:
  struct waiting {
    position<K> p;
    int slot;
  };

  static constexpr std::size_t compact_after = 256;

  // A chart index, or -1; a chart that numbers past its size stops the flood.
  static int checked(int i, int slots) {
    TESSEL_CHECK(i < slots);
    return i;
  }

  chart_finder<K> mFind{mArea.get()};
  // The flood's queue and the neighbours of the position being expanded; their capacity is
  // kept between floods.
  std::vector<waiting> mFlood;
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
