// tessel/step_field.hpp — a finished flood kept as small as a reader of its steps needs it: for
// each reached position one byte, the index of the walk graph's edge that leads one step back
// toward a source.
//
// Contract:
// - Built from a distance_field after its propagate and the flood_graph over the same topology
//   and chart, which it shares; it keeps nothing of the field, so the field can be refilled or
//   dropped at once.
// - mPrevious[p] gives exactly what the field's mPrevious[p] gave when it was built: the
//   position p was first reached from, none for sources and unreached positions. A position
//   the chart does not hold fails the chart's check, as container access does.
// - distance(p) gives what the field's mDistance[p] gave, by following the steps back to a
//   source: it costs one lookup per step of the distance.
// - A step that is no edge of the graph (a flood that took the general way, say) is kept
//   whole, so every flood is stored exactly; for the graph's own floods there is none.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "tessel/chart.hpp"
#include "tessel/check.hpp"
#include "tessel/flood_graph.hpp"
#include "tessel/paths.hpp"

namespace tessel {

template <class P, class D, class K>
class step_field {
 public:
  using graph_type = flood_graph<P, D, K>;

  // The steps of a flood, read as the distance field's previous positions are.
  class steps {
   public:
    steps(const distance_field<P, D, K>& flooded, std::shared_ptr<const graph_type> graph)
        : mGraph(std::move(graph)), mFind(&mGraph->area()), mCodes(mGraph->size(), unreached) {
      TESSEL_CHECK(flooded.mArea.get() == &mGraph->area());
      const std::vector<position<K>>& previous = flooded.mPrevious.mValues;
      const unsigned* const distance = flooded.mDistance.mValues.data();
      // Where the flood walked this graph, the node each step came from is known, so the
      // edge back is found by comparing nodes instead of positions.
      const int* const from_node = flooded.previous_nodes(*mGraph);
      for (const int slot : flooded.written()) {
        const std::size_t at = static_cast<std::size_t>(slot);
        const int node = mGraph->first_node(slot);
        const int from = from_node != nullptr ? from_node[at] : -1;
        std::uint8_t code = elsewhere;
        if (node >= 0 && from >= 0) {
          code = edge_from(node, from);
        } else if (node >= 0) {
          const position<K>& back = previous[at];
          code = back.none ? source : edge_to(node, back, distance[at] - 1, distance);
        }
        if (node >= 0) mCodes[static_cast<std::size_t>(node)] = code;
        if (code == elsewhere) mElsewhere.emplace_back(slot, previous[at]);
      }
      // By slot, once each (a source added twice is written twice).
      const auto by_slot = [](const auto& a, const auto& b) { return a.first < b.first; };
      std::sort(mElsewhere.begin(), mElsewhere.end(), by_slot);
      mElsewhere.erase(std::unique(mElsewhere.begin(), mElsewhere.end(),
                                   [](const auto& a, const auto& b) { return a.first == b.first; }),
                       mElsewhere.end());
      mElsewhere.shrink_to_fit();
    }

    position<K> operator[](const position<K>& p) const { return step_at(slot_of(p)).second; }

    // Whether the slot was reached, and the step back from it (none for a source).
    std::pair<bool, position<K>> step_at(int slot) const {
      const int node = mGraph->first_node(slot);
      const std::uint8_t code = node < 0 ? elsewhere : mCodes[static_cast<std::size_t>(node)];
      if (code == unreached) return {false, position<K>()};
      if (code == source) return {true, position<K>()};
      if (code == elsewhere) {
        const auto kept = std::lower_bound(mElsewhere.begin(), mElsewhere.end(), slot,
                                           [](const std::pair<int, position<K>>& entry,
                                              int wanted) { return entry.first < wanted; });
        if (kept == mElsewhere.end() || kept->first != slot) return {false, position<K>()};
        return {true, kept->second};
      }
      return {true, mGraph->value(mGraph->edges_begin(node)[code].node)};
    }

    // The chart index of p; a position the chart does not hold fails the chart's own test.
    int slot_of(const position<K>& p) const {
      const int slot = p.none ? -1 : mFind(p.value());
      if (slot < 0) TESSEL_CHECK(!p.none && mGraph->area().contains(p));
      return slot;
    }

   private:
    // Codes past the edge indices; a node has at most one edge per direction of the topology.
    static constexpr std::uint8_t elsewhere = 253;  // the step is kept whole in mElsewhere
    static constexpr std::uint8_t source = 254;
    static constexpr std::uint8_t unreached = 255;

    // The index of the node's edge to `back`, or elsewhere when there is none. `back` lies one
    // step nearer, so only neighbours at that distance need their positions compared.
    std::uint8_t edge_to(int node, const position<K>& back, unsigned nearer,
                         const unsigned* distance) const {
      const auto* first = mGraph->edges_begin(node);
      const auto* last = mGraph->edges_end(node);
      for (const auto* e = first; e != last && e - first < elsewhere; ++e)
        if (distance[e->slot] == nearer && mGraph->value(e->node).value() == back.value())
          return static_cast<std::uint8_t>(e - first);
      return elsewhere;
    }

    // edge_to for a `back` known to be the graph's node `from`, which the flood reached one
    // step nearer: nodes have distinct values, so the first edge to that node is the first
    // edge to its position.
    std::uint8_t edge_from(int node, int from) const {
      const auto* first = mGraph->edges_begin(node);
      const auto* last = mGraph->edges_end(node);
      for (const auto* e = first; e != last && e - first < elsewhere; ++e)
        if (e->node == from) return static_cast<std::uint8_t>(e - first);
      return elsewhere;
    }

    std::shared_ptr<const graph_type> mGraph;
    chart_finder<K> mFind;
    std::vector<std::uint8_t> mCodes;                     // per graph node: its step's code
    std::vector<std::pair<int, position<K>>> mElsewhere;  // by slot: steps kept whole
  };

  step_field(const distance_field<P, D, K>& flooded, std::shared_ptr<const graph_type> graph)
      : mPrevious(flooded, std::move(graph)) {}

  // Steps from p back to its source; unreached_distance where the flood did not reach.
  unsigned distance(const position<K>& p) const {
    std::pair<bool, position<K>> step = mPrevious.step_at(mPrevious.slot_of(p));
    if (!step.first) return unreached_distance;
    unsigned walked = 0;
    while (!step.second.none) {
      ++walked;
      step = mPrevious.step_at(mPrevious.slot_of(step.second));
    }
    return walked;
  }

  steps mPrevious;
};

}  // namespace tessel
