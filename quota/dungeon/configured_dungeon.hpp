// quota/dungeon/configured_dungeon.hpp — the dungeon of one play-through as the configuration
// asks for it.
//
// Contract: the level sizes are checked first (game_map::check_sizes), so that sizes that cannot
// make a map stop with the grid's check before any generator runs or any file is touched. Then
// the dungeon is fetched as fetch_dungeon does: the configured generator under the folder lock
// and its time limit, with `seed`, when given, as QUOTA_DUNGEON_SEED in the generator's own
// environment; the dungeon file or the fallback, failures naming the file; the file deleted
// when so configured; a stopped generator reported on `reports`.
//
// Where the files lie is told by `folders`: a relative fallback name is taken from the data
// folder, a relative dungeon file name from the dungeon folder, in which the generator runs too
// (so that a generator told "--output dungeon.txt" writes where the game reads), with the tools
// folder first on its PATH. An empty folder stands for the working folder (and, for the tools,
// for PATH as it is).
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "quota/data/config.hpp"
#include "quota/dungeon/dungeon_text.hpp"

namespace quota {

struct dungeon_folders {
  std::filesystem::path mData;     // holds the fallback dungeon
  std::filesystem::path mTools;    // holds the generator
  std::filesystem::path mDungeon;  // receives the dungeon file; the generator runs here
};

dungeon_text fetch_configured_dungeon(const configuration& settings, std::optional<unsigned> seed,
                                      std::ostream& reports, const dungeon_folders& folders = {});

}  // namespace quota
