// quota/shell/morgue.hpp — the morgue: one readable text file for every game that ended in the
// wizard's death, and the best of them for the title screen.
//
// Contract: add_to_morgue writes a new file in the folder (made when missing, for the user
// alone) under a name no other entry has; it is written beside its final name and renamed, so
// an entry is never seen half-written. A failure to write throws fatal_error naming the file.
// read_morgue reads every entry of the folder; files that are not entries (or a missing folder)
// count for nothing, so a stray file never stops the game. The best games are ordered by the
// deepest level reached, then by experience, then by the earlier date.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quota {

class game;

struct morgue_entry {
  std::string killer;
  int deepest_level = 0;
  int registered_kills = 0;
  int unregistered_kills = 0;
  int experience = 0;
  int character_level = 0;
  int turns = 0;
  std::string mode;  // "easy" or "normal"
  std::optional<unsigned> seed;
  std::string date;  // YYYY-MM-DD
};

// The entry of a game whose player has died, played from `seed` on `date`.
morgue_entry morgue_entry_of(const game& finished, std::optional<unsigned> seed,
                             const std::tm& date);

// The entry as the file holds it: a title line, then one "name: value" line per field.
std::string morgue_text(const morgue_entry& entry);
// The entry a file's text holds; none when the text is no entry.
std::optional<morgue_entry> read_morgue_text(const std::string& text);

// Writes the entry as a new file of `folder` and returns the file's path.
std::filesystem::path add_to_morgue(const std::filesystem::path& folder, const morgue_entry& entry);
std::vector<morgue_entry> read_morgue(const std::filesystem::path& folder);

// The `count` best of `entries`, best first.
std::vector<morgue_entry> best_games(std::vector<morgue_entry> entries, std::size_t count);
// One line of the title's list of best games.
std::string best_game_line(const morgue_entry& entry);

}  // namespace quota
