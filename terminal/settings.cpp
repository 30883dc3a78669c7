/*
 * Turns one configuration string into a typed setting, or into nothing when some part of it is not
 * understood. parse_setting cuts the text at its first colon: the part before it picks a reader,
 * the part after it goes through split_fields and read_fields, which leave at most one positional
 * value and a map of named ones. The reader then checks the keys, converts the values with the
 * small helpers and fills its struct. A failure travels up as nullopt, so a half-filled setting is
 * not handed out.
 */
#include "terminal/settings.hpp"

#include "terminal/markup.hpp"

#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

namespace terminal_core {

namespace {

std::string_view trim(std::string_view text) {
  // The cast matters: isspace is undefined for negative values other than EOF, and bytes of UTF-8
  // text are negative where char is signed.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

// One field as written, its quotes removed; the characters that stood inside quotes are taken
// as they are: never trimmed, never a separator.
struct marked_text {
  std::string chars;
  // One flag per byte of chars. Going through add() keeps both the same length, which trimmed and
  // unquoted_equals rely on when they index both with one position.
  std::vector<bool> quoted;

  void add(char c, bool inside_quotes) {
    chars += c;
    quoted.push_back(inside_quotes);
  }
};

// Splits at commas outside quotes. Inside quotes, the quote character written twice stands for
// itself. nullopt when a quote is left open.
std::optional<std::vector<marked_text>> split_fields(std::string_view text) {
  // Starting with one field means empty text gives one empty field, and a trailing comma an empty
  // last one; read_fields refuses both.
  std::vector<marked_text> fields(1);
  char quote = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Tested before the closing quote: 'it''s' gives it's, while in the other order the quote
    // would close and reopen and give its.
    if (quote != 0 && c == quote && i + 1 < text.size() && text[i + 1] == quote) {
      fields.back().add(c, true);
      ++i;
    } else if (quote != 0 && c == quote) {
      quote = 0;
    } else if (quote == 0 && (c == '\'' || c == '"')) {
      quote = c;
    } else if (quote == 0 && c == ',') {
      fields.emplace_back();
    } else {
      fields.back().add(c, quote != 0);
    }
  }
  if (quote != 0) return std::nullopt;
  return fields;
}

// The characters of [begin, end) without the white space outside quotes at either end.
std::string trimmed(const marked_text& field, std::size_t begin, std::size_t end) {
  auto blank = [&](std::size_t i) {
    return !field.quoted[i] && std::isspace(static_cast<unsigned char>(field.chars[i]));
  };
  while (begin < end && blank(begin)) ++begin;
  while (end > begin && blank(end - 1)) --end;
  return field.chars.substr(begin, end - begin);
}

// The first '=' outside quotes divides key from value, so a=b=c reads as key a with value b=c.
std::size_t unquoted_equals(const marked_text& field) {
  for (std::size_t i = 0; i < field.chars.size(); ++i)
    if (field.chars[i] == '=' && !field.quoted[i]) return i;
  return std::string::npos;
}

struct fields {
  std::optional<std::string> positional;  // a first field without '='
  std::map<std::string, std::string> named;
};

std::optional<fields> read_fields(std::string_view body) {
  auto split = split_fields(body);
  if (!split) return std::nullopt;
  fields result;
  for (std::size_t i = 0; i < split->size(); ++i) {
    const marked_text& field = (*split)[i];
    const std::size_t equals = unquoted_equals(field);
    if (equals == std::string::npos) {
      std::string value = trimmed(field, 0, field.chars.size());
      // Only the first field may lack an '=', and it must not be empty, so a file name written
      // after size=8x8 is refused.
      if (i != 0 || value.empty()) return std::nullopt;
      result.positional = std::move(value);
      continue;
    }
    std::string key = trimmed(field, 0, equals);
    // A repeated key is refused instead of one value silently winning. An empty value does pass:
    // title= gives an empty title, while the number readers refuse it themselves.
    if (key.empty() || result.named.count(key) != 0) return std::nullopt;
    result.named[key] = trimmed(field, equals + 1, field.chars.size());
  }
  return result;
}

// Sizes are bounded so that pixel sizes (cells times cell size) cannot overflow.
std::optional<int> positive_number(std::string_view text) {
  constexpr int LARGEST = 4096;
  // At most four digits keep value at 9999 or less, so the loop cannot overflow; the check after
  // it then refuses 0 and 4097 to 9999. Leading zeros are accepted: 0080 is 80.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value <= 0 || value > LARGEST) return std::nullopt;
  return value;
}

// "80x25" gives 80 and 25. Spaces around the x or a second x fail in positive_number, which takes
// digits only.
std::optional<std::pair<int, int>> size_pair(std::string_view text) {
  std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  auto width = positive_number(text.substr(0, x));
  auto height = positive_number(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return std::make_pair(*width, *height);
}

std::optional<bool> boolean(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

// Makes a misspelt key fail the whole setting instead of being ignored. Having no named fields
// passes, so readers check for required keys themselves.
bool only_keys(const fields& f, std::initializer_list<const char*> allowed) {
  for (const auto& [key, value] : f.named) {
    bool known = false;
    for (const char* name : allowed) known = known || key == name;
    if (!known) return false;
  }
  return true;
}

// Keys left out stay unset in the result, which keeps "not given" apart from any given value.
std::optional<setting> window_from(const fields& f) {
  if (f.positional || !only_keys(f, {"size", "cellsize", "scale", "title"})) return std::nullopt;
  window_setting window;
  if (auto size = f.named.find("size"); size != f.named.end()) {
    auto pair = size_pair(size->second);
    if (!pair) return std::nullopt;
    window.columns = pair->first;
    window.rows = pair->second;
  }
  if (auto cell = f.named.find("cellsize"); cell != f.named.end()) {
    auto pair = size_pair(cell->second);
    if (!pair) return std::nullopt;
    window.cell_width = pair->first;
    window.cell_height = pair->second;
  }
  if (auto scale = f.named.find("scale"); scale != f.named.end()) {
    constexpr int LARGEST_SCALE = 8;
    window.scale = positive_number(scale->second);
    // positive_number lets through up to 4096, so the tighter limit is applied here.
    if (!window.scale || *window.scale > LARGEST_SCALE) return std::nullopt;
  }
  if (auto title = f.named.find("title"); title != f.named.end()) window.title = title->second;
  return window;
}

std::optional<tile_align> align_from(std::string_view text) {
  static const std::map<std::string_view, tile_align> names = {
      {"top-left", tile_align::top_left},
      {"top-right", tile_align::top_right},
      {"bottom-left", tile_align::bottom_left},
      {"bottom-right", tile_align::bottom_right},
      {"center", tile_align::center}};
  auto found = names.find(text);
  if (found == names.end()) return std::nullopt;
  return found->second;
}

// The file and the size are required; without align the tile sits at the top left.
std::optional<setting> tileset_from(int base_code, const fields& f) {
  if (!f.positional || !only_keys(f, {"size", "align"})) return std::nullopt;
  auto size = f.named.find("size");
  if (size == f.named.end()) return std::nullopt;
  auto pair = size_pair(size->second);
  if (!pair) return std::nullopt;
  tileset_setting tileset{base_code, *f.positional, pair->first, pair->second,
                          tile_align::top_left};
  if (auto align = f.named.find("align"); align != f.named.end()) {
    auto value = align_from(align->second);
    if (!value) return std::nullopt;
    tileset.align = *value;
  }
  return tileset;
}

std::optional<setting> font_from(const fields& f) {
  if (!f.positional || !only_keys(f, {"size"})) return std::nullopt;
  auto size = f.named.find("size");
  if (size == f.named.end()) return std::nullopt;
  auto points = positive_number(size->second);
  if (!points) return std::nullopt;
  return font_setting{*f.positional, *points};
}

std::optional<setting> input_from(const fields& f) {
  if (f.positional || !only_keys(f, {"events", "sticky-close"})) return std::nullopt;
  input_setting input;
  if (auto events = f.named.find("events"); events != f.named.end()) {
    // Naming events at all settles both flags: events=keypress also turns mousemove off, and
    // events=none turns both off. Without the key both stay unset.
    input.keypress = false;
    input.mousemove = false;
    std::string_view rest = events->second;
    while (true) {
      std::size_t plus = rest.find('+');
      std::string_view name = trim(rest.substr(0, plus));
      if (name == "keypress")
        input.keypress = true;
      else if (name == "mousemove")
        input.mousemove = true;
      else if (name != "none")
        return std::nullopt;
      // Must come before remove_prefix: npos + 1 wraps to 0, so nothing would be removed and the
      // loop would not end.
      if (plus == std::string_view::npos) break;
      rest.remove_prefix(plus + 1);
    }
  }
  if (auto sticky = f.named.find("sticky-close"); sticky != f.named.end()) {
    input.sticky_close = boolean(sticky->second);
    // Tests whether a value was read, not the value itself, so sticky-close=false is accepted.
    if (!input.sticky_close) return std::nullopt;
  }
  return input;
}

// "0xE000" as a group name: the first code of a tileset.
std::optional<int> code_group(std::string_view group) {
  // The prefix and one to six digits: at most 0xFFFFFF, which fits an int, so the range needs
  // checking only after the loop. 0xE0 gives 14 * 16 + 0 = 224.
  if (group.size() < 3 || group.size() > 8 || group[0] != '0' ||
      (group[1] != 'x' && group[1] != 'X'))
    return std::nullopt;
  int code = 0;
  for (char c : group.substr(2)) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    code = code * 16 + (std::isdigit(static_cast<unsigned char>(c))
                            ? c - '0'
                            : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
  }
  // The last Unicode code point; 0x110000 has few enough digits but is refused here.
  if (code > 0x10FFFF) return std::nullopt;
  return code;
}

std::optional<setting> glyph_from(const fields& f) {
  constexpr std::size_t LONGEST = 8;
  if (!f.positional || !only_keys(f, {"text", "color", "background", "skip"})) return std::nullopt;
  const auto code = code_group(*f.positional);
  if (!code) return std::nullopt;
  glyph_setting glyph;
  glyph.code = *code;
  if (auto text = f.named.find("text"); text != f.named.end()) {
    glyph.text = decode_utf8(text->second);
    // Measured after decoding, so the limit counts code points and not bytes.
    if (glyph.text.size() > LONGEST) return std::nullopt;
  }
  if (auto color = f.named.find("color"); color != f.named.end()) {
    auto value = color_from_name(color->second);
    if (!value) return std::nullopt;
    glyph.color = *value;
  }
  if (auto background = f.named.find("background"); background != f.named.end()) {
    // Left unset when not given, which differs from black: compose_cells leaves the cell alone for
    // a glyph with neither text nor background, but puts black behind one that has text.
    glyph.background = color_from_name(background->second);
    if (!glyph.background) return std::nullopt;
  }
  if (auto skip = f.named.find("skip"); skip != f.named.end()) {
    // Read by hand because 0 is allowed here and positive_number refuses it.
    if (skip->second.size() != 1 || skip->second[0] < '0' || skip->second[0] > '8')
      return std::nullopt;
    glyph.skip = skip->second[0] - '0';
  }
  return glyph;
}

}  // namespace

std::optional<setting> parse_setting(std::string_view text) {
  // Only the first colon divides, so file names and titles may contain colons.
  std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view group = trim(text.substr(0, colon));
  auto body = read_fields(text.substr(colon + 1));
  if (!body) return std::nullopt;
  if (group == "window") return window_from(*body);
  if (group == "font") return font_from(*body);
  if (group == "input") return input_from(*body);
  if (group == "glyph") return glyph_from(*body);
  // Tried after the words; it cannot clash with them, since a code has to start with 0.
  if (auto code = code_group(group)) return tileset_from(*code, *body);
  return std::nullopt;
}

}  // namespace terminal_core
