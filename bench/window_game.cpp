#include "window_game.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "work_folder.hpp"

namespace {

void quiet() {
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, 1);
  dup2(null, 2);
}

// Xvfb writes its display number to `write_end` once it is ready. It must not reset when its
// last client leaves: a game connecting between two runs would find no display.
pid_t start_server(int write_end) {
  const pid_t pid = fork();
  if (pid == 0) {
    quiet();
    const std::string fd = std::to_string(write_end);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "1280x1024x24",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

pid_t start_game(const std::string& display, const std::filesystem::path& folder) {
  const pid_t pid = fork();
  if (pid == 0) {
    quiet();
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("TERMINAL_BACKEND");
    unsetenv("SDL_VIDEODRIVER");
    // The game saves and keeps its morgue under the folder's HOME, never the user's: the user's
    // own saved game would otherwise be replaced.
    setenv("HOME", (folder / "home").c_str(), 1);
    for (const char* variable : {"XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
      unsetenv(variable);
    if (chdir(folder.c_str()) != 0) _exit(126);
    execl(QUOTA_BINARY_DIR "/quota", "quota", "--seed", std::to_string(dungeon_seed).c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

}  // namespace

child::~child() {
  if (mPid <= 0) return;
  kill(mPid, SIGKILL);
  waitpid(mPid, nullptr, 0);
}

virtual_display::virtual_display() {
  int ends[2];
  if (pipe(ends) != 0) {
    mFailure = "no pipe";
    return;
  }
  mServer.adopt(start_server(ends[1]));
  close(ends[1]);
  std::string number;
  char c;
  while (read(ends[0], &c, 1) == 1 && c != '\n') number += c;
  close(ends[0]);
  if (number.empty()) mFailure = "Xvfb did not start (is it installed?)";
  mName = ":" + number;
}

window_game::window_game(const std::filesystem::path& folder) {
  if (!mDisplay.failure().empty()) {
    mFailure = mDisplay.failure();
    return;
  }
  mGame.adopt(start_game(mDisplay.name(), folder));
  const std::string enter = "DISPLAY=" + mDisplay.name() +
                            " xdotool search --sync --name '^Quota$' key 1 >/dev/null 2>&1";
  if (std::system(enter.c_str()) != 0)
    mFailure = "xdotool could not enter a game (is it installed?)";
}

long long window_game::cpu_nanoseconds() const {
  // The scheduler's own count, since clock ticks (10 ms) are too coarse for a quiet game.
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(mGame.pid()) + "/task";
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

double window_game::peak_rss_mib() const {
  std::ifstream status("/proc/" + std::to_string(mGame.pid()) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.compare(0, 7, "VmHWM:\t") == 0) return std::stod(line.substr(7)) / 1024;
  return -1;
}

void window_game::press(const std::vector<std::string>& keys, int delay_ms) const {
  std::string command = "DISPLAY=" + mDisplay.name() + " xdotool search --name '^Quota$' key " +
                        "--delay " + std::to_string(delay_ms);
  for (const std::string& key : keys) command += " " + key;
  command += " >/dev/null 2>&1";
  [[maybe_unused]] const int status = std::system(command.c_str());
}
