// tessel/flood_graph.hpp — a topology's neighbour walks over fixed passable positions, compiled
// once into chart indices, for floods that expand the same positions again and again.
//
// Contract:
// - Built from a topology, a chart of keys and the three callbacks of a flood (passable, expand,
//   key; see distance_field::propagate). Its nodes are the values that chart lists and
//   `passable` accepts, plus every passable value that a walk from a node reaches (another
//   orientation of a cell, say); each node keeps the walk of expand(value), reduced to the
//   neighbours whose key is in the chart and passable, in the topology's order.
// - passable must give the same answer for a value every time, and the topology and chart must
//   not change while the graph is in use (topologies and charts never do).
// - The graph keeps copies of the callbacks, so that a flood from a position that is no node
//   can still take the general way; it points at the topology without owning it and shares the
//   chart.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "tessel/chart.hpp"
#include "tessel/check.hpp"
#include "tessel/directions.hpp"
#include "tessel/neighbour_walk.hpp"
#include "tessel/topology.hpp"

namespace tessel {

template <class P, class D, class K>
class flood_graph {
 public:
  using passable_type = std::function<bool(const position<K>&)>;
  using expand_type = std::function<P(const K&)>;
  using key_type = std::function<K(const P&)>;

  // A step to a neighbour: its node and its chart index.
  struct edge {
    int node;
    int slot;
  };

  // The callbacks are called directly while the graph is compiled, and kept as copies.
  template <class Passable, class Expand, class Key>
  flood_graph(const topology<P, D>& steps, std::shared_ptr<const chart<K>> area, Passable passable,
              Expand expand, Key key)
      : mSteps(&steps), mArea(std::move(area)), mPassable(passable), mExpand(expand), mKey(key),
        mNodeOfSlot(static_cast<std::size_t>(mArea->size()), -1) {
    const chart_finder<K> find(mArea.get());
    mArea->for_each([&](position<K> c) {
      if (passable(c)) add_node(c.value(), mArea->index(c));
      return true;
    });
    std::vector<position<P>> scratch;
    with_neighbour_walk(steps, scratch, [&](const auto& walk) {
      // Nodes found on the way are appended, and walked in their turn.
      for (std::size_t n = 0; n < mValues.size(); ++n) {
        mFirstEdge.push_back(static_cast<int>(mEdges.size()));
        walk.each_neighbour(position<P>(expand(mValues[n].value())), [&](const position<P>& q) {
          const K s = key(q.value());
          const int slot = find(s);
          TESSEL_CHECK(slot < static_cast<int>(mNodeOfSlot.size()));
          if (slot < 0 || !passable(position<K>(s))) return;
          int target = node_at(s, slot);
          if (target < 0) target = add_node(s, slot);
          mEdges.push_back({target, slot});
        });
      }
    });
    mFirstEdge.push_back(static_cast<int>(mEdges.size()));
  }

  flood_graph(const flood_graph&) = delete;
  flood_graph& operator=(const flood_graph&) = delete;

  // The node whose value is p's value, or -1 (none and impassable positions included).
  int node_of(const position<K>& p) const {
    if (p.none || !mArea->contains(p)) return -1;
    return node_at(p.value(), mArea->index(p));
  }

  std::size_t size() const { return mValues.size(); }
  // The first node of the cell with chart index `slot`, or -1 when the cell has none.
  int first_node(int slot) const { return mNodeOfSlot[static_cast<std::size_t>(slot)]; }
  const position<K>& value(int node) const { return mValues[static_cast<std::size_t>(node)]; }
  int slot(int node) const { return mSlots[static_cast<std::size_t>(node)]; }
  const edge* edges_begin(int node) const {
    return mEdges.data() + mFirstEdge[static_cast<std::size_t>(node)];
  }
  const edge* edges_end(int node) const {
    return mEdges.data() + mFirstEdge[static_cast<std::size_t>(node) + 1];
  }

  const topology<P, D>& steps() const { return *mSteps; }
  const chart<K>& area() const { return *mArea; }
  const passable_type& passable() const { return mPassable; }
  const expand_type& expand() const { return mExpand; }
  const key_type& key() const { return mKey; }

 private:
  int node_at(const K& value, int slot) const {
    const int listed = mNodeOfSlot[static_cast<std::size_t>(slot)];
    if (listed >= 0 && mValues[static_cast<std::size_t>(listed)].value() == value) return listed;
    const auto other = mOtherValues.find(value);
    return other == mOtherValues.end() ? -1 : other->second;
  }

  int add_node(const K& value, int slot) {
    const int node = static_cast<int>(mValues.size());
    int& listed = mNodeOfSlot[static_cast<std::size_t>(slot)];
    if (listed < 0) {
      listed = node;
    } else {
      mOtherValues.emplace(value, node);
    }
    mValues.emplace_back(value);
    mSlots.push_back(slot);
    return node;
  }

  const topology<P, D>* mSteps;
  std::shared_ptr<const chart<K>> mArea;
  passable_type mPassable;
  expand_type mExpand;
  key_type mKey;
  std::vector<position<K>> mValues;  // per node
  std::vector<int> mSlots;           // per node: its chart index
  std::vector<int> mFirstEdge;       // per node, and one past the last: its edges in mEdges
  std::vector<edge> mEdges;
  std::vector<int> mNodeOfSlot;   // per chart index: the first node of that cell, or -1
  std::map<K, int> mOtherValues;  // nodes that are not the first of their cell
};

}  // namespace tessel
