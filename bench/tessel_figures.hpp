// bench/tessel_figures.hpp — how every benchmark of quota_bench reports its figures.
//
// Besides Google Benchmark's table, the program prints one line per figure:
//   "BENCH <name> <median> <unit> min <min> max <max> runs <n>"
// over the figure's repetitions (a figure without a unit leaves the unit out). To add one:
//   1. register it under the figure's name, with its repetitions:
//        BENCHMARK(fn)->Name("round")->Repetitions(figure_repetitions);
//   2. in its body, after the timed loop, set a counter named figure_counter("UNIT"), e.g.
//        state.counters[figure_counter("ns")] = per_call_ns(calls);   // time per call
//        state.counters[figure_counter("x")] = ours / theirs;         // a plain value
//      or, for a second figure of the same run, figure_counter("UNIT", "other_name");
//   3. to fail loudly, call state.SkipWithError("why"): the program then exits non-zero.
// The lines are printed by the reporter in bench/tessel_main.cpp once every benchmark has run.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

inline const std::string figure_prefix = "figure_";
// Between a second figure's name and its unit in the counter's name.
inline const std::string figure_unit_mark = ":";

// Repetitions of an ordinary figure, and of one whose run takes seconds.
inline constexpr int figure_repetitions = 5;
inline constexpr int slow_figure_repetitions = 3;

inline std::string figure_counter(const std::string& unit) { return figure_prefix + unit; }
// A figure named `name` rather than after its benchmark.
inline std::string figure_counter(const std::string& unit, const std::string& name) {
  return figure_prefix + name + figure_unit_mark + unit;
}

// Nanoseconds per call of a run that made `calls` calls in all of its iterations.
inline benchmark::Counter per_call_ns(double calls) {
  return benchmark::Counter(calls * 1e-9,
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
