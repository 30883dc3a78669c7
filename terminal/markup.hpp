// terminal/markup.hpp — the text of terminal_print8: UTF-8 with inline colour tags.
//
// Contract: parse_markup is a pure function, safe on any bytes. It decodes UTF-8 (a malformed
// or truncated sequence gives U+FFFD per bad byte and never reads past the end) and splits
// the text into runs of one colour. Tags: "[color=NAME]" with NAME one of white, black, red,
// green, blue, yellow, orange, cyan, magenta, gray, grey (any case), "[color=0xAARRGGBB]",
// and "[/color]", which returns to the colour the text started with. A tag that is not
// exactly one of these is printed as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace terminal_core {

struct text_run {
  std::uint32_t color;  // ARGB
  std::u32string code_points;
};

std::vector<text_run> parse_markup(std::string_view text, std::uint32_t start_color);

// The ARGB value of a colour name or of "0xAARRGGBB"; nullopt for anything else.
std::optional<std::uint32_t> color_from_name(std::string_view name);

// Decodes UTF-8; bad bytes become U+FFFD.
std::u32string decode_utf8(std::string_view text);

}  // namespace terminal_core
