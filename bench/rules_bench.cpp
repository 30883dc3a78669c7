// The rules' hot paths: the field of view beside libtcod's, the first round of a new game (in
// this process, the default work folder) and the steady rounds after it, with the peak memory
// of a played game and the growth of a round with the number of actors (in fresh processes).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/run_content.hpp"
#include "probe_run.hpp"
#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "quota/rules/game.hpp"
#include "quota/shell/terminal_setup.hpp"
#include "quota/view/game_view.hpp"
#include "terminal/terminal.hpp"
#include "tessel_figures.hpp"
#include "work_folder.hpp"

namespace {

using clock_type = std::chrono::steady_clock;

// The player's field of view beside libtcod's FOV_BASIC over the same view of the same cells
// (bench/probe/), libtcod's map filled on every pass, each view holding every cell within the
// range: at range 10 and 20 on the generated dungeon, and at 10, 20 and 40 in an open room for the
// growth with the range.
probe_result fov_probe(const config_values& dungeon, int range) {
  config_values values = dungeon;
  const config_values view = square_view(range);
  values.insert(values.end(), view.begin(), view.end());
  const work_folder folder("fov", values);
  return run_probe(folder.path(), "fov 2000");
}

void fov_vs_libtcod(benchmark::State& state, int range) {
  double ratio = 0;
  for (auto _ : state) {
    const probe_result sight =
        fov_probe(generated_dungeon(default_levels, default_width, default_height), range);
    state.counters["ours_us"] = sight["ours_us"];
    state.counters["libtcod_us"] = sight["libtcod_us"];
    ratio = sight["ours_us"] / sight["libtcod_us"];
  }
  state.counters[figure_counter("x")] = ratio;
}
BENCHMARK_CAPTURE(fov_vs_libtcod, 10, 10)
    ->Name("fov_vs_libtcod_basic")
    ->Iterations(1)
    ->Repetitions(figure_repetitions);
BENCHMARK_CAPTURE(fov_vs_libtcod, 20, 20)
    ->Name("fov_vs_libtcod_basic_r20")
    ->Iterations(1)
    ->Repetitions(figure_repetitions);

// Both sides computing alone on a map already built, over the same square of cells (the view
// holds every cell within range 10, libtcod's map is that square and its radius unlimited),
// each writing its visible set: our pass against FOV_BASIC (see bench/probe/).
void fov_compute_vs_libtcod_basic(benchmark::State& state) {
  double ratio = 0;
  for (auto _ : state) {
    config_values values = generated_dungeon(default_levels, default_width, default_height);
    const config_values view = square_view(10);
    values.insert(values.end(), view.begin(), view.end());
    const work_folder folder("fov-compute", values);
    const probe_result sight = run_probe(folder.path(), "fov_compute 4000");
    state.counters["ours_us"] = sight["ours_us"];
    state.counters["libtcod_us"] = sight["libtcod_us"];
    state.counters["ours_ns_a_visible_cell"] = sight["ours_us"] * 1000 / sight["ours_visible"];
    state.counters["libtcod_ns_a_visible_cell"] =
        sight["libtcod_us"] * 1000 / sight["libtcod_visible"];
    ratio = sight["ours_us"] / sight["libtcod_us"];
  }
  state.counters[figure_counter("x")] = ratio;
}
BENCHMARK(fov_compute_vs_libtcod_basic)
    ->Name("fov_compute_vs_libtcod_basic")
    ->Iterations(1)
    ->Repetitions(figure_repetitions);

void growth_fov_radius(benchmark::State& state) {
  std::vector<double> ranges;
  std::vector<double> ours;
  std::vector<double> theirs;
  for (auto _ : state) {
    for (int range : {10, 20, 40}) {
      const probe_result sight = fov_probe(open_room_dungeon(2 * range + 9), range);
      ranges.push_back(range);
      ours.push_back(sight["ours_us"]);
      theirs.push_back(sight["libtcod_us"]);
      state.counters["us_r" + std::to_string(range)] = ours.back();
    }
  }
  state.counters["libtcod_exponent"] = growth_exponent(ranges, theirs);
  state.counters[figure_counter("")] = growth_exponent(ranges, ours);
}
BENCHMARK(growth_fov_radius)
    ->Name("growth_fov_radius")
    ->Iterations(1)
    ->Repetitions(figure_repetitions);

// Headless input that rests at every turn of the player.
class resting_input {
 public:
  resting_input(int rounds, const quota::configuration& settings) {
    std::ofstream out(mScript);
    for (int i = 0; i < rounds; ++i) out << "PERIOD\n";
    out.close();
    ::setenv("TERMINAL_BACKEND", "headless", 1);
    ::setenv("TERMINAL_SCRIPT", mScript.c_str(), 1);
    // The game's own window settings (tile composition on), so the round draws as in play.
    mTerminal.emplace(quota::open_terminal({}, settings));
  }
  ~resting_input() {
    mTerminal->close();
    std::remove(mScript.c_str());
  }
  resting_input(const resting_input&) = delete;
  resting_input& operator=(const resting_input&) = delete;

