// quota/shell/command_line.hpp — the options the game accepts: "--seed N" (or "--seed=N"),
// "--record FILE" and "--replay FILE" (or "--record=FILE", "--replay=FILE"), "--text" (play
// in the text terminal that runs the game) and "--help" (print USAGE and start nothing).
//
// Contract: parse_command_line throws usage_error for anything else, for an option given
// twice, and for --seed beside --replay (a recording brings its own seed); the entry point
// then prints USAGE and exits with status 2.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace quota {

constexpr const char* USAGE =
    "usage: quota [--seed N] [--record FILE] [--replay FILE] [--text] [--help]  (N from 0 to "
    "4294967295)";

struct usage_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct command_line {
  std::optional<unsigned> seed;       // replays a game exactly when given
  std::optional<std::string> record;  // the file that receives a recording of the run
  std::optional<std::string> replay;  // the recording that the run plays back
  bool text = false;                  // in the text terminal, whatever TERMINAL_BACKEND says
  bool help = false;                  // the usage was asked for
};

command_line parse_command_line(int argc, const char* const* argv);

}  // namespace quota
