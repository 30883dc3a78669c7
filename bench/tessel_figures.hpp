// bench/tessel_figures.hpp — how every benchmark of quota_bench reports its figures.
//
// Besides Google Benchmark's table, the program prints one line "BENCH <name> <value> <unit>"
// per figure. To add a benchmark with a figure:
//   1. register it under the figure's name: BENCHMARK(fn)->Name("round");
//   2. in its body, after the timed loop, set a counter named figure_counter("UNIT"), e.g.
//        state.counters[figure_counter("ns")] = per_call_ns(calls);   // time per call
//        state.counters[figure_counter("x")] = ours / theirs;         // a plain value
//   3. to fail loudly, call state.SkipWithError("why"): the program then exits non-zero.
// The line is printed by the reporter in bench/tessel_main.cpp, for every run, after its row.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

inline const std::string figure_prefix = "figure_";

inline std::string figure_counter(const std::string& unit) { return figure_prefix + unit; }

// Nanoseconds per call of a run that made `calls` calls in all of its iterations.
inline benchmark::Counter per_call_ns(double calls) {
  return benchmark::Counter(calls * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