 private:
  std::string mScript = "/tmp/quota-rules-bench-" + std::to_string(::getpid()) + ".txt";
  std::optional<terminal_scope> mTerminal;  // opened once the script is written
};

constexpr int ROUNDS = 40;  // each needs a new dungeon, so the count is fixed

void round(benchmark::State& state) {
  const run_content run;
  resting_input input(ROUNDS + 1, run.config());
  clock_type::duration spent{};
  std::size_t actors = 0;
  quota::seeded_random random(1);
  for (auto _ : state) {
    state.PauseTiming();
    auto g = run.new_game(random, quota::game_mode::NORMAL);
    actors = g->mTurnOrder.size();
    quota::game_view view(*g);
    state.ResumeTiming();
    const auto start = clock_type::now();
    g->step(view);
    spent += clock_type::now() - start;
    if (g->mRound != 1) {
      state.SkipWithError("the round did not complete");
      return;
    }
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
  state.counters["actors"] = static_cast<double>(actors);
  state.counters[figure_counter("us")] = std::chrono::duration<double, std::micro>(spent).count() /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(round)
    ->Name("round")
    ->Iterations(ROUNDS)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(slow_figure_repetitions);

constexpr int STEADY_ROUNDS = 60;  // rounds of one game; the first is left out

// A game in a fresh process (bench/probe/): its later rounds, and its peak memory.
probe_result played_game(const config_values& dungeon) {
  const work_folder folder("game", dungeon);
  return run_probe(folder.path(), "game " + std::to_string(STEADY_ROUNDS));
}

void round_steady(benchmark::State& state) {
  for (auto _ : state) {
    const probe_result played =
        played_game(generated_dungeon(default_levels, default_width, default_height));
    state.counters["actors"] = played["actors"];
    state.counters["first_round_us"] = played["first_round_us"];
    state.counters[figure_counter("us")] = played["steady_round_us"];
    state.counters[figure_counter("MiB", "peak_rss_default")] = played["peak_rss_mib"];
  }
}
BENCHMARK(round_steady)->Name("round_steady")->Iterations(1)->Repetitions(figure_repetitions);

void peak_rss_40_levels(benchmark::State& state) {
  for (auto _ : state) {
    const probe_result played = played_game(generated_dungeon(40, default_width, default_height));
    state.counters["actors"] = played["actors"];
    state.counters[figure_counter("MiB")] = played["peak_rss_mib"];
  }
}
BENCHMARK(peak_rss_40_levels)
    ->Name("peak_rss_40_levels")
    ->Iterations(1)
    ->Repetitions(slow_figure_repetitions);

void growth_round_actors(benchmark::State& state) {
  std::vector<double> actors;
  std::vector<double> costs;
  for (auto _ : state) {
    for (int levels : {5, 10, 20}) {
      const probe_result played =
          played_game(generated_dungeon(levels, default_width, default_height));
      actors.push_back(played["actors"]);
      costs.push_back(played["steady_round_us"]);
      state.counters["us_" + std::to_string(levels) + "_levels"] = costs.back();
    }
  }
  state.counters[figure_counter("")] = growth_exponent(actors, costs);
}
BENCHMARK(growth_round_actors)
    ->Name("growth_round_actors")
    ->Iterations(1)
    ->Repetitions(slow_figure_repetitions);

}  // namespace
