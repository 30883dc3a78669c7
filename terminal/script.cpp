/*
 * Turns script text into a list of typed events, one line at a time. parse_script cuts the text at
 * newlines, words_of splits each line at whitespace, and read_line picks the kind of event by the
 * first word. The small readers (count, hex_digest, safe_file_name, key_code) only say whether a
 * word fits; read_line turns a refusal into a message, and parse_script adds the line number and
 * stops there.
 */
#include "terminal/script.hpp"

#include <cctype>
#include <limits>
#include <optional>

#include "terminal/key_codes.hpp"

namespace terminal_core {

namespace {

// The words are views into the script text, so they are valid only while that text lives. A
// carriage return counts as whitespace, so lines ending in CR LF read like any others.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    std::size_t end = at;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    // After trailing blanks, end equals at. Pushing that empty word would break parse_script,
    // which calls front() on the first word.
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// At most 80 characters of a word of the script as a report may show it: control characters
// (escape sequences) escaped, the rest cut off, so that a bad line can neither flood the
// terminal nor drive it.
std::string shown(std::string_view word) {
  constexpr std::size_t MOST = 80;
  std::string text;
  for (std::size_t i = 0; i < word.size() && i < MOST; ++i) {
    const auto c = static_cast<unsigned char>(word[i]);
    if (c < 0x20 || c == 0x7F) {
      constexpr char HEX[] = "0123456789abcdef";
      // The two digits are the byte's halves: an escape character, 0x1B, gives 1 and 11 and so
      // becomes \x1b. Bytes from 0x80 up pass unchanged.
      text += "\\x";
      text += HEX[c >> 4];
      text += HEX[c & 0xF];
    } else {
      text += static_cast<char>(c);
    }
  }
  // The limit counts characters of the word, not of the result: 80 control characters still yield
  // 320 characters of text.
  if (word.size() > MOST) text += "...";
  return "'" + text + "'";
}

// Takes decimal digits alone, so a sign, a point or an empty word gives nullopt, while leading
// zeros are accepted.
std::optional<int> count(std::string_view word) {
  if (word.empty()) return std::nullopt;
  long long value = 0;
  for (char c : word) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
    // Testing after every digit keeps value within int before the next multiplication, so the long
    // long cannot overflow however long the word is. 2147483647 passes, 2147483648 does not.
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
  }
  return static_cast<int>(value);
}

std::optional<std::uint64_t> hex_digest(std::string_view word) {
  // Sixteen digits of four bits fill the 64 bits exactly, so the loop needs no overflow test;
  // shorter digests are refused rather than padded.
  if (word.size() != 16) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : word) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const int digit = std::isdigit(static_cast<unsigned char>(c))
                          ? c - '0'
                          : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    value = value * 16 + static_cast<std::uint64_t>(digit);
  }
  return value;
}

// With no separator in the allowed set and no leading dot, a name cannot leave its folder: "map.1"
// passes, "../map" and ".map" do not.
bool safe_file_name(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
      return false;
  return true;
}

std::optional<int> key_code(std::string_view name) {
  for (const auto& [key, code] : terminal_keys::all_key_names())
    if (key == name) return code;
  return std::nullopt;
}

// One line's event, or the message that explains why the line is not one.
struct line_result {
  std::optional<script_event> event;
  std::string error;
};

// Needs at least one word, which parse_script ensures by skipping blank lines. The directive words
// are tried before the key names, so a key named like a directive would never be reached.
line_result read_line(const std::vector<std::string_view>& words) {
  const std::string_view head = words[0];
  script_event event;
  if (head == "MOUSE") {
    std::optional<int> x, y;
    // With the wrong number of words x and y stay empty, so the one test below refuses "MOUSE 4",
    // "MOUSE 4 7 1" and "MOUSE 4 -7" alike.
    if (words.size() == 3) {
      x = count(words[1]);
      y = count(words[2]);
    }
    if (!x || !y) return {std::nullopt, "MOUSE needs a cell column and row, e.g. 'MOUSE 4 7'"};
    event.what = script_event::kind::mouse;
    event.x = *x;
    event.y = *y;
    return {event, {}};
  }
  if (head == "WHEEL") {
    if (words.size() != 2 || (words[1] != "UP" && words[1] != "DOWN"))
      return {std::nullopt, "WHEEL needs UP or DOWN, e.g. 'WHEEL UP'"};
    event.what = script_event::kind::key;
    event.code = words[1] == "UP" ? terminal_keys::WHEEL_UP_CODE : terminal_keys::WHEEL_DOWN_CODE;
    return {event, {}};
  }
  if (head == "WAIT" || head == "FRAME") {
    std::optional<int> refreshes;
    if (words.size() == 2) refreshes = count(words[1]);
    if (!refreshes || *refreshes > MAX_REFRESHES)
      return {std::nullopt, std::string(head) + " needs a number of refreshes up to " +
                                std::to_string(MAX_REFRESHES) + ", e.g. '" + std::string(head) +
                                " 3'"};
    event.what = head == "WAIT" ? script_event::kind::wait : script_event::kind::frame;
    event.refreshes = *refreshes;
    return {event, {}};
  }
  if (head == "SNAPSHOT") {
    if (words.size() != 2 || !safe_file_name(words[1]))
      return {std::nullopt,
              "SNAPSHOT needs one name of letters, digits, '_', '-' and '.', e.g. 'SNAPSHOT map'"};
    event.what = script_event::kind::snapshot;
    event.name = std::string(words[1]);
    return {event, {}};
  }
  if (head == "CHECK") {
    std::optional<std::uint64_t> digest;
    if (words.size() == 2) digest = hex_digest(words[1]);
    if (!digest) return {std::nullopt, "CHECK needs a frame digest of 16 hex digits"};
    event.what = script_event::kind::check;
    event.digest = *digest;
    return {event, {}};
  }
  if (auto code = key_code(head)) {
    // A key stands alone on its line. Even a trailing remark is an error: "UP # go" reports the
    // '#' as unexpected.
    if (words.size() != 1)
      return {std::nullopt, "unexpected " + shown(words[1]) + " after key " + std::string(head)};
    event.what = script_event::kind::key;
    event.code = *code;
    return {event, {}};
  }
  return {std::nullopt, "unknown event " + shown(head)};
}

}  // namespace

script parse_script(std::string_view text) {
  script result;
  int line_number = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    // Steps over the newline. On a last line without one, at becomes size + 1, which still ends
    // the loop.
    at = end + 1;
    // Counted before blank lines and remarks are skipped, so that reported numbers match the lines
    // of the file.
    ++line_number;
    const auto words = words_of(line);
    if (words.empty() || words[0].front() == '#') continue;
    line_result read = read_line(words);
    if (!read.event) {
      // The events read before the bad line stay in the result, so a caller must look at
      // error_line before using them.
      result.error_line = line_number;
      result.error = std::move(read.error);
      return result;
    }
    read.event->line = line_number;
    result.events.push_back(std::move(*read.event));
  }
  return result;
}

}  // namespace terminal_core
