// quota/shell/title_screen.hpp — the title screen that chooses the game mode, and the notice shown
// while a play-through is being built.
//
// Contract: the terminal is open. The title screen reads fixed key codes (not the configured key
// map) and blocks until a valid choice. In the extended view it has a help page too: F1, or a
// key the configuration gives the help command (unless it is one of the title's own keys),
// shows it until a key closes it; so does O, or the options command's key, with the options page;
// closing the window there quits; and with a DEFAULT_MODE, RETURN starts that mode.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "quota/data/config.hpp"
#include "quota/rules/game_mode.hpp"

namespace quota {

// What the title tells of a saved game: its lines, below the title's own rows and above the best
// games, and whether R resumes it.
struct title_notes {
  std::vector<std::string> lines;
  bool resumable = false;
};

// The title's choice: a mode (QUIT included), or the saved game.
struct title_choice {
  game_mode mode = game_mode::QUIT;
  bool resume = false;
};

// Draws the title and returns the chosen mode (QUIT included); the help page it offers shows the
// keys of `settings`. Lines in `best_games` are listed under "Best games", below the title's own
// rows.
game_mode title_screen(const configuration& settings,
                       const std::vector<std::string>& best_games = {});
// The same with the notes of a saved game; R chooses it when it is resumable. The options page
// writes to `settings_file` (nothing when it is empty).
title_choice title_choose(const configuration& settings, const std::vector<std::string>& best_games,
                          const title_notes& notes, const std::filesystem::path& settings_file);

// Clears the window and shows "Loading..." at once, while the dungeon is generated.
void show_loading();

}  // namespace quota
