// One whole frame of a default game: the player's field-of-view pass, then animate, the four map
// layers and the side panel. frame draws into the headless terminal (whose present does
// nothing) and reports the time per frame and how many tiles one frame puts; frame_window draws
// through the window backend on SDL's offscreen video driver, so the real renderer and present
// run, and reports the CPU time per frame (the backend's pacing sleeps are not counted).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "bench/run_content.hpp"
#include "quota/rules/game.hpp"
#include "quota/shell/terminal_setup.hpp"
#include "quota/view/game_view.hpp"
#include "terminal/terminal.hpp"
#include "tessel_figures.hpp"

namespace {

namespace fs = std::filesystem;

// The "put" lines of one frame, dumped by the headless terminal when it closes.
int tiles_put_by_one_frame(quota::game& played) {
  const fs::path folder = fs::temp_directory_path() / "quota-frame-bench";
  fs::create_directories(folder);
  setenv("TERMINAL_DUMP", folder.c_str(), 1);
  terminal_scope terminal = quota::open_terminal({}, played.config());
  played.field_of_view(played.mPlayer);
  quota::game_view(played).draw_frame();
  terminal.close();
  unsetenv("TERMINAL_DUMP");
  int puts = 0;
  std::ifstream in(folder / "last.txt");
  for (std::string line; std::getline(in, line);) puts += line.compare(0, 4, "put ") == 0;
  fs::remove_all(folder);
  return puts;
}

void frame(benchmark::State& state) {
  setenv("TERMINAL_BACKEND", "headless", 1);
  unsetenv("TERMINAL_SCRIPT");
  unsetenv("TERMINAL_DUMP");
  const run_content run;
  quota::seeded_random random(1);
  auto played = run.new_game(random, quota::game_mode::EASY);
  const int tiles = tiles_put_by_one_frame(*played);
  quota::game_view view(*played);
  terminal_scope terminal = quota::open_terminal({}, run.config());
  for (auto _ : state) {
    played->field_of_view(played->mPlayer);
    view.draw_frame();
  }
  terminal.close();
  const double frames = static_cast<double>(state.iterations());
  state.counters[figure_counter("us")] =
      benchmark::Counter(frames * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters[figure_counter("tiles")] = tiles;
}

BENCHMARK(frame)->Name("frame")->Unit(benchmark::kMicrosecond)->Repetitions(figure_repetitions);

double cpu_seconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

constexpr int WINDOW_FRAMES = 60;  // a second of frames at the window's pace

void frame_window(benchmark::State& state) {
  setenv("TERMINAL_BACKEND", "window", 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const run_content run;
  quota::seeded_random random(1);
  auto played = run.new_game(random, quota::game_mode::EASY);
  std::optional<terminal_scope> terminal;
  try {
    terminal.emplace(quota::open_terminal({}, run.config()));
  } catch (const std::exception& failure) {
    setenv("TERMINAL_BACKEND", "headless", 1);
    state.SkipWithError(failure.what());
    return;
  }
  quota::game_view view(*played);
  double spent = 0;
  for (auto _ : state) {
    const double start = cpu_seconds();
    played->field_of_view(played->mPlayer);
    view.draw_frame();
    spent += cpu_seconds() - start;
  }
  terminal->close();
  unsetenv("SDL_VIDEODRIVER");
  setenv("TERMINAL_BACKEND", "headless", 1);
  state.counters[figure_counter("us")] = spent * 1e6 / static_cast<double>(state.iterations());
}

BENCHMARK(frame_window)
    ->Name("frame_window")
    ->Iterations(WINDOW_FRAMES)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(figure_repetitions);

}  // namespace
