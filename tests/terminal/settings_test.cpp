/*
 * Feeds one-line configuration strings to parse_setting and checks both the values it returns and
 * what it refuses. A result is tested for being present before it is opened, and std::get then
 * also checks that the text gave the expected kind of setting, since it throws on another kind.
 * The accepting tests go from plain options through glyph defaults and quoting to the size limit.
 * The last test holds the refusals, so a change that makes the parser more lenient shows up there.
 */
#include <gtest/gtest.h>

#include <string>

#include "terminal/settings.hpp"

namespace terminal_core {
namespace {

TEST(Settings, ReadsTheFourConfigurationStrings) {
  auto window = parse_setting("window: size=66x19, cellsize=16x32, title='Quota, the game'");
  ASSERT_TRUE(window);
  const auto& w = std::get<window_setting>(*window);
  EXPECT_EQ(w.columns, 66);
  EXPECT_EQ(w.rows, 19);
  EXPECT_EQ(w.cell_width, 16);
  EXPECT_EQ(w.cell_height, 32);
  EXPECT_EQ(w.title, "Quota, the game");
  // A scale that was not given stays empty instead of turning into a number, so it can be told
  // from a given one.
  EXPECT_EQ(w.scale, std::nullopt);
  // Single digits are not enough: 0 and 9 are refused, while 3 is taken.
  for (const char* scale : {"0", "9", "x"})
    EXPECT_FALSE(parse_setting(std::string("window: scale=") + scale)) << scale;
  EXPECT_EQ(std::get<window_setting>(*parse_setting("window: scale=3")).scale, 3);

  // A tileset has no keyword: the hexadecimal code before the colon is both what selects this kind
  // and its base_code.
  auto tiles = parse_setting("0xE000: assets/tileset.png, size=32x32, align=center");
  ASSERT_TRUE(tiles);
  const auto& t = std::get<tileset_setting>(*tiles);
  EXPECT_EQ(t.base_code, 0xE000);
  EXPECT_EQ(t.file, "assets/tileset.png");
  EXPECT_EQ(t.tile_width, 32);
  EXPECT_EQ(t.tile_height, 32);
  EXPECT_EQ(t.align, tile_align::center);

  auto font = parse_setting("font: /usr/share/fonts/x.ttf, size=20");
  ASSERT_TRUE(font);
  EXPECT_EQ(std::get<font_setting>(*font).file, "/usr/share/fonts/x.ttf");
  EXPECT_EQ(std::get<font_setting>(*font).size, 20);

  auto input = parse_setting("input: events=keypress+mousemove, sticky-close=false");
  ASSERT_TRUE(input);
  const auto& i = std::get<input_setting>(*input);
  EXPECT_EQ(i.keypress, true);
  EXPECT_EQ(i.mousemove, true);
  EXPECT_EQ(i.sticky_close, false);
}

TEST(Settings, ReadsAGlyphWithItsDefaults) {
  auto full =
      parse_setting("glyph: 0xE012, text='@ ', color=yellow, background=0xFF000080, skip=1");
  ASSERT_TRUE(full);
  const auto& g = std::get<glyph_setting>(*full);
  EXPECT_EQ(g.code, 0xE012);
  EXPECT_EQ(g.text, U"@ ");
  // Colours are held as alpha, red, green, blue: the name yellow gives full alpha FF, then FF, FF,
  // 00. The eight digits of the background keep their own alpha.
  EXPECT_EQ(g.color, 0xFFFFFF00u);
  EXPECT_EQ(g.background, 0xFF000080u);
  EXPECT_EQ(g.skip, 1);
  // The text is UTF-8 and comes out as code points: the bytes E2 96 81 carry the bits 2, 16 and 01
  // (hexadecimal), which join to the single character U+2581.
  auto bare = parse_setting("glyph: 0xE001, text='\xE2\x96\x81'");
  ASSERT_TRUE(bare);
  const auto& b = std::get<glyph_setting>(*bare);
  EXPECT_EQ(b.text, U"\u2581");
  EXPECT_EQ(b.color, 0xFFFFFFFFu);
  // Colour falls back to opaque white, but a missing background stays unset, which differs from
  // any colour.
  EXPECT_FALSE(b.background);
  EXPECT_EQ(b.skip, 0);
}

// Quoted text arrives as written: commas, '=', spaces, and the quote character written twice.
TEST(Settings, QuotedValuesArriveWhole) {
  // Doubling is needed only for the quote character that encloses the value; the other kind stands
  // for itself. Spaces count inside the quotes and are dropped around the name, the '=' and the
  // value.
  const struct {
    const char* text;
    const char* title;
  } titles[] = {{"window: title='Quota''s game'", "Quota's game"},
                {"window: title=\"Quota's game\"", "Quota's game"},
                {"window: title=\"say \"\"hi\"\"\"", "say \"hi\""},
                {"window: title='a, b=c'", "a, b=c"},
                {"window: title='  spaced  '", "  spaced  "},
                {"window: title = 'x' ", "x"},
                {"window: title=''", ""}};
  for (const auto& c : titles) {
    auto window = parse_setting(c.text);
    ASSERT_TRUE(window) << c.text;
    EXPECT_EQ(std::get<window_setting>(*window).title, c.title) << c.text;
  }

  // The size=1x1 inside the quotes belongs to the file name; splitting at commas before reading
  // quotes would yield a wrong name and width.
  auto tiles = parse_setting("0xE000: 'tiles, size=1x1.png', size=4x4, align='center'");
  ASSERT_TRUE(tiles);
  EXPECT_EQ(std::get<tileset_setting>(*tiles).file, "tiles, size=1x1.png");
  EXPECT_EQ(std::get<tileset_setting>(*tiles).tile_width, 4);
  EXPECT_EQ(std::get<tileset_setting>(*tiles).align, tile_align::center);
  auto font = parse_setting("font: ' it''s, a font.ttf', size=20");
  ASSERT_TRUE(font);
  EXPECT_EQ(std::get<font_setting>(*font).file, " it's, a font.ttf");
}

// 4096 is the largest size of a window, its cells and a tile; 4097 is refused (see below).
TEST(Settings, TakesSizesUpTo4096) {
  auto window = parse_setting("window: size=4096x4096, cellsize=4096x1");
  ASSERT_TRUE(window);
  EXPECT_EQ(std::get<window_setting>(*window).columns, 4096);
  EXPECT_EQ(std::get<window_setting>(*window).rows, 4096);
  EXPECT_EQ(std::get<window_setting>(*window).cell_width, 4096);
  EXPECT_TRUE(parse_setting("0xE000: f.png, size=4096x4096, align=center"));
  // Each side is checked by itself: the width of 1 does not make up for a height of 4097.
  EXPECT_FALSE(parse_setting("window: cellsize=1x4097"));
  EXPECT_FALSE(parse_setting("0xE000: f.png, size=4097x1, align=center"));
}

TEST(Settings, RejectsWhatItDoesNotUnderstand) {
  // Some near misses: in title='open'' the last two quotes make one literal quote, so the value
  // never closes. 0x110000 is one past the last Unicode code point, 0x10FFFF. The glyph text has
  // nine characters, and 0xF00 has three digits where the accepted colour has eight.
  const char* texts[] = {"window size=1x1",
                         "window: size=0x10",
                         "window: size=4097x1",
                         "window: size=10",
                         "window: colour=red",
                         "window: title='open",
                         "window: title='open''",
                         "0xE000: f.png",
                         "0xE000: '', size=4x4",
                         "window: 'size'=1x1=2",
                         "0xE000: f.png, size=4x4, align=middle",
                         "0xZZ: f.png, size=4x4",
                         "0x110000: f.png, size=4x4",
                         "font: f.ttf",
                         "font: f.ttf, size=-3",
                         "input: events=keypress+wheel",
                         "input: sticky-close=maybe",
                         "glyph: E000, text=x",
                         "glyph: 0xE000, text='123456789'",
                         "glyph: 0xE000, color=0xF00",
                         "glyph: 0xE000, skip=9",
                         "glyph: 0xE000, size=2",
                         "sound: on",
                         ""};
  for (const char* text : texts) EXPECT_FALSE(parse_setting(text)) << text;
}

}  // namespace
}  // namespace terminal_core
