// quota/rules/message_log.hpp — the message log: formatted lines with a length limit, and the
// welcome notice every game's log starts with.
//
// A log is a plain vector of lines, oldest first; nothing here removes lines. add_message cuts
// its text to the width the presentation gives messages (the map's width in cells when the
// messages stand one a row, the message area's, over the whole window, when it wraps them);
// lines appended to the log directly are not cut. Formats are printf formats and must match
// their arguments (the compiler checks the literal ones).
#pragma once

#include <cstdarg>
#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

namespace quota {

using message_log = std::vector<std::string>;

class configuration;
class key_map;

// The message area's width in cells: from the map's left edge to the window's right edge.
int message_area_width(const configuration& c);

// The width add_message cuts to, before the floor of 1: the map's width in cells for messages
// one a row, the message area's width for wrapped ones.
int message_width(const configuration& c);

// The longest line add_message keeps for a message area `width` cells wide: at least 1.
std::size_t message_limit(int width);

// Formats into at most `limit` characters and appends the result.
void append_message(message_log& log, std::size_t limit, const char* format,
                    std::va_list arguments);

// Formats and appends one line cut to message_limit(message_width(settings)).
void add_message(message_log& log, const configuration& settings, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The machine's local date now.
std::tm local_date();

// The name with "a" or "an" before it, as a line of text reads it ("a Kobold", "an Owl").
std::string with_article(const std::string& name);

// "X to explore, > to go down, F1 for help" (the last only `with_help`), with the keys the map
// gives those commands (a command without a key is left out); "" when none has one.
std::string first_steps(const key_map& keys, bool with_help);

// The notice of a game started on `today` (its date line shows day/month/year − 1900 + 500),
// its lines cut as add_message cuts them for `settings`; where the presentation says so, the
// first steps come last.
message_log welcome_notice(const std::tm& today, const configuration& settings);

// The notice dated with the machine's current local date.
message_log welcome_notice(const configuration& settings);

}  // namespace quota
