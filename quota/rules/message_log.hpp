// quota/rules/message_log.hpp — the message log: formatted lines with a length limit, and the
// welcome notice every game's log starts with.
//
// A log is a plain vector of lines, oldest first; nothing here removes lines. add_message cuts
// its text as the presentation's message layout asks: to the map's width in cells when the
// messages stand one a row, unwrapped; to a fixed generous length when the view wraps them, so
// that the view alone, which knows its message area, fits them to it. Lines appended to the
// log directly are not cut. Formats are printf formats and must match their arguments (the
// compiler checks the literal ones).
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

// The longest wrapped message add_message keeps: far more than any line the game says, so that
// the view shows every one whole, yet a bound on what one line may hold.
constexpr std::size_t WRAPPED_MESSAGE_LIMIT = 1024;

// The longest line add_message keeps for messages cut to `width` cells: at least 1.
std::size_t message_limit(int width);

// The longest line add_message keeps with `c`: message_limit of the map's width in cells for
// messages one a row, WRAPPED_MESSAGE_LIMIT for wrapped ones.
std::size_t message_limit(const configuration& c);

// Formats into at most `limit` characters and appends the result.
void append_message(message_log& log, std::size_t limit, const char* format,
                    std::va_list arguments);

// Formats and appends one line cut to message_limit(settings).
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
