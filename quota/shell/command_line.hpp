// quota/shell/command_line.hpp — the options the game accepts: "--seed N" (or "--seed=N"),
// "--record FILE" and "--replay FILE" (or "--record=FILE", "--replay=FILE"), "--fast" (a replay
// plays without drawing until its end), "--text" (play in the text terminal that runs the game)
// and "--help".
//
// Contract: parse_command_line throws usage_error for anything else, for an option given
// twice, for --seed beside --replay (a recording brings its own seed) and for --fast without
// --replay; the entry point then prints USAGE and exits with status 2. Asked for help, it
// prints USAGE on standard output and exits with status 0, whatever else was given.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace quota {

constexpr const char* USAGE =
    "usage: quota [--seed N] [--record FILE] [--replay FILE [--fast]] [--text] [--help]  (N "
    "from 0 to 4294967295)";

struct usage_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct command_line {
  std::optional<unsigned> seed;       // replays a game exactly when given
  std::optional<std::string> record;  // the file that receives a recording of the run
  std::optional<std::string> replay;  // the recording that the run plays back
  bool fast = false;                  // the replay runs undrawn to its end
  bool text = false;                  // in the text terminal, whatever TERMINAL_BACKEND says
  bool help = false;                  // only the usage is wanted
};

command_line parse_command_line(int argc, const char* const* argv);

}  // namespace quota
