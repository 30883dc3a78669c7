// game/shell/command_line.hpp — the options the game accepts: "--seed N" or "--seed=N".
//
// Contract: parse_command_line throws usage_error for anything else; the entry point then prints
// USAGE and exits with status 2.
#pragma once

#include <optional>
#include <stdexcept>

namespace quota {

constexpr const char* USAGE = "usage: quota [--seed N]  (N from 0 to 4294967295)";

struct usage_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct command_line {
  std::optional<unsigned> seed;  // replays a game exactly when given
};

command_line parse_command_line(int argc, const char* const* argv);

}  // namespace quota
