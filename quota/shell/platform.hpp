// quota/shell/platform.hpp — what differs between the desktop program and the one in a browser.
//
// Contract: platform_terminal gives `options` with the platform's drawing library when they name
// none: SDL on the desktop, the page's canvas in the browser; in the browser also the window
// (the canvas) when they name no backend, as the page's standard input looks like a text
// terminal to the terminal's own choice. platform_dungeon makes the dungeon of one play-through
// for the run's seed: on the desktop by starting the configured generator in `folders`
// (fetch_configured_dungeon, its reports on stderr); in the browser, which cannot start programs,
// with the generator linked in (generate_configured_dungeon), which makes the same dungeon.
// platform_keep_folders makes the user's `folders` outlive the run: on the desktop they are on
// the disk already; in the browser the page's own storage fills them now and keeps them from then
// on (quota/shell/browser_storage.js). It returns why they are not kept ("" when they are):
// in a browser that gives the page no storage they last as long as the page. Each build compiles
// one of platform_desktop.cpp and platform_browser.cpp.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "quota/data/config.hpp"
#include "quota/dungeon/configured_dungeon.hpp"
#include "quota/dungeon/dungeon_text.hpp"
#include "terminal/terminal.hpp"

namespace quota {

terminal_options platform_terminal(terminal_options options);

dungeon_text platform_dungeon(const configuration& settings, std::optional<unsigned> seed,
                              const dungeon_folders& folders);

std::string platform_keep_folders(const std::vector<std::filesystem::path>& folders);

}  // namespace quota
