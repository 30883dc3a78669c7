// The game in its window as a player runs it, on a virtual X display (bench/window_game.hpp),
// in a default game (the default dungeon's size, from the fixed seed):
// - idle_cpu_game: the CPU share of an idle game, as a percentage of one core, over five
//   seconds after the game has settled;
// - play_cpu_walking: the CPU share while the player walks, one step each 100 ms (right, left,
//   right …, so that the player keeps moving wherever it stands), over five seconds; the same
//   run gives peak_rss_window, the game's peak resident memory in MiB at the end of the walk.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tessel_figures.hpp"
#include "window_game.hpp"
#include "work_folder.hpp"

namespace {

constexpr int SETTLE_SECONDS = 2;
constexpr int MEASURED_SECONDS = 5;
constexpr int STEP_MS = 100;

// The game's CPU time over what `work` takes, as a percentage of one core; -1 when the game
// ended meanwhile.
template <class Work>
double cpu_percent(const window_game& game, Work&& work) {
  const long long before = game.cpu_nanoseconds();
  const auto start = std::chrono::steady_clock::now();
  work();
  const long long after = game.cpu_nanoseconds();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (before < 0 || after < 0) return -1;
  return 100.0 * static_cast<double>(after - before) * 1e-9 / seconds;
}

void idle_cpu_game(benchmark::State& state) {
  double percent = 0;
  for (auto _ : state) {
    const work_folder folder("idle",
                             generated_dungeon(default_levels, default_width, default_height));
    const window_game game(folder.path());
    if (!game.failure().empty()) return state.SkipWithError(game.failure().c_str());
    std::this_thread::sleep_for(std::chrono::seconds(SETTLE_SECONDS));
    percent = cpu_percent(
        game, [] { std::this_thread::sleep_for(std::chrono::seconds(MEASURED_SECONDS)); });
    if (percent < 0) return state.SkipWithError("the game ended while idle");
  }
  state.counters[figure_counter("%")] = percent;
}
BENCHMARK(idle_cpu_game)
    ->Name("idle_cpu_game")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->Repetitions(slow_figure_repetitions);

void play_cpu_walking(benchmark::State& state) {
  double percent = 0;
  double peak = 0;
  for (auto _ : state) {
    const work_folder folder("walk",
                             generated_dungeon(default_levels, default_width, default_height));
    const window_game game(folder.path());
    if (!game.failure().empty()) return state.SkipWithError(game.failure().c_str());
    std::this_thread::sleep_for(std::chrono::seconds(SETTLE_SECONDS));
    std::vector<std::string> keys;
    for (int i = 0; i < MEASURED_SECONDS * 1000 / STEP_MS; ++i)
      keys.push_back(i % 2 == 0 ? "Right" : "Left");
    percent = cpu_percent(game, [&] { game.press(keys, STEP_MS); });
    peak = game.peak_rss_mib();
    if (percent < 0 || peak < 0) return state.SkipWithError("the game ended while walking");
  }
  state.counters[figure_counter("%")] = percent;
  state.counters[figure_counter("MiB", "peak_rss_window")] = peak;
}
BENCHMARK(play_cpu_walking)
    ->Name("play_cpu_walking")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->Repetitions(slow_figure_repetitions);

}  // namespace
