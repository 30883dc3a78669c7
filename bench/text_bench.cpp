// The text terminal's figures, with the game running in a pseudo-terminal of 80 x 24 that the
// benchmark reads: text_bytes_per_step, the bytes the terminal receives for one step of the
// wizard on a generated level, from the key to the slide's rest (budget: 4 KiB); and
// text_frame_vs_headless, the CPU time of a changed frame composed and written to the
// terminal against the headless frame of the same game (budget: 2.0). The frames of both come a
// sixtieth of a second apart, as while the view slides, so the text backend's pacing has
// nothing to wait for.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/run_content.hpp"
#include "quota/rules/game.hpp"
#include "quota/shell/terminal_setup.hpp"
#include "quota/view/game_view.hpp"
#include "terminal/terminal.hpp"
#include "tessel_figures.hpp"

namespace {

double cpu_seconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Standard input and output on a new pseudo-terminal for the life of the object; the
// benchmark holds the other end, writes keys into it and reads what the game sends.
class pseudo_terminal {
 public:
  pseudo_terminal() {
    mMaster = posix_openpt(O_RDWR | O_NOCTTY);
    if (mMaster < 0 || grantpt(mMaster) != 0 || unlockpt(mMaster) != 0)
      throw std::runtime_error("no pseudo-terminal");
    const int slave = open(ptsname(mMaster), O_RDWR | O_NOCTTY);
    if (slave < 0) throw std::runtime_error("cannot open the pseudo-terminal");
    winsize size{24, 80, 0, 0};
    ioctl(slave, TIOCSWINSZ, &size);
    fcntl(mMaster, F_SETFL, fcntl(mMaster, F_GETFL) | O_NONBLOCK);
    std::cout.flush();
    std::fflush(stdout);
    mSavedIn = dup(STDIN_FILENO);
    mSavedOut = dup(STDOUT_FILENO);
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    close(slave);
  }
  ~pseudo_terminal() {
    dup2(mSavedIn, STDIN_FILENO);
    dup2(mSavedOut, STDOUT_FILENO);
    close(mSavedIn);
    close(mSavedOut);
    close(mMaster);
  }

  void type(const std::string& keys) const {
    if (write(mMaster, keys.data(), keys.size()) < 0) throw std::runtime_error("cannot type");
  }
  // Reads what the game sent since the last call; returns how many bytes.
  long drain() const {
    long total = 0;
    char chunk[65536];
    for (ssize_t got; (got = read(mMaster, chunk, sizeof chunk)) > 0;) total += got;
    return total;
  }

 private:
  int mMaster = -1, mSavedIn = -1, mSavedOut = -1;
};

std::unique_ptr<quota::game> framed_game(const run_content& run, quota::random_source& random) {
  const std::time_t now = std::time(nullptr);
  return std::make_unique<quota::game>(run.content, random, quota::game_mode::EASY,
                                       quota::fetch_configured_dungeon(run.config(), 1, std::cerr),
                                       *std::localtime(&now));
}

terminal_scope open_text_terminal(const run_content& run) {
  terminal_options options;
  options.backend = "text";
  terminal_scope terminal = quota::open_terminal(options, run.config());
  quota::send_glyphs(run.content);
  return terminal;
}

bool sliding(const quota::actor& player) {
  return std::fabs(player.mOffsetX.value) >= 1 || std::fabs(player.mOffsetY.value) >= 1;
}

void text_bytes_per_step(benchmark::State& state) {
  const run_content run;
  quota::seeded_random random(1);
  auto played = framed_game(run, random);
  const pseudo_terminal pty;
  terminal_scope terminal = open_text_terminal(run);
  quota::game_view view(*played, quota::animation_clock::by_frames());
  view.show_frame();
  pty.drain();
  long bytes = 0, steps = 0;
  bool east = true;
  for (auto _ : state) {
    // One step east or west, whichever the wizard can take; then the slide to its rest.
    long sent = 0;
    for (int tries = 0; tries < 4 && !sliding(*played->mPlayer); ++tries, east = !east) {
      pty.type(east ? "\x1b[C" : "\x1b[D");
      played->step(view);
      view.show_frame();
      sent += pty.drain();
    }
    while (sliding(*played->mPlayer) && !played->mOver) {
      played->step(view);
      view.show_frame();
      sent += pty.drain();
    }
    bytes += sent;
    ++steps;
  }
  terminal.close();
  state.counters[figure_counter("bytes")] = static_cast<double>(bytes) / static_cast<double>(steps);
}

BENCHMARK(text_bytes_per_step)
    ->Name("text_bytes_per_step")
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(figure_repetitions);

constexpr int COMPARED_FRAMES = 60;
constexpr timespec FRAME_GAP{0, 17'000'000};

// The CPU time of `frames` frames of the game, each drawn with the player's slide changed so
// that every frame differs from the one before.
template <class AfterFrame>
double frames_cpu(quota::game& played, int frames, AfterFrame&& after) {
  quota::game_view view(played);
  const float tile = static_cast<float>(played.config().TILE_PIXEL_WIDTH);
  double spent = 0;
  for (int i = 0; i < frames; ++i) {
    played.mPlayer->mOffsetX.value = i % 2 == 0 ? tile : 0.0f;
    const double start = cpu_seconds();
    played.field_of_view(played.mPlayer);
    view.draw_frame();
    spent += cpu_seconds() - start;
    after();
    nanosleep(&FRAME_GAP, nullptr);
  }
  return spent;
}

void text_frame_vs_headless(benchmark::State& state) {
  const run_content run;
  quota::seeded_random random(1);
  auto played = framed_game(run, random);
  double headless = 0, text = 0;
  for (auto _ : state) {
    setenv("TERMINAL_BACKEND", "headless", 1);
    {
      terminal_scope terminal = quota::open_terminal({}, run.config());
      headless += frames_cpu(*played, COMPARED_FRAMES, [] {});
    }
    const pseudo_terminal pty;
    terminal_scope terminal = open_text_terminal(run);
    text += frames_cpu(*played, COMPARED_FRAMES, [&] { pty.drain(); });
    terminal.close();
  }
  state.counters[figure_counter("x")] = text / headless;
}

BENCHMARK(text_frame_vs_headless)
    ->Name("text_frame_vs_headless")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(figure_repetitions);

}  // namespace
