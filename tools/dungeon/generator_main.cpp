// The dungeon generator program: writes a dungeon file for the game and exits 0; a bad
// command line gets a usage message and status 2, any other failure a message and status 1.
#include "tools/dungeon/generator.hpp"
#include "tools/dungeon/options.hpp"
#include "tools/dungeon/writer.hpp"

#include <cstdlib>
#include <exception>
#include <iostream>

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
    write_dungeon(options.output, generate_dungeon(options));
  } catch (const std::exception& error) {
    std::cerr << "quota-dungeon: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
