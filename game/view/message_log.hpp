// game/view/message_log.hpp — the message log: formatted lines with a length limit, and the
// welcome notice every game's log starts with.
//
// A log is a plain vector of lines, oldest first; nothing here removes lines. add_message cuts
// its text to max(1, MAP_WIDTH_CELLS) characters so a line always fits the message area; lines
// appended to the log directly are not cut. Formats are printf formats and must match their
// arguments (the compiler checks the literal ones).
#pragma once

#include <cstdarg>
#include <ctime>
#include <cstddef>
#include <string>
#include <vector>

namespace quota {

using message_log = std::vector<std::string>;

// The longest line add_message keeps for a map area `map_width_cells` wide: at least 1.
std::size_t message_limit(int map_width_cells);

// Formats into at most `limit` characters and appends the result.
void append_message(message_log& log, std::size_t limit, const char* format, std::va_list arguments);

// Formats and appends one line cut to message_limit(config().MAP_WIDTH_CELLS).
void add_message(message_log& log, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The machine's local date now.
std::tm local_date();

// The notice of a game started on `today` (its date line shows day/month/year − 1900 + 500).
message_log welcome_notice(const std::tm& today);

// The notice dated with the machine's current local date.
message_log welcome_notice();

}  // namespace quota
