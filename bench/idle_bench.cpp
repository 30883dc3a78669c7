// idle_cpu_game: the CPU share of an idle game. The game's window opens on a virtual X display
// (Xvfb), the key 1 enters an easy game (xdotool), and after the game has settled the CPU time
// of its process over five seconds is read from /proc, as a percentage of one core.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tessel_figures.hpp"
#include "work_folder.hpp"

namespace {

constexpr int SETTLE_SECONDS = 2;
constexpr int MEASURED_SECONDS = 5;

// A child process of ours, killed and reaped when this ends (the game's window would take a
// polite signal for a close of its window and carry on at the title screen).
class child {
 public:
  child() = default;
  explicit child(pid_t pid) : mPid(pid) {}
  ~child() {
    if (mPid <= 0) return;
    kill(mPid, SIGKILL);
    waitpid(mPid, nullptr, 0);
  }
  child(const child&) = delete;
  child& operator=(const child&) = delete;
  pid_t pid() const { return mPid; }

 private:
  pid_t mPid = -1;
};

void quiet() {
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, 1);
  dup2(null, 2);
}

// Xvfb writes its display number to `write_end` once it is ready.
pid_t start_display(int write_end) {
  const pid_t pid = fork();
  if (pid == 0) {
    quiet();
    const std::string fd = std::to_string(write_end);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

pid_t start_game(const std::string& display) {
  const pid_t pid = fork();
  if (pid == 0) {
    quiet();
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("TERMINAL_BACKEND");
    execl(QUOTA_BINARY_DIR "/quota", "quota", "--seed", std::to_string(dungeon_seed).c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// The time every thread of a process has run, in nanoseconds; -1 when it is gone. The
// scheduler's own count, since clock ticks (10 ms) are too coarse for an idle game.
long long cpu_nanoseconds(pid_t pid) {
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  long long total = 0;
  bool any = false;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream in(task.path() / "schedstat");
    long long ran = 0;
    if (in >> ran) {
      total += ran;
      any = true;
    }
  }
  return any ? total : -1;
}

void idle_cpu_game(benchmark::State& state) {
  double percent = 0;
  for (auto _ : state) {
    int ends[2];
    if (pipe(ends) != 0) return state.SkipWithError("no pipe");
    const child display_server(start_display(ends[1]));
    close(ends[1]);
    std::string number;
    char c;
    while (read(ends[0], &c, 1) == 1 && c != '\n') number += c;
    close(ends[0]);
    if (number.empty()) return state.SkipWithError("Xvfb did not start (is it installed?)");
    const std::string display = ":" + number;
    const child game(start_game(display));
    const std::string press =
        "DISPLAY=" + display + " xdotool search --sync --name '^Quota$' key 1 >/dev/null 2>&1";
    if (std::system(press.c_str()) != 0)
      return state.SkipWithError("xdotool could not enter a game (is it installed?)");
    std::this_thread::sleep_for(std::chrono::seconds(SETTLE_SECONDS));
    const long long before = cpu_nanoseconds(game.pid());
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(MEASURED_SECONDS));
    const long long after = cpu_nanoseconds(game.pid());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (before < 0 || after < 0) return state.SkipWithError("the game ended while idle");
    percent = 100.0 * static_cast<double>(after - before) * 1e-9 / seconds;
  }
  state.counters[figure_counter("%")] = percent;
}
BENCHMARK(idle_cpu_game)
    ->Name("idle_cpu_game")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->Repetitions(slow_figure_repetitions);

}  // namespace
