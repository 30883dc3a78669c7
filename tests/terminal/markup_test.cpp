/*
 * Checks the two steps from a marked-up string to drawable text: decoding UTF-8 into code points
 * and splitting them into runs of one colour. Bad input is never refused; a malformed tag stays
 * visible as text and a bad byte becomes U+FFFD.
 */
#include <gtest/gtest.h>

#include "terminal/markup.hpp"

namespace terminal_core {
namespace {

constexpr std::uint32_t WHITE = 0xFFFFFFFF;

// Narrows each code point to one char, so it suits only text within ASCII.
std::string ascii(const std::u32string& text) { return std::string(text.begin(), text.end()); }

TEST(Markup, NamedAndHexColoursSplitTheTextIntoRuns) {
  const auto runs = parse_markup("under [color=red]any[color=white] circumstances", WHITE);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].color, WHITE);
  EXPECT_EQ(ascii(runs[0].code_points), "under ");
  EXPECT_EQ(runs[1].color, 0xFFFF0000u);
  EXPECT_EQ(ascii(runs[1].code_points), "any");
  EXPECT_EQ(ascii(runs[2].code_points), " circumstances");

  // Eight hex digits in either case give alpha, red, green and blue. The tag stands at the very
  // start, yet no empty run comes before it.
  const auto hex = parse_markup("[color=0x80AbCdEf]x[/color]y", 0x11223344);
  ASSERT_EQ(hex.size(), 2u);
  EXPECT_EQ(hex[0].color, 0x80ABCDEFu);
  EXPECT_EQ(hex[1].color, 0x11223344u);  // [/color] returns to the starting colour
}

TEST(Markup, EveryColourNameIsKnown) {
  const std::pair<const char*, std::uint32_t> names[] = {
      {"white", 0xFFFFFFFF},  {"black", 0xFF000000}, {"red", 0xFFFF0000},
      {"green", 0xFF00FF00},  {"blue", 0xFF0000FF},  {"yellow", 0xFFFFFF00},
      {"orange", 0xFFFFA500}, {"cyan", 0xFF00FFFF},  {"magenta", 0xFFFF00FF},
      {"gray", 0xFF808080},   {"grey", 0xFF808080},  {"RED", 0xFFFF0000}};
  // The upper-case entry shows that case does not matter in names.
  for (const auto& [name, argb] : names) EXPECT_EQ(color_from_name(name), argb) << name;
}

TEST(Markup, MalformedTagsArePrintedAsText) {
  const char* texts[] = {"[color=purple]x",
                         "[color=red x",
                         "[color=0x123]x",
                         "[color=]x",
                         "[colour=red]x",
                         "[color=0xGG000000]x",
                         "[",
                         "[color="};
  for (const char* text : texts) {
    // The broken tag must neither change the colour nor split the text, so one run holds the whole
    // input.
    const auto runs = parse_markup(text, WHITE);
    ASSERT_EQ(runs.size(), 1u) << text;
    EXPECT_EQ(runs[0].color, WHITE) << text;
    EXPECT_EQ(ascii(runs[0].code_points), text);
  }
}

TEST(Markup, DecodesUtf8AndReplacesBadBytes) {
  EXPECT_EQ(decode_utf8("a\xC3\xA9\xE2\x96\x88\xF0\x9F\x90\x89"), U"a\u00E9\u2588\U0001F409");
  struct bad_case {
    std::string bytes;
    std::u32string decoded;
  };
  // Each bad byte gives its own U+FFFD, so the three-byte surrogate gives three. The last case
  // needs explicit lengths, since a plain literal would end at its zero character.
  const bad_case cases[] = {
      {"\xE2\x96", U"\uFFFD\uFFFD"},                      // truncated at the end
      {"\xE2x", U"\uFFFDx"},                              // truncated before another character
      {"\x80z", U"\uFFFDz"},                              // lone continuation byte
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {std::string("\0q", 2), std::u32string(U"\0q", 2)},
  };
  for (const bad_case& bad : cases) EXPECT_EQ(decode_utf8(bad.bytes), bad.decoded);
  const auto runs = parse_markup("[color=red]\xE2\x96", WHITE);  // truncated after a tag
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].code_points, U"\uFFFD\uFFFD");
}

}  // namespace
}  // namespace terminal_core
