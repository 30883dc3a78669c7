// quota/rules/game_mode.hpp — the mode a play-through is built in, as the title screen offers it.
//
// The numbers are fixed; the game tells only easy mode from every other.
#pragma once

namespace quota {

enum class game_mode : int {
  QUIT = -1,  // the title screen's way out: no play-through
  EASY = 1,
  NORMAL = 2,
};

}  // namespace quota
