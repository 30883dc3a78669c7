// The dungeon generator program: writes a dungeon file for the game and exits 0; a bad
// command line gets a usage message and status 2, any other failure a message and status 1.
#include "tools/dungeon/dungeon.hpp"
#include "tools/dungeon/options.hpp"
#include "tools/dungeon/seeded_random.hpp"
#include "tools/dungeon/writer.hpp"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>

namespace {

std::uint64_t fresh_seed() {
  std::random_device device;
  const auto now = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  return (static_cast<std::uint64_t>(device()) << 32 ^ device()) ^ now;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quota::dungeon_tool;
  generator_options options;
  try {
    options =
        parse_options(std::vector<std::string>(argv + 1, argv + argc), std::getenv(seed_variable));
  } catch (const usage_error& error) {
    std::cerr << "quota-dungeon: " << error.what() << '\n' << usage_line() << '\n';
    return 2;
  }
  if (options.help) {
    std::cout << usage_text();
    return 0;
  }
  try {
    random_source random(options.seed ? *options.seed : fresh_seed());
    write_dungeon(options.output,
                  build_dungeon(options.levels, options.width, options.height, random));
  } catch (const std::exception& error) {
    std::cerr << "quota-dungeon: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
