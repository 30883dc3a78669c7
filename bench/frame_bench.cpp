// One whole frame of a default game (run from the repository root: the default configuration):
// the player's field-of-view pass, then animate, the four map layers and the side panel into the
// headless terminal. Reports the time per frame and how many tiles one frame puts.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/rules/game.hpp"
#include "game/shell/terminal_setup.hpp"
#include "terminal/terminal.hpp"
#include "tessel_figures.hpp"

namespace {

namespace fs = std::filesystem;

// The "put" lines of one frame, dumped by the headless terminal when it closes.
int tiles_put_by_one_frame(quota::game& played) {
  const fs::path folder = fs::temp_directory_path() / "quota-frame-bench";
  fs::create_directories(folder);
  setenv("TERMINAL_DUMP", folder.c_str(), 1);
  quota::open_terminal();
  played.field_of_view(played.mPlayer);
  played.draw_frame();
  terminal_close();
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
  auto played = std::make_unique<quota::game>(1);
  const int tiles = tiles_put_by_one_frame(*played);
  quota::open_terminal();
  for (auto _ : state) {
    played->field_of_view(played->mPlayer);
    played->draw_frame();
  }
  terminal_close();
  const double frames = static_cast<double>(state.iterations());
  state.counters[figure_counter("us")] =
      benchmark::Counter(frames * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters[figure_counter("tiles")] = tiles;
}

}  // namespace

BENCHMARK(frame)->Name("frame")->Unit(benchmark::kMicrosecond);
