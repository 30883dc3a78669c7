// quota/dungeon/generator_run.hpp — running the dungeon generator's command line with a time limit.
//
// Contract: run_generator passes the command unchanged to the platform's command interpreter
// (/bin/sh -c), in the game's environment with the variables of `environment` set (in the
// generator's environment only; the game's own stays as it is) and in the folder `folder` (the
// game's working folder when empty), and waits until it ends or `limit` has passed. The result is
// its exit status (128 + the signal when one ended it), which the game only reports. When the
// limit passes, the command and every process it started in its process group are killed and
// reaped, and the result is empty. SIGINT, SIGTERM or SIGHUP to the game while the command runs
// stop its group the same way, run `before_signal_end` (where the caller removes what the
// command wrote) and then end the game as the signal would have. A command that cannot be forked
// at all throws quota::fatal_error naming it.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace quota {

// How long a generator may take before the game goes on without its dungeon.
inline constexpr std::chrono::milliseconds GENERATOR_TIME_LIMIT{30000};

// Variable name → value.
using environment_changes = std::map<std::string, std::string>;

std::optional<int> run_generator(const std::string& command, std::chrono::milliseconds limit,
                                 const environment_changes& environment = {},
                                 const std::string& folder = {},
                                 const std::function<void()>& before_signal_end = {});

}  // namespace quota
