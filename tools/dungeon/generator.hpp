// The generator as a library: what the program writes for a command line, handed back as text,
// so that a build without processes (the browser) makes the same dungeon in its own process.
// The text is one line per row, the levels one after another without a separator.
#pragma once

#include "tools/dungeon/level.hpp"
#include "tools/dungeon/options.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace quota::dungeon_tool {

// A seed that differs from run to run: the random device mixed with the clock.
std::uint64_t fresh_seed();

std::string dungeon_as_text(const std::vector<level>& levels);

// The dungeon of `options` (levels and sizes as parse_options checked them) from its seed, or
// from a fresh one when it has none. Throws std::runtime_error as build_dungeon does.
std::string generate_dungeon(const generator_options& options);

}  // namespace quota::dungeon_tool
