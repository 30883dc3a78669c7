#include "quota/dungeon/generator_run.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "quota/common/failure.hpp"

namespace quota {

namespace {

// A running generator is looked at after 1 ms, then at doubling intervals up to 20 ms: a quick
// one costs the game next to nothing, a slow one few checks.
constexpr std::chrono::milliseconds FIRST_POLL{1};
constexpr std::chrono::milliseconds LONGEST_POLL{20};

// Whether the child has ended (and is reaped); retries calls cut short by a signal.
bool has_ended(pid_t child, int options) {
  for (;;) {
    int status = 0;
    const pid_t result = ::waitpid(child, &status, options);
    if (result == child) return true;
    if (result == 0) return false;
    if (errno != EINTR) return true;  // nothing left to wait for
  }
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

bool run_generator(const std::string& command, std::chrono::milliseconds limit,
                   const environment_changes& environment, const std::string& folder) {
  const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
  // Made before the fork: the child only calls what is safe between fork and exec.
  const std::vector<std::string> entries = child_environment(environment);
  std::vector<const char*> variables;
  for (const std::string& entry : entries) variables.push_back(entry.c_str());
  variables.push_back(nullptr);
  const pid_t child = ::fork();
  if (child < 0)
    throw fatal_error("cannot start the dungeon generator \"" + command +
                      "\": " + std::strerror(errno));
  if (child == 0) {
    // A group of its own, so that a stop reaches whatever the command line started too.
    ::setpgid(0, 0);
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(127);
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
  while (!has_ended(child, WNOHANG)) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(-child, SIGKILL);
      has_ended(child, 0);
      return false;
    }
    std::this_thread::sleep_for(interval);
    interval = std::min(interval * 2, LONGEST_POLL);
  }
  return true;
}

}  // namespace quota
