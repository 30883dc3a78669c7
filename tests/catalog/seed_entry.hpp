// tests/catalog/seed_entry.hpp — one seed's entry of the catalog: the census of the game that
// `quota --seed SEED` builds in normal mode, and the last frame of a short game of random input
// derived from the seed, played in this process on the headless terminal.
//
// Contract: the working folder holds config.json, Game/ and the configured generator; the
// headless session names the dump folder and is free for the entry's use. The result is the
// header "seed SEED", the census (tests/catalog/census.hpp), "last frame" and the text of the
// game's last frame, drawn once more with the slides at rest (they follow the clock) and
// without its frame number. The same seed gives the same lines in every run, whatever ran
// before in the process.
#pragma once

#include <string>
#include <vector>

#include "tests/support/headless_session.hpp"

namespace quota_catalog {

std::vector<std::string> seed_entry(unsigned seed, quota_test::headless_session& session);

}  // namespace quota_catalog
