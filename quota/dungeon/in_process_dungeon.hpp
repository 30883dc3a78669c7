// quota/dungeon/in_process_dungeon.hpp — the dungeon of one play-through made by the generator
// linked into the game, for builds that cannot start a program (the browser).
//
// Contract: the configured generator command line is read as the generator's own: its first
// word names the program and is not looked at, the words after it are the generator's options
// (split at spaces; no shell quoting or redirection). The dungeon is the one that command would
// write for `seed` (QUOTA_DUNGEON_SEED of the game's environment when there is none, as the
// started generator would inherit it), read as a dungeon file is; nothing is written to disk, so
// the dungeon and fallback file names play no part. Sizes are checked first as
// fetch_configured_dungeon does; options the generator would refuse (or --help), or a dungeon it
// cannot make, throw quota::fatal_error naming the command line and the reason.
#pragma once

#include <optional>

#include "quota/data/config.hpp"
#include "quota/dungeon/dungeon_text.hpp"

namespace quota {

dungeon_text generate_configured_dungeon(const configuration& settings,
                                         std::optional<unsigned> seed);

}  // namespace quota
