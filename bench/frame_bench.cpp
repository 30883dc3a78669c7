// One whole frame of a default game: the player's field-of-view pass, then animate, the four map
// layers and the side panel. frame draws into the headless terminal (whose present does
// nothing) and reports the time per frame and how many tiles one frame puts;
// window_frame_vs_accelerated draws frames that change through the window on a virtual X
// display, the window's chosen renderer against SDL's accelerated one; window_slide_frame
// draws the frames between a walker's steps, where only the slide of the view moves.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/run_content.hpp"
#include "quota/rules/game.hpp"
#include "quota/shell/terminal_setup.hpp"
#include "quota/view/game_view.hpp"
#include "terminal/terminal.hpp"
#include "tessel_figures.hpp"
#include "window_game.hpp"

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

constexpr int WARM_FRAMES = 10;    // the textures and the window settle first
constexpr int WINDOW_FRAMES = 60;  // a second of frames at the window's pace

// A floor cell next to the player's where nobody stands: the other end of its walk.
tessel::position<tessel::map_pos> step_aside(const quota::game& played) {
  const tessel::position<tessel::map_pos> at = played.mPlayer->mPosition;
  for (const tessel::vec step : {tessel::vec(1, 0), tessel::vec(-1, 0), tessel::vec(0, 1),
                                 tessel::vec(0, -1), tessel::vec(1, 1), tessel::vec(-1, -1)}) {
    tessel::position<tessel::map_pos> next = at;
    next.cell() = at.cell() + step;
    if (!played.mMap.is_blocked(next) && !played.mMap.mActors->full(next)) return next;
  }
  return at;
}

// The CPU time of this process (every thread: a GL rasteriser's too) per frame of a player who
// walks to and fro between two cells, each frame a step, so that every frame differs from the
// one before and is really drawn and presented in the window; `renderer` is the value of
// TERMINAL_RENDERER (nullptr: the window's own choice). The pacing sleeps are no CPU time.
double walking_frame_us(const char* renderer, const std::string& display, std::string& failure) {
  setenv("DISPLAY", display.c_str(), 1);
  setenv("TERMINAL_BACKEND", "window", 1);
  unsetenv("SDL_VIDEODRIVER");
  if (renderer != nullptr) setenv("TERMINAL_RENDERER", renderer, 1);
  const run_content run;
  quota::seeded_random random(1);
  auto played = run.new_game(random, quota::game_mode::EASY);
  const tessel::position<tessel::map_pos> ends[2] = {played->mPlayer->mPosition,
                                                     step_aside(*played)};
  double spent = 0;
  try {
    terminal_scope terminal = quota::open_terminal({}, run.config());
    quota::game_view view(*played);
    for (int frame = 0; frame < WARM_FRAMES + WINDOW_FRAMES; ++frame) {
      const double start = cpu_seconds();
      played->mMap.mActors->move(played->mPlayer, ends[(frame + 1) % 2]);
      played->field_of_view(played->mPlayer);
      view.draw_frame();
      if (frame >= WARM_FRAMES) spent += cpu_seconds() - start;
    }
    terminal.close();
  } catch (const std::exception& problem) {
    failure = problem.what();
  }
  unsetenv("TERMINAL_RENDERER");
  setenv("TERMINAL_BACKEND", "headless", 1);
  return spent * 1e6 / WINDOW_FRAMES;
}

// The window's chosen renderer against SDL's accelerated one on the same walk, in turn, on a
// virtual X display: where the GL driver is a software rasteriser this is what the choice
// saves; on a real GPU both sides are the same renderer.
void window_frame_vs_accelerated(benchmark::State& state) {
  const virtual_display display;
  if (!display.failure().empty()) return state.SkipWithError(display.failure().c_str());
  double chosen = 0;
  double accelerated = 0;
  std::string failure;
  for (auto _ : state) {
    chosen += walking_frame_us(nullptr, display.name(), failure);
    accelerated += walking_frame_us("accelerated", display.name(), failure);
  }
  if (!failure.empty()) return state.SkipWithError(failure.c_str());
  const double runs = static_cast<double>(state.iterations());
  state.counters["chosen_us"] = chosen / runs;
  state.counters["accelerated_us"] = accelerated / runs;
  state.counters[figure_counter("x")] = chosen / accelerated;
}

BENCHMARK(window_frame_vs_accelerated)
    ->Name("window_frame_vs_accelerated")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(figure_repetitions);

constexpr int STEP_FRAMES = 8;  // a step every 8 frames: the slide of the last one still moves

// The CPU time of this process per frame between the steps of a player who walks to and fro,
// a step (with its slide) every STEP_FRAMES frames, in the window's chosen renderer on a virtual
// X display. Those frames hold the same tiles as the step's frame, all moved by the view's
// slide, so every one is drawn and presented anew; the step's own frames are not counted.
void window_slide_frame(benchmark::State& state) {
  const virtual_display display;
  if (!display.failure().empty()) return state.SkipWithError(display.failure().c_str());
  setenv("DISPLAY", display.name().c_str(), 1);
  setenv("TERMINAL_BACKEND", "window", 1);
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("TERMINAL_RENDERER");
  const run_content run;
  double spent = 0;
  int counted = 0;
  std::string failure;
  for (auto _ : state) {
    quota::seeded_random random(1);
    auto played = run.new_game(random, quota::game_mode::EASY);
    const tessel::position<tessel::map_pos> ends[2] = {played->mPlayer->mPosition,
                                                       step_aside(*played)};
    const tessel::vec step(ends[1].cell().x - ends[0].cell().x,
                           ends[1].cell().y - ends[0].cell().y);
    try {
      terminal_scope terminal = quota::open_terminal({}, run.config());
      quota::game_view view(*played, quota::animation_clock::by_frames());
      for (int frame = 0; frame < WARM_FRAMES + WINDOW_FRAMES; ++frame) {
        const bool steps = frame % STEP_FRAMES == 0;
        if (steps) {
          const int leg = frame / STEP_FRAMES % 2;
          played->mMap.mActors->move(played->mPlayer, ends[(leg + 1) % 2]);
          played->slide(*played->mPlayer, leg == 0 ? step : tessel::vec(-step.x, -step.y));
          played->field_of_view(played->mPlayer);
        }
        const double start = cpu_seconds();
        view.draw_frame();
        if (frame >= WARM_FRAMES && !steps) {
          spent += cpu_seconds() - start;
          ++counted;
        }
      }
      terminal.close();
    } catch (const std::exception& problem) {
      failure = problem.what();
    }
  }
  setenv("TERMINAL_BACKEND", "headless", 1);
  if (!failure.empty()) return state.SkipWithError(failure.c_str());
  state.counters[figure_counter("us")] = spent * 1e6 / counted;
}

BENCHMARK(window_slide_frame)
    ->Name("window_slide_frame")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(figure_repetitions);

}  // namespace
