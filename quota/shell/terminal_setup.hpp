// quota/shell/terminal_setup.hpp — opening the game's window as the configuration describes it.
//
// Contract: called once, before any drawing, with the run's configuration. The title and the file
// names are sent in quotes, so any of them arrives whole. A tileset or font that cannot be loaded
// stops the program with a fatal_error naming config.json, the key and the file, before the window
// shows; the terminal's other answers are not checked: a window it cannot set up shows what it can.
#pragma once

#include <filesystem>

#include "quota/data/config.hpp"
#include "quota/data/content.hpp"
#include "terminal/terminal.hpp"

namespace quota {

// Opens the terminal that `options` ask for, completed for the platform (platform_terminal:
// its drawing library: SDL, none in a build without the window, the page's canvas in the browser),
// recording or replaying its input as they ask (a replay watched as the presentation says), and
// sends the window, tileset, font and input settings, then turns tile composition on so that
// tiles put into one cell all show. The caller owns the open terminal that it returns. Relative
// tileset and font names are taken from `data` (the working folder when empty).
terminal_scope open_terminal(const terminal_options& options, const configuration& settings,
                             const std::filesystem::path& data = {});

// Tells the open terminal how a text terminal shows every tile: the configuration's glyphs of
// the tile-table keys that have tiles, then those of the actor and item templates. A template
// without a glyph shows "@" for the wizard, the first letter of its name in lower case for a
// creature, and "*" for an item.
void send_glyphs(const content& data);

}  // namespace quota
