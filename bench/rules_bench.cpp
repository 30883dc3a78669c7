// The rules' hot paths on a freshly built default game (run from the repository root): one
// field-of-view pass beside libtcod's FOV_BASIC from the same cell of the same level, and one
// full round of every actor's turn with the player resting (input from the headless terminal).
#include <benchmark/benchmark.h>
#include <libtcod/fov.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "game/data/actor.hpp"
#include "game/rules/game.hpp"
#include "game/shell/config.hpp"
#include "game/shell/terminal_setup.hpp"
#include "terminal/terminal.hpp"
#include "tessel_figures.hpp"

namespace {

using clock_type = std::chrono::steady_clock;

// The player's level as libtcod sees it: transparent exactly where the game's sight passes.
TCOD_Map* level_for_libtcod(const quota::game& g, unsigned level) {
  const int width = quota::config().LEVEL_WIDTH;
  const int height = quota::config().LEVEL_HEIGHT;
  TCOD_Map* cells = TCOD_map_new(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool open = !g.mMap.is_blocked(tessel::map_pos(tessel::level_pos(x, y, level)));
      TCOD_map_set_properties(cells, x, y, open, open);
    }
  }
  return cells;
}

void fov_vs_libtcod_basic(benchmark::State& state) {
  quota::game g(2);
  const std::shared_ptr<quota::actor> player = g.mPlayer;
  const tessel::map_pos at = player->mPosition.value();
  TCOD_Map* cells = level_for_libtcod(g, at.level());
  const int range = quota::config().FOV_MAX_RANGE;
  g.field_of_view(player);  // the round's sight events, once

  clock_type::duration ours{};
  clock_type::duration theirs{};
  for (auto _ : state) {
    const auto start = clock_type::now();
    g.field_of_view(player);
    const auto middle = clock_type::now();
    TCOD_map_compute_fov(cells, at.cell().x, at.cell().y, range, true, FOV_BASIC);
    ours += middle - start;
    theirs += clock_type::now() - middle;
  }
  TCOD_map_delete(cells);
  const double iterations = static_cast<double>(state.iterations());
  state.counters["ours_us"] = std::chrono::duration<double, std::micro>(ours).count() / iterations;
  state.counters["libtcod_us"] =
      std::chrono::duration<double, std::micro>(theirs).count() / iterations;
  state.counters[figure_counter("x")] =
      std::chrono::duration<double>(ours) / std::chrono::duration<double>(theirs);
}
BENCHMARK(fov_vs_libtcod_basic)->Name("fov_vs_libtcod_basic");

// Headless input that rests at every turn of the player.
class resting_input {
 public:
  explicit resting_input(int rounds) {
    std::ofstream out(mScript);
    for (int i = 0; i < rounds; ++i) out << "PERIOD\n";
    out.close();
    ::setenv("TERMINAL_BACKEND", "headless", 1);
    ::setenv("TERMINAL_SCRIPT", mScript.c_str(), 1);
    // The game's own window settings (tile composition on), so the round draws as in play.
    quota::open_terminal();
  }
  ~resting_input() {
    terminal_close();
    std::remove(mScript.c_str());
  }
  resting_input(const resting_input&) = delete;
  resting_input& operator=(const resting_input&) = delete;

 private:
  std::string mScript = "/tmp/quota-rules-bench-" + std::to_string(::getpid()) + ".txt";
};

constexpr int ROUNDS = 40;  // each needs a new dungeon, so the count is fixed

void round(benchmark::State& state) {
  resting_input input(ROUNDS + 1);
  clock_type::duration spent{};
  std::size_t actors = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<quota::game>(2);
    actors = g->mTurnOrder.size();
    state.ResumeTiming();
    const auto start = clock_type::now();
    g->step();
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
  state.counters[figure_counter("us")] =
      std::chrono::duration<double, std::micro>(spent).count() / static_cast<double>(state.iterations());
}
BENCHMARK(round)->Name("round")->Iterations(ROUNDS)->Unit(benchmark::kMicrosecond);

}  // namespace
