// The entry point of quota_bench: Google Benchmark's table, then a "BENCH <name> <value>
// <unit>" line for each figure counter (see bench/tessel_figures.hpp). Exits non-zero when a
// benchmark reported an error.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

#include "tessel_figures.hpp"

namespace {

class figure_reporter : public benchmark::ConsoleReporter {
 public:
  // Plain text, so that the figure lines start their lines whatever reads them.
  figure_reporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) {
        mFailed = true;
        continue;
      }
      const std::string full_name = run.benchmark_name();
      const std::string name = full_name.substr(0, full_name.find('/'));
      for (const auto& [key, counter] : run.counters) {
        if (key.compare(0, figure_prefix.size(), figure_prefix) != 0) continue;
        GetOutputStream() << "BENCH " << name << ' ' << counter.value << ' '
                          << key.substr(figure_prefix.size()) << '\n';
      }
    }
  }

  bool failed() const { return mFailed; }

 private:
  bool mFailed = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  figure_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (reporter.failed()) {
    std::cerr << "quota_bench: a benchmark failed\n";
    return 1;
  }
  return 0;
}
