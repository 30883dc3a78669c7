/*
 * Turns the bytes of a print into code points grouped in runs of one colour. The parser looks for
 * a tag at each position and otherwise decodes one character there, and every step advances by at
 * least one byte, so any input comes to an end. Tags do not nest: there is one current colour and
 * one starting colour.
 */
#include "terminal/markup.hpp"

#include <cctype>

namespace terminal_core {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// The length of the UTF-8 sequence that starts with `lead`; 0 for a byte that cannot start one.
int sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms; leads above 0xF4
  // would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Decodes one code point at `at`, advancing it; a bad sequence consumes one byte.
char32_t next_code_point(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const int length = sequence_length(lead);
  if (length == 1) {
    ++at;
    return lead;
  }
  if (length == 0 || at + length > text.size()) {
    ++at;
    return REPLACEMENT;
  }
  // Keeps the lead's payload bits. For E2 82 AC the length is 3, the mask 0x0F and the value 2;
  // the next bytes make it 0x82 and then 0x20AC, the euro sign.
  char32_t value = lead & (0xFF >> (length + 1));
  for (int i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if ((byte & 0xC0) != 0x80) {
      // Only the lead is consumed, so a valid character that follows a broken sequence is still
      // decoded.
      ++at;
      return REPLACEMENT;
    }
    value = (value << 6) | (byte & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < smallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
    ++at;
    return REPLACEMENT;
  }
  at += length;
  return value;
}

std::string lower(std::string_view text) {
  std::string result(text);
  // tolower is undefined for negative values, which a plain char may hold, hence the unsigned
  // cast.
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
  std::u32string result;
  result.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) result += next_code_point(text, at);
  return result;
}

std::optional<std::uint32_t> color_from_name(std::string_view name) {
  // The length of 10 means exactly eight digits, which fill the 32 bits without overflow;
  // "0x80FF0000" is red at about half opacity.
  if (name.size() == 10 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
    std::uint32_t value = 0;
    for (char c : name.substr(2)) {
      if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
      const int digit = std::isdigit(static_cast<unsigned char>(c))
                            ? c - '0'
                            : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
      value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
  }
  static const std::pair<const char*, std::uint32_t> names[] = {
      {"white", 0xFFFFFFFF},  {"black", 0xFF000000}, {"red", 0xFFFF0000},
      {"green", 0xFF00FF00},  {"blue", 0xFF0000FF},  {"yellow", 0xFFFFFF00},
      {"orange", 0xFFFFA500}, {"cyan", 0xFF00FFFF},  {"magenta", 0xFFFF00FF},
      {"gray", 0xFF808080},   {"grey", 0xFF808080}};
  const std::string wanted = lower(name);
  for (const auto& [known, argb] : names)
    if (wanted == known) return argb;
  return std::nullopt;
}

std::vector<text_run> parse_markup(std::string_view text, std::uint32_t start_color) {
  std::vector<text_run> runs;
  std::uint32_t color = start_color;
  // A run begins only when a character arrives in a new colour, so adjacent tags leave no empty
  // runs and repeating the current colour does not split one.
  auto append = [&](char32_t code_point) {
    if (runs.empty() || runs.back().color != color) runs.push_back({color, {}});
    runs.back().code_points += code_point;
  };
  static constexpr std::string_view OPEN = "[color=", RESET = "[/color]";
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view rest = text.substr(at);
    // After "[color=red]a[color=blue]b[/color]c" the c has the starting colour, not red.
    if (rest.substr(0, RESET.size()) == RESET) {
      color = start_color;
      at += RESET.size();
      continue;
    }
    if (rest.substr(0, OPEN.size()) == OPEN) {
      const std::size_t close = rest.find(']');
      // An unclosed tag or unknown colour falls through: the '[' is printed as a character and
      // scanning resumes right after it.
      if (close != std::string_view::npos) {
        if (auto tagged = color_from_name(rest.substr(OPEN.size(), close - OPEN.size()))) {
          color = *tagged;
          // The position of ']' counts from the tag's start: for "[color=red]" it is 10, so 11
          // bytes are skipped.
          at += close + 1;
          continue;
        }
      }
    }
    append(next_code_point(text, at));
  }
  return runs;
}

}  // namespace terminal_core
