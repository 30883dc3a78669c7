// bench/side_by_side.hpp — timing our operation and libtcod's like one in the same loop.
//
// Contract: runs the benchmark's loop; in every iteration `ours` and then `theirs` are called
// once, each timed on its own, so both see the same machine at the same moment. Returns the
// time each took over all iterations.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

struct side_by_side_times {
  std::chrono::steady_clock::duration ours{};
  std::chrono::steady_clock::duration theirs{};
};

template <class Ours, class Theirs>
side_by_side_times time_side_by_side(benchmark::State& state, Ours&& ours, Theirs&& theirs) {
  using clock = std::chrono::steady_clock;
  side_by_side_times times;
  for (auto _ : state) {
    const auto start = clock::now();
    ours();
    const auto middle = clock::now();
    theirs();
    times.ours += middle - start;
    times.theirs += clock::now() - middle;
  }
  return times;
}
