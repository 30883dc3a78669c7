// quota/shell/startup.hpp — everything built once before the window opens.
//
// Contract: called once each, first thing in the entry point; a failure throws (bad
// configuration or data) and nothing has been shown yet. With a seed, every random choice of
// the run can be replayed.
#pragma once

#include <optional>

#include "quota/data/content.hpp"
#include "quota/dungeon/random_source.hpp"
#include "quota/rules/effects/effect_kind.hpp"
#include "quota/shell/run_folders.hpp"

namespace quota {

// The run's content, read from the data folder of `folders` in the content's order (the
// specials first, then the configuration and the tables), with the user's settings over the
// configuration, its specials bound to the kinds of `kinds`.
content load_content(const effect_kind_registry& kinds, const run_folders& folders);

// The run's random source: both its streams start from `seed` when given; otherwise the
// placement stream starts from the current time and the population stream from the platform's
// random device.
seeded_random run_random(std::optional<unsigned> seed);

}  // namespace quota
