// game/shell/startup.hpp — everything built once before the window opens.
//
// Contract: called once, first thing in the entry point; a failure throws (bad configuration or
// data) and nothing has been shown yet. With a seed, every random choice of the run can be
// replayed.
#pragma once

#include <optional>

#include "game/dungeon/random_source.hpp"

namespace quota {

// Builds, in order, the data tables and the configuration, and gives the run's random source:
// both its streams start from `seed` when given; otherwise the placement stream starts from
// the current time and the population stream from the platform's random device.
seeded_random start_up(std::optional<unsigned> seed);

}  // namespace quota
