#include "quota/shell/command_line.hpp"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace quota {

namespace {

// Only plain decimal digits: strtoul alone would take "-1", "+5" and " 5" as well.
unsigned parse_seed(const std::string& text) {
  bool digits = !text.empty();
  for (char c : text) digits = digits && std::isdigit(static_cast<unsigned char>(c));
  if (!digits) throw usage_error("the seed must be a number, not \"" + text + "\"");
  errno = 0;
  unsigned long value = std::strtoul(text.c_str(), nullptr, 10);
  if (errno == ERANGE || value > std::numeric_limits<unsigned>::max())
    throw usage_error("the seed " + text + " is too large");
  return static_cast<unsigned>(value);
}

// The value of option `name` at argv[i], given as "NAME VALUE" or "NAME=VALUE"; advances i past
// it. None when argv[i] is another argument.
std::optional<std::string> option_value(const std::string& name, int argc, const char* const* argv,
                                        int& i) {
  const std::string argument = argv[i];
  if (argument == name) {
    if (i + 1 == argc) throw usage_error(name + " needs a value");
    return std::string(argv[++i]);
  }
  if (argument.compare(0, name.size() + 1, name + "=") == 0)
    return argument.substr(name.size() + 1);
  return std::nullopt;
}

template <class T>
void set_once(std::optional<T>& option, T value, const std::string& name) {
  if (option) throw usage_error(name + " is given twice");
  option = std::move(value);
}

std::string file_name(std::string value, const std::string& name) {
  if (value.empty()) throw usage_error(name + " needs a file name");
  return value;
}

// Sets a flag that takes no value, refusing it a second time.
void set_flag(bool& flag, const std::string& name) {
  if (flag) throw usage_error(name + " is given twice");
  flag = true;
}

}  // namespace

command_line parse_command_line(int argc, const char* const* argv) {
  command_line options;
  // Help is answered before anything else is judged: whoever asks for it may not know the rest.
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--help") {
      options.help = true;
      return options;
    }
  for (int i = 1; i < argc; ++i) {
    if (auto seed = option_value("--seed", argc, argv, i)) {
      set_once(options.seed, parse_seed(*seed), "--seed");
    } else if (auto record = option_value("--record", argc, argv, i)) {
      set_once(options.record, file_name(*record, "--record"), "--record");
    } else if (auto replay = option_value("--replay", argc, argv, i)) {
      set_once(options.replay, file_name(*replay, "--replay"), "--replay");
    } else if (std::string_view(argv[i]) == "--help") {
      options.help = true;
    } else if (std::string_view(argv[i]) == "--text") {
      set_flag(options.text, "--text");
    } else if (std::string_view(argv[i]) == "--fast") {
      set_flag(options.fast, "--fast");
    } else {
      throw usage_error("unknown argument \"" + std::string(argv[i]) + "\"");
    }
  }
  if (options.seed && options.replay)
    throw usage_error("--seed and --replay cannot be given together: a recording has its seed");
  if (options.fast && !options.replay) throw usage_error("--fast needs a --replay to hurry");
  return options;
}

}  // namespace quota
