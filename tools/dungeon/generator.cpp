/*
 * Picks a seed, builds all levels from one random_source, then flattens their rows into a single
 * string.
 */
#include "tools/dungeon/generator.hpp"

#include "tools/dungeon/dungeon.hpp"
#include "tools/dungeon/seeded_random.hpp"

#include <chrono>
#include <random>

namespace quota::dungeon_tool {

std::uint64_t fresh_seed() {
  std::random_device device;
  const auto now = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  // Shift binds tighter than xor: one draw fills the upper 32 bits, the other the lower.
  return (static_cast<std::uint64_t>(device()) << 32 ^ device()) ^ now;
}

std::string dungeon_as_text(const std::vector<level>& levels) {
  std::string text;
  for (const level& map : levels) {
    for (int y = 0; y < map.height(); ++y) {
      text += map.row(y);
      text += '\n';
    }
  }
  return text;
}

std::string generate_dungeon(const generator_options& options) {
  // Tests whether a seed is present, not its value, so a seed of 0 is used as given.
  random_source random(options.seed ? *options.seed : fresh_seed());
  return dungeon_as_text(build_dungeon(options.levels, options.width, options.height, random));
}

}  // namespace quota::dungeon_tool
