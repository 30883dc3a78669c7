// The entry point of quota_bench: Google Benchmark's table, then a "BENCH <name> <median> <unit>
// min <min> max <max> runs <n>" line for each figure (see bench/tessel_figures.hpp). The
// benchmarks run in a scratch folder whose configuration generates the default dungeon with a
// fixed seed (bench/work_folder.hpp). Exits non-zero when a benchmark reported an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tessel_figures.hpp"
#include "work_folder.hpp"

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
      if (run.run_type != Run::RT_Iteration) continue;  // the table's own aggregates
      const std::string full_name = run.benchmark_name();
      const std::string benchmark = full_name.substr(0, full_name.find('/'));
      for (const auto& [key, counter] : run.counters) {
        if (key.compare(0, figure_prefix.size(), figure_prefix) != 0) continue;
        const std::string rest = key.substr(figure_prefix.size());
        const std::size_t mark = rest.find(figure_unit_mark);
        const std::string name = mark == std::string::npos ? benchmark : rest.substr(0, mark);
        const std::string unit = mark == std::string::npos ? rest : rest.substr(mark + 1);
        // Keyed by name and unit, so that one benchmark can give two figures of its name.
        figure& f = mFigures[{name, unit}];
        if (f.values.empty()) mOrder.emplace_back(name, unit);
        f.values.push_back(counter.value);
      }
    }
  }

  void print_figures(std::ostream& out) {
    for (const auto& [name, unit] : mOrder) {
      std::vector<double>& values = mFigures[{name, unit}].values;
      std::sort(values.begin(), values.end());
      const std::size_t n = values.size();
      const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
      out << "BENCH " << name << ' ' << median << (unit.empty() ? "" : " ") << unit << " min "
          << values.front() << " max " << values.back() << " runs " << n << '\n';
    }
  }

  bool failed() const { return mFailed; }

 private:
  struct figure {
    std::vector<double> values;
  };
  using figure_key = std::pair<std::string, std::string>;  // name, unit
  std::map<figure_key, figure> mFigures;
  std::vector<figure_key> mOrder;  // first report first
  bool mFailed = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  figure_reporter reporter;
  {
    const work_folder folder("default",
                             generated_dungeon(default_levels, default_width, default_height));
    std::filesystem::current_path(folder.path());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::filesystem::current_path(QUOTA_SOURCE_DIR);
  }
  benchmark::Shutdown();
  reporter.print_figures(std::cout);
  if (reporter.failed()) {
    std::cerr << "quota_bench: a benchmark failed\n";
    return 1;
  }
  return 0;
}
