// tessel/step_field.hpp — a breadth-first flood from one source over a walk graph, kept as small
// as a reader of its steps needs it and run only as far as its readers look: for each reached
// position one byte, the index of the graph's edge that leads one step back toward the source.
//
// Contract:
// - Built from the flood_graph, which it shares, and a source. The flood reaches positions in
//   exactly the order, and keeps exactly the steps, of distance_field::propagate with no limit
//   over the same graph from that one source; it only runs in pieces. reach() runs it on until
//   enough chart indices of a range hold a result; a read at a position not reached yet runs it
//   on until that position is reached or nothing is left to flood. So every read gives what the
//   whole flood gives, whatever was read before and in whatever order.
// - mPrevious[p] gives the position p was first reached from, none for the source and for
//   positions the flood never reaches; distance(p) gives the steps from p back to the source
//   (one lookup a step), unreached_distance where the flood never reaches. A position the chart
//   does not hold fails the chart's check, as container access does.
// - The source holds a result when the chart holds it; it spreads only when it is a node of the
//   graph (an impassable source, or an orientation that no walk reaches, spreads nothing).
// - Storage grows with the reach: the steps live in blocks of chart indices, each allocated on
//   its first write, the flood keeps only its frontier, and a flood with nothing left keeps none.
// - Reads change the field's hidden state: a field is read from one thread at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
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

  // The steps of the flood, read as a distance field's previous positions are.
  class steps {
   public:
    steps(std::shared_ptr<const graph_type> graph, const position<K>& source)
        : mGraph(std::move(graph)), mFind(&mGraph->area()),
          mBlocks((static_cast<std::size_t>(mGraph->area().size()) + block_slots - 1) /
                  block_slots) {
      if (source.none || !mGraph->area().contains(source)) return;
      const int slot = mFind(source.value());
      if (slot < 0) return;
      write(slot, source_code);
      const int node = mGraph->node_of(source);
      if (node >= 0) mQueue.push_back(node);
    }

    position<K> operator[](const position<K>& p) const { return step_at(slot_of(p)).second; }

    // Whether the slot is reached, and the step back from it (none for the source); runs the
    // flood on until the slot is reached or nothing is left.
    std::pair<bool, position<K>> step_at(int slot) const {
      if (slot < 0) return {false, position<K>()};
      if (code_of(slot) == unreached) {
        while (code_of(slot) == unreached && more()) expand_next([](int) {});
        keep_frontier();
      }
      const std::uint8_t code = code_of(slot);
      if (code == unreached) return {false, position<K>()};
      if (code == source_code) return {true, position<K>()};
      if (code == elsewhere) return {true, mElsewhere.find(slot)->second};
      const int node = mGraph->first_node(slot);
      return {true, mGraph->value(mGraph->edges_begin(node)[code].node)};
    }

    // The chart index of p; a position the chart does not hold fails the chart's own test.
    int slot_of(const position<K>& p) const {
      const int slot = p.none ? -1 : mFind(p.value());
      if (slot < 0) TESSEL_CHECK(!p.none && mGraph->area().contains(p));
      return slot;
    }

    // Runs the flood on until at least `wanted` chart indices of [first, last) hold a result
    // (those already reached count), or nothing is left to flood.
    void reach(int first, int last, std::size_t wanted) const {
      TESSEL_CHECK(first >= 0 && first <= last && last <= mGraph->area().size());
      std::size_t have = 0;
      for (int slot = first; slot < last; ++slot) have += code_of(slot) != unreached;
      while (have < wanted && more())
        expand_next([&](int slot) { have += slot >= first && slot < last; });
      keep_frontier();
    }

    // Whether the flood has nothing left to reach.
    bool finished() const { return !more(); }
    // How many chart indices hold a result so far.
    std::size_t reached() const { return mReached; }

   private:
    // Codes past the edge indices; a node has at most one edge per direction of the topology.
    static constexpr std::uint8_t elsewhere = 253;  // the step is kept whole in mElsewhere
    static constexpr std::uint8_t source_code = 254;
    static constexpr std::uint8_t unreached = 255;
    static constexpr std::size_t block_slots = 1024;

    bool more() const { return mHead < mQueue.size(); }

    std::uint8_t code_of(int slot) const {
      const std::size_t at = static_cast<std::size_t>(slot);
      const std::uint8_t* block = mBlocks[at / block_slots].get();
      return block == nullptr ? unreached : block[at % block_slots];
    }

    void write(int slot, std::uint8_t code) const {
      const std::size_t at = static_cast<std::size_t>(slot);
      std::unique_ptr<std::uint8_t[]>& block = mBlocks[at / block_slots];
      if (!block) {
        block = std::make_unique<std::uint8_t[]>(block_slots);
        std::fill(block.get(), block.get() + block_slots, unreached);
      }
      block[at % block_slots] = code;
      ++mReached;
    }

    // Expands the next node of the frontier, as the compiled flood of distance_field does: a
    // neighbour not reached yet gets its step and joins the frontier, and is handed to `reached`.
    // A node's neighbours are all reached together, so the flood stops only between nodes.
    template <class Reached>
    void expand_next(Reached&& reached) const {
      const int w = mQueue[mHead++];
      for (auto e = mGraph->edges_begin(w), end = mGraph->edges_end(w); e != end; ++e) {
        if (code_of(e->slot) != unreached) continue;
        const std::uint8_t code = edge_from(mGraph->first_node(e->slot), w);
        write(e->slot, code);
        if (code == elsewhere) mElsewhere.emplace(e->slot, mGraph->value(w));
        mQueue.push_back(e->node);
        reached(e->slot);
      }
    }

    // Drops the expanded part of the queue once it is the larger part, and the whole queue once
    // the flood is finished.
    void keep_frontier() const {
      if (!more()) {
        std::vector<int>().swap(mQueue);
        mHead = 0;
      } else if (mHead > mQueue.size() / 2) {
        mQueue.erase(mQueue.begin(), mQueue.begin() + static_cast<std::ptrdiff_t>(mHead));
        mQueue.shrink_to_fit();
        mHead = 0;
      }
    }

    // The index of the first edge of `node` to the node `from`, or elsewhere when there is none
    // (the step is then kept whole). `node` is the first node of the reached cell; nodes have
    // distinct values, so the first edge to `from` is the first edge to its position.
    std::uint8_t edge_from(int node, int from) const {
      const auto* first = mGraph->edges_begin(node);
      const auto* last = mGraph->edges_end(node);
      for (const auto* e = first; e != last && e - first < elsewhere; ++e)
        if (e->node == from) return static_cast<std::uint8_t>(e - first);
      return elsewhere;
    }

    std::shared_ptr<const graph_type> mGraph;
    chart_finder<K> mFind;
    // Per block of block_slots chart indices, their codes, or null while none is reached.
    mutable std::vector<std::unique_ptr<std::uint8_t[]>> mBlocks;
    mutable std::map<int, position<K>> mElsewhere;  // by slot: steps kept whole
    mutable std::vector<int> mQueue;                // nodes reached; those from mHead on wait
    mutable std::size_t mHead = 0;
    mutable std::size_t mReached = 0;
  };

  step_field(std::shared_ptr<const graph_type> graph, const position<K>& source)
      : mPrevious(std::move(graph), source) {}

  // Steps from p back to the source; unreached_distance where the flood never reaches.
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

  // See steps::reach.
  void reach(int first, int last, std::size_t wanted) { mPrevious.reach(first, last, wanted); }

  steps mPrevious;
};

}  // namespace tessel
