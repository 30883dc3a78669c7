// game/shell/startup.hpp — everything built once before the window opens.
//
// Contract: called once, first thing in the entry point; a failure throws (bad configuration or
// data) and nothing has been shown yet. With a seed, every random choice of the run can be
// replayed.
#pragma once

#include <optional>

namespace quota {

// Builds, in order, the data tables, the configuration and the population engine (seeded with
// `seed` when given), and seeds the C library generator with `seed` or the current time.
void start_up(std::optional<unsigned> seed);

}  // namespace quota
