#include "quota/dungeon/generator_run.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include "quota/common/failure.hpp"

namespace quota {

namespace {

// A running generator is looked at after 1 ms, then at doubling intervals up to 20 ms: a quick
// one costs the game next to nothing, a slow one few checks.
constexpr std::chrono::milliseconds FIRST_POLL{1};
constexpr std::chrono::milliseconds LONGEST_POLL{20};

// Whether the child has ended (and is reaped), with its wait status; retries calls cut short by
// a signal.
bool has_ended(pid_t child, int options, int& status) {
  for (;;) {
    const pid_t result = ::waitpid(child, &status, options);
    if (result == child) return true;
    if (result == 0) return false;
    if (errno != EINTR) return true;  // nothing left to wait for
  }
}

// The signal that asked the program to end while a generator ran, or 0. A handler can only
// leave word in a variable of this kind, so this is the one piece of state outside any object.
volatile std::sig_atomic_t gEndingSignal = 0;

void note_ending_signal(int signal) { gEndingSignal = signal; }

constexpr int ENDING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

// While it lives, the ending signals are noted instead of ending the program at once, so that
// the generator (in a process group of its own, which a Ctrl-C to the terminal misses) can be
// stopped first; the earlier handling comes back with its destruction.
class ending_signals_noted {
 public:
  ending_signals_noted() {
    gEndingSignal = 0;
    struct sigaction noting {};
    noting.sa_handler = note_ending_signal;
    sigemptyset(&noting.sa_mask);
    for (std::size_t i = 0; i < std::size(ENDING_SIGNALS); ++i)
      ::sigaction(ENDING_SIGNALS[i], &noting, &mPrevious[i]);
  }
  ~ending_signals_noted() {
    for (std::size_t i = 0; i < std::size(ENDING_SIGNALS); ++i)
      ::sigaction(ENDING_SIGNALS[i], &mPrevious[i], nullptr);
  }
  ending_signals_noted(const ending_signals_noted&) = delete;
  ending_signals_noted& operator=(const ending_signals_noted&) = delete;

 private:
  struct sigaction mPrevious[std::size(ENDING_SIGNALS)];
};

// The exit status, or 128 + the signal that ended it, as a shell gives it.
int exit_status(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// The game's environment with `changes` made: "NAME=value" entries.
std::vector<std::string> child_environment(const environment_changes& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    if (changes.count(text.substr(0, text.find('='))) == 0) entries.push_back(text);
  }
  for (const auto& [name, value] : changes) entries.push_back(name + "=" + value);
  return entries;
}

}  // namespace

std::optional<int> run_generator(const std::string& command, std::chrono::milliseconds limit,
                                 const environment_changes& environment, const std::string& folder,
                                 const std::function<void()>& before_signal_end) {
  const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
  // Made before the fork: the child only calls what is safe between fork and exec.
  const std::vector<std::string> entries = child_environment(environment);
  std::vector<const char*> variables;
  for (const std::string& entry : entries) variables.push_back(entry.c_str());
  variables.push_back(nullptr);
  std::optional<ending_signals_noted> noting(std::in_place);
  const pid_t child = ::fork();
  if (child < 0)
    throw fatal_error("cannot start the dungeon generator \"" + command +
                      "\": " + std::strerror(errno));
  if (child == 0) {
    // A group of its own, so that a stop reaches whatever the command line started too.
    ::setpgid(0, 0);
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(127);
    for (int signal : ENDING_SIGNALS) ::signal(signal, SIG_DFL);
    // The game ignores SIGPIPE for its recordings; the generator starts with the default.
    ::signal(SIGPIPE, SIG_DFL);
    ::execve("/bin/sh", const_cast<char* const*>(arguments),
             const_cast<char* const*>(variables.data()));
    ::_exit(127);
  }
  // Set from both sides, so that the group exists whichever of the two runs first.
  ::setpgid(child, child);

  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::chrono::milliseconds interval = FIRST_POLL;
  int status = 0;
  while (!has_ended(child, WNOHANG, status)) {
    if (const int ending = gEndingSignal) {
      // The program ends as the signal asks, but not before the generator and what it
      // started: an orphan would go on writing the dungeon file.
      ::kill(-child, SIGKILL);
      has_ended(child, 0, status);
      if (before_signal_end) before_signal_end();
      noting.reset();
      ::raise(ending);
      return std::nullopt;  // only when the signal was handled or ignored before
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(-child, SIGKILL);
      has_ended(child, 0, status);
      return std::nullopt;
    }
    std::this_thread::sleep_for(interval);
    interval = std::min(interval * 2, LONGEST_POLL);
  }
  return exit_status(status);
}

}  // namespace quota
