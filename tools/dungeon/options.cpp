/*
 * Turns the argument strings into generator_options, or throws usage_error at the first one it
 * cannot accept. Arguments are read from left to right, so a repeated option overwrites its
 * earlier value, and options not given keep their defaults. Numbers share one strict digit parser;
 * level count and sizes are then checked against a range, while a seed may be any 64-bit value.
 * The environment is consulted last, and only if no seed was given.
 */
#include "tools/dungeon/options.hpp"

#include "tools/dungeon/dungeon.hpp"
#include "tools/dungeon/level_generator.hpp"

#include <charconv>

namespace quota::dungeon_tool {
namespace {

// Digits only: a sign, spaces or a trailing suffix make the text no number at all.
std::optional<std::uint64_t> whole_number(const std::string& text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Parsing stops without an error at the first non-digit after a number, so "12x" is rejected
  // only because stop is not end; a value beyond 64 bits sets error.
  if (text.empty() || error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return value;
}

// The range is checked on the 64-bit value, before the cast, so 4294967301 is refused instead of
// wrapping to 5. least must not be negative, or its unsigned form would exceed every sensible
// value.
int bounded_number(const std::string& option, const std::string& text, int least, int most) {
  const std::optional<std::uint64_t> value = whole_number(text);
  if (!value || *value < static_cast<std::uint64_t>(least) ||
      *value > static_cast<std::uint64_t>(most)) {
    throw usage_error(option + " needs a whole number from " + std::to_string(least) + " to " +
                      std::to_string(most) + ", not '" + text + "'");
  }
  return static_cast<int>(*value);
}

}  // namespace

std::string usage_line() {
  return "usage: quota-dungeon [--levels N] [--width N] [--height N] [--seed N] [--output FILE]";
}

// The limits come from the constants that parse_options checks, but the defaults are plain text
// and must be kept in step with generator_options by hand.
std::string usage_text() {
  // Laid out by hand so that each option of the help starts a line of its own.
  // clang-format off
  return usage_line() + "\n" +
         "  --levels N     number of levels, 1 to " + std::to_string(maximum_level_count) +
         " (default 5)\n"
         "  --width N      columns of every level, " + std::to_string(minimum_level_width) +
         " to " + std::to_string(maximum_level_size) + " (default 60)\n"
         "  --height N     rows of every level, " + std::to_string(minimum_level_height) +
         " to " + std::to_string(maximum_level_size) + " (default 30)\n"
         "  --seed N       make the dungeon reproducible (default: " + seed_variable +
         " when it holds a number, else random)\n"
         "  --output FILE  file to write (default dungeon.txt)\n";
  // clang-format on
}

generator_options parse_options(const std::vector<std::string>& arguments,
                                const char* seed_from_environment) {
  generator_options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--help" || option == "-h") {
      // Parsing goes on after a help request, so a later bad argument still throws.
      options.help = true;
      continue;
    }
    if (option != "--levels" && option != "--width" && option != "--height" && option != "--seed" &&
        option != "--output") {
      throw usage_error("unknown option '" + option + "'");
    }
    if (i + 1 == arguments.size()) {
      throw usage_error(option + " needs a value");
    }
    // The next argument is taken as the value whatever it looks like: "--output --help" names a
    // file "--help".
    const std::string& value = arguments[++i];
    if (option == "--levels") {
      options.levels = bounded_number(option, value, 1, maximum_level_count);
    } else if (option == "--width") {
      options.width = bounded_number(option, value, minimum_level_width, maximum_level_size);
    } else if (option == "--height") {
      options.height = bounded_number(option, value, minimum_level_height, maximum_level_size);
    } else if (option == "--seed") {
      options.seed = whole_number(value);
      if (!options.seed) {
        throw usage_error("--seed needs a whole number, not '" + value + "'");
      }
    } else {
      if (value.empty()) {
        throw usage_error("--output needs a file name");
      }
      options.output = value;
    }
  }
  if (!options.seed && seed_from_environment != nullptr) {
    // Unlike a bad --seed, text here that is no number is not an error; the seed just stays empty.
    options.seed = whole_number(seed_from_environment);
  }
  return options;
}

}  // namespace quota::dungeon_tool
