// game/shell/terminal_setup.hpp — opening the game's window as the configuration describes it.
//
// Contract: called once, before any drawing; builds the configuration if nothing has yet. The
// terminal's answers are not checked: a window it cannot set up shows what it can.
#pragma once

namespace quota {

// Opens the window and sends the window, tileset, font and input settings, then turns tile
// composition on so that tiles put into one cell all show.
void open_terminal();

}  // namespace quota
