/*
 * Formats text into log lines cut to a limit, and puts together the notice that opens a log.
 * add_message takes the limit from the settings and hands its arguments to append_message, which
 * formats and appends. The notice sends only its date line that way and adds the others directly,
 * uncut. No state is kept between calls: the caller owns the log.
 */
#include "quota/rules/message_log.hpp"

#include <algorithm>
#include <cstdio>

#include "quota/common/failure.hpp"
#include "quota/data/config.hpp"
#include "quota/data/key_words.hpp"

namespace quota {

// A width of zero or less gives 1, so the cast never turns a negative number into a huge size.
std::size_t message_limit(int width) { return static_cast<std::size_t>(std::max(1, width)); }

std::size_t message_limit(const configuration& c) {
  return c.mPresentation.messages == message_layout::wrapped ? WRAPPED_MESSAGE_LIMIT
                                                             : message_limit(c.MAP_WIDTH_CELLS);
}

void append_message(message_log& log, std::size_t limit, const char* format,
                    std::va_list arguments) {
  // vsnprintf writes at most limit characters and always terminates within limit + 1.
  std::vector<char> buffer(limit + 1, '\0');
  // With a limit of 5, "Welcome" is stored as "Welco"; the sixth byte holds the terminator.
  std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
  log.emplace_back(buffer.data());
}

void add_message(message_log& log, const configuration& settings, const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  append_message(log, message_limit(settings), format, arguments);
  va_end(arguments);
}

std::string with_article(const std::string& name) {
  // Emptiness is tested first, as front() on an empty string is undefined.
  const bool vowel =
      !name.empty() && std::string("AEIOUaeiou").find(name.front()) != std::string::npos;
  return (vowel ? "an " : "a ") + name;
}

std::string first_steps(const key_map& keys, bool with_help) {
  std::string said;
  // The comma depends on what was already said, so a skipped first command leaves none in front.
  const auto part = [&](int command, const char* what) {
    const std::string key = first_readable_key(keys, command);
    if (key.empty()) return;
    said += (said.empty() ? "" : ", ") + key + what;
  };
  part(CMD_EXPLORE, " to explore");
  part(CMD_DESCEND, " to go down");
  if (with_help) part(CMD_HELP, " for help");
  return said;
}

message_log welcome_notice(const std::tm& today, const configuration& settings) {
  message_log log{"Welcome to the dungeon.", "",
                  "Please follow all instructions given to you by the dungeon rangers.", ""};
  // The dungeon's calendar counts years from 500 where the machine's counts them from 1900.
  add_message(log, settings, "Additional notices (%d/%d/%d):", today.tm_mday, today.tm_mon + 1,
              today.tm_year + 500);
  // Added directly, so that a narrow map cannot cut it inside a colour tag.
  log.emplace_back(
      "Critically endangered species such as dragons may not be slain under "
      "[color=red]any[color=white] circumstances.");
  // The newest line, so the first frame shows it; appended whole, as the messages wrap.
  if (settings.mPresentation.first_steps) {
    if (const std::string keys = first_steps(settings.mKeys, true); !keys.empty())
      log.push_back("Press " + keys + ".");
  }
  return log;
}

std::tm local_date() {
  std::time_t now = std::time(nullptr);
  std::tm today{};
  localtime_r(&now, &today);
  return today;
}

message_log welcome_notice(const configuration& settings) {
  return welcome_notice(local_date(), settings);
}

}  // namespace quota
