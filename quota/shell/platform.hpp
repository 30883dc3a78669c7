// quota/shell/platform.hpp — what differs between the desktop program and the one in a browser.
//
// Contract: platform_media opens the terminal's drawing library, told whether a window is
// wanted: SDL on the desktop, the page's canvas in the browser. platform_dungeon makes the
// dungeon of one play-through for the run's seed: on the desktop by starting the configured
// generator (fetch_configured_dungeon, its reports on stderr); in the browser, which cannot start
// programs, with the generator linked in (generate_configured_dungeon), which makes the same
// dungeon. Each build compiles one of platform_desktop.cpp and platform_browser.cpp.
#pragma once

#include <memory>
#include <optional>

#include "quota/data/config.hpp"
#include "quota/dungeon/dungeon_text.hpp"
#include "terminal/media.hpp"

namespace quota {

std::unique_ptr<terminal_core::media> platform_media(bool window);

dungeon_text platform_dungeon(const configuration& settings, std::optional<unsigned> seed);

}  // namespace quota
