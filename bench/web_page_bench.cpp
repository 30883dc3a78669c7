// The browser build's page in headless Chromium (bench/web_page.py, on the site scripts/bench
// builds with scripts/web into this build's web/site):
// - web_idle_title, web_idle_game: the CPU share of the page's renderer process, as a
//   percentage of one core, over ten seconds of idle on the title and in a game whose steps
//   have slid to rest;
// - web_key_to_drawn: the median milliseconds from a key's event to the frame that answers it
//   drawn (shown at the browser's next paint);
// - web_stored_bytes_per_key: the bytes written to the page's IndexedDB for a key of a game
//   that has taken a thousand keys.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "probe_run.hpp"
#include "tessel_figures.hpp"

namespace {

void web_page(benchmark::State& state) {
  const std::filesystem::path site = QUOTA_BINARY_DIR "/web/site";
  if (!std::filesystem::exists(site / "quota.wasm"))
    return state.SkipWithError("the browser site is not built (scripts/bench builds it)");
  double title = 0, game = 0, key = 0, stored = 0;
  for (auto _ : state) {
    try {
      // Debian's python, whose selenium drives Chromium.
      const probe_result page = run_measuring(
          "exec /usr/bin/python3 " QUOTA_SOURCE_DIR "/bench/web_page.py '" + site.string() + "'");
      title = page["idle_title"];
      game = page["idle_game"];
      key = page["key_to_drawn_ms"];
      stored = page["stored_bytes_per_key"];
    } catch (const std::runtime_error& failure) {
      return state.SkipWithError(failure.what());
    }
  }
  state.counters[figure_counter("%", "web_idle_title")] = title;
  state.counters[figure_counter("%", "web_idle_game")] = game;
  state.counters[figure_counter("ms", "web_key_to_drawn")] = key;
  state.counters[figure_counter("B", "web_stored_bytes_per_key")] = stored;
}
BENCHMARK(web_page)
    ->Name("web_page")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->Repetitions(slow_figure_repetitions);

}  // namespace
