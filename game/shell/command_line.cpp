/*
 * Scans the arguments from left to right into an optional seed and throws usage_error at the first
 * one it cannot accept. Both spellings of the option pass their text to the same digits-only
 * parser, so they accept the same numbers.
 */
#include "game/shell/command_line.hpp"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

namespace quota {

namespace {

// Only plain decimal digits: strtoul alone would take "-1", "+5" and " 5" as well.
unsigned parse_seed(const std::string& text) {
  bool digits = !text.empty();
  // The cast matters because isdigit is undefined for a negative char.
  for (char c : text) digits = digits && std::isdigit(static_cast<unsigned char>(c));
  if (!digits) throw usage_error("the seed must be a number, not \"" + text + "\"");
  errno = 0;
  unsigned long value = std::strtoul(text.c_str(), nullptr, 10);
  // Where unsigned long is wider than unsigned, 4294967296 converts without ERANGE, and the cast
  // below would wrap it to 0.
  if (errno == ERANGE || value > std::numeric_limits<unsigned>::max())
    throw usage_error("the seed " + text + " is too large");
  return static_cast<unsigned>(value);
}

}  // namespace

command_line parse_command_line(int argc, const char* const* argv) {
  command_line options;
  const std::string prefix = "--seed=";
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (options.seed) throw usage_error("unexpected argument \"" + argument + "\"");
    if (argument == "--seed") {
      if (i + 1 == argc) throw usage_error("--seed needs a number");
      // Advancing i here consumes the number, so the loop does not take it for an argument of its
      // own.
      options.seed = parse_seed(argv[++i]);
    } else if (argument.compare(0, prefix.size(), prefix) == 0) {
      options.seed = parse_seed(argument.substr(prefix.size()));
    } else {
      throw usage_error("unknown argument \"" + argument + "\"");
    }
  }
  return options;
}

}  // namespace quota
