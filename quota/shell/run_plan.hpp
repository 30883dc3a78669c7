// quota/shell/run_plan.hpp — how one run of the program is set up from its command line: the
// seed, the date the games start on, and what the terminal records or replays.
//
// Contract: without --record or --replay, the seed is the command line's (none: every run
// differs) and the date is today's. --replay takes seed and date from the recording's header
// (throwing as read_recording_header does) unless it names a game's saved tape, which is
// watched instead; --fast plays either undrawn to its end. --record needs a seed to write
// down, so without one it draws one from the random device. Both time the slides by the
// frames.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "quota/data/animation_clock.hpp"
#include "quota/shell/command_line.hpp"
#include "terminal/terminal.hpp"

namespace quota {

struct run_plan {
  std::optional<unsigned> seed;
  std::tm date{};
  // The frame clock while a run is recorded or replayed, so that both show the same frames.
  animation_clock clock = animation_clock::monotonic();
  terminal_options terminal;
  // A game's own tape to watch before the title, given to --replay instead of a recording.
  std::optional<std::string> watched;
  // --fast beside such a tape: it plays undrawn to its end.
  bool watched_fast = false;
};

run_plan plan_run(const command_line& options);

}  // namespace quota
