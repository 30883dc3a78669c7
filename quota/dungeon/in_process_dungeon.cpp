/*
 * Turns the configured command line into options, has the linked generator make its text in
 * memory, and parses that text like a dungeon file. Only option parsing and generation have their
 * failures rewrapped; those of the size check and the reader pass through unchanged.
 */
#include "quota/dungeon/in_process_dungeon.hpp"

#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "quota/common/failure.hpp"
#include "quota/dungeon/game_map.hpp"
#include "tools/dungeon/generator.hpp"
#include "tools/dungeon/options.hpp"

namespace quota {

namespace {

// The words of the command line after the program's name.
std::vector<std::string> generator_arguments(const std::string& command) {
  std::istringstream words(command);
  std::vector<std::string> arguments;
  std::string word;
  // For an empty command this read fails, so the loop adds nothing and the list stays empty.
  words >> word;
  while (words >> word) arguments.push_back(word);
  return arguments;
}

}  // namespace

dungeon_text generate_configured_dungeon(const configuration& settings,
                                         std::optional<unsigned> seed) {
  game_map::check_sizes(settings);
  namespace tool = dungeon_tool;
  // Kept in a named string because parse_options receives a bare pointer into it.
  const std::string seed_text = seed ? std::to_string(*seed) : "";
  std::string text;
  try {
    const tool::generator_options options =
        tool::parse_options(generator_arguments(settings.DUNGEON_GENERATOR),
                            seed ? seed_text.c_str() : std::getenv(tool::seed_variable));
    // Thrown inside the try, so a help request ends as the same fatal_error as a refused option.
    if (options.help) throw tool::usage_error("it asks for the help text, not a dungeon");
    text = tool::generate_dungeon(options);
  } catch (const std::exception& failure) {
    throw fatal_error("quota: the dungeon generator \"" + settings.DUNGEON_GENERATOR +
                      "\" cannot run in the game: " + failure.what());
  }
  std::istringstream in(text);
  return read_dungeon_text(in, game_map::dungeon_cells(settings));
}

}  // namespace quota
