// quota/shell/saved_game.hpp — the game in progress, kept in the user's state folder as it is
// played, and brought back from the title.
//
// Contract: only a run that keeps games (the presentation's keeps_games) and is neither recorded
// nor replayed saves, so that recordings show the same title whatever the folder holds. The save
// is the game's own tape ("game.rec": terminal_tape_record, with a header of its mode, seed,
// date and the random source's state), forced to the disk at every key; "game.txt" beside it,
// replaced whole at every turn, tells the title the level and turn. A new game replaces the save.
// A game that ends in the player's death turns its save into "died.rec", which keep_death_tape
// moves beside the game's morgue entry, so that no resume is offered and the game can be
// watched again; a "died.rec" still there when a run starts (the last run stopped before its
// morgue entry) is set aside as an unusable save is, with its own title line. One that ends
// otherwise (the window closed, a signal, leaving) keeps its save. Resuming replays the tape
// without showing it and hands the game to the player where the tape ends; the tape being replayed
// stays the save until the replay has written its copy, which then takes its place. A save that
// cannot be read, or that no longer replays to its end (its own mismatch report), is renamed to
// "aside-N.rec", its reason in "aside-N.rec.why", and the title says in one line that the saved
// game could not be restored; nothing is dropped unsaid. A state folder that outlives no run
// (platform_keep_folders' reason) is told in one line too, and play goes on. The saves belong
// to one running game (a save_lock held for the whole run): a game started while another runs
// saves nothing, reads and moves none of the other's files, and its title says so in one line.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "quota/data/animation_clock.hpp"
#include "quota/data/presentation.hpp"
#include "quota/dungeon/dungeon_text.hpp"
#include "quota/dungeon/random_source.hpp"
#include "quota/rules/game.hpp"
#include "quota/rules/game_mode.hpp"
#include "quota/shell/kept_games.hpp"
#include "quota/shell/save_lock.hpp"
#include "quota/shell/title_screen.hpp"

namespace quota {

// The dungeon of a game played from `seed`.
using dungeon_maker = std::function<dungeon_text(std::optional<unsigned> seed)>;

// How a new game starts: its mode, the run's seed and the date.
struct game_start {
  game_mode mode = game_mode::NORMAL;
  std::optional<unsigned> seed;
  std::tm date{};
};

// Whether `file` is a game's tape as saved here (its first line names it so).
bool is_game_tape(const std::filesystem::path& file);

class saved_games {
 public:
  // `unkept`: why the state folder does not outlive the run ("" when it does).
  saved_games(const presentation& view, std::filesystem::path state, run_kind kind,
              std::string unkept);

  // Whether this run saves its games at all.
  bool saves() const { return mSaves; }
  // "Press R to resume ..." when a save is there ("Your game was kept: R resumes it ..." when
  // the game this run last played left it), the line about a save set aside and the one that
  // says saving is off.
  title_notes notes() const;

  // Plays a new game of `start` to its end, saved as it goes.
  std::unique_ptr<game> play_new(const content& data, seeded_random& random,
                                 const game_start& start, const dungeon_maker& dungeon,
                                 animation_clock clock);
  // Brings the saved game back and plays it to its end; null when the save had to be set aside.
  std::unique_ptr<game> resume(const content& data, seeded_random& random,
                               const dungeon_maker& dungeon, animation_clock clock);
  // Plays the game of `tape` back to a spectator as a recording's replay is (terminal_tape_watch;
  // when `fast`, undrawn until its end), and hands it to the player where the tape ends; a
  // death's tape ends saying that Esc brings back the title. Nothing is saved. A tape that
  // cannot be read or replayed stops the program (fatal_error, or the tape's mismatch report).
  std::unique_ptr<game> watch(const std::filesystem::path& tape, bool fast, const content& data,
                              seeded_random& random, const dungeon_maker& dungeon,
                              animation_clock clock);
  // Moves the tape of the game that has just died beside its morgue `entry`, named as it is with
  // ".rec"; none is there when this run did not save the game. Throws fatal_error when it fails.
  void keep_death_tape(const std::filesystem::path& entry) const;
  // How the last game played or resumed had started.
  const game_start& last_start() const { return mLastStart; }

 private:
  enum class tape_use { fresh, resumed, watched };
  std::unique_ptr<game> play(std::unique_ptr<game> played, animation_clock clock, tape_use use);
  void set_aside(const std::string& why);

  bool mSaves;
  std::filesystem::path mFolder;
  std::optional<save_lock> mLock;  // taken by a run that would save
  bool mLockedOut = false;         // another running game holds the saves
  std::string mAsideNote;          // the line about the last save set aside in this run
  std::string mUnkept;             // why the state folder outlives no run, if it does not
  std::string mDeathNote;          // the line about a death's tape found at the start and set aside
  game_start mLastStart;
  bool mKeptJustNow = false;  // the last game played in this run ended with its save kept
};

}  // namespace quota
