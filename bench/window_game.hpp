// bench/window_game.hpp — the game's window on a virtual X display, for the figures that
// measure the game as a player runs it.
//
// Contract: a virtual_display starts Xvfb and waits until it takes clients; failure() then
// says why it did not ("" when it did), name() is its DISPLAY value. A window_game starts the
// game of this build on such a display (the fixed dungeon seed) and enters an easy game with the
// key 1; failure() says what failed. The game runs in the given folder (a bench/work_folder, so
// that it reads that folder's configuration), with the folder's "home" as its HOME. Both kill and
// reap their process when destroyed (the game's window would take a polite signal for a close of
// its window and carry on at its title screen). cpu_nanoseconds() is the time every thread of the
// game has run, -1 once the game has gone; peak_rss_mib() its peak resident memory so far, -1
// likewise. press() has xdotool press the keys in turn, `delay_ms` apart, and returns when the last
// is pressed.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// A child process of ours, killed and reaped when this ends.
class child {
 public:
  child() = default;
  explicit child(pid_t pid) : mPid(pid) {}
  ~child();
  child(const child&) = delete;
  child& operator=(const child&) = delete;
  pid_t pid() const { return mPid; }
  // Takes charge of the process (this must have none yet).
  void adopt(pid_t pid) { mPid = pid; }

 private:
  pid_t mPid = -1;
};

class virtual_display {
 public:
  virtual_display();
  const std::string& failure() const { return mFailure; }
  const std::string& name() const { return mName; }

 private:
  child mServer;
  std::string mName;
  std::string mFailure;
};

class window_game {
 public:
  explicit window_game(const std::filesystem::path& folder);
  const std::string& failure() const { return mFailure; }
  long long cpu_nanoseconds() const;
  double peak_rss_mib() const;
  void press(const std::vector<std::string>& keys, int delay_ms) const;

 private:
  virtual_display mDisplay;
  child mGame;
  std::string mFailure;
};
