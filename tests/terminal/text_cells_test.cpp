#include <gtest/gtest.h>

#include <string>

#include "terminal/ansi_screen.hpp"
#include "terminal/text_cells.hpp"

namespace terminal_core {
namespace {

// A row of the picture as its characters.
std::u32string row(const text_picture& picture, int y) {
  std::u32string text;
  for (int x = 0; x < picture.columns; ++x) text += picture.at(x, y).character;
  return text;
}

class Cells : public testing::Test {
 protected:
  Cells() {
    mGrid.columns = 8;
    mGrid.rows = 2;
    mGrid.cell_width = 16;
    mGrid.cell_height = 32;
    mGlyphs[0xE001] = {0xE001, U"##", 0xFF808080, std::nullopt, 0};  // a wall
    mGlyphs[0xE002] = {0xE002, U"k", 0xFFFF0000, std::nullopt, 0};   // a creature
    mGlyphs[0xE003] = {0xE003, U"|", 0xFF00FF00, std::nullopt, 1};   // its health bar
    mGlyphs[0xE004] = {0xE004, U"", 0xFFFFFFFF, 0xFF0000FF, 0};      // a marker
    mGlyphs[0xE005] = {0xE005, U"  ", 0xFFFFFFFF, std::nullopt, 0};  // the frame
  }

  text_picture compose() const { return compose_cells(mFrame, mGrid, mGlyphs); }

  grid_geometry mGrid;
  glyph_table mGlyphs;
  frame_model mFrame;
};

// One frame, one row of expected characters per case: placement, layering and glyph rules.
TEST_F(Cells, PutsAndPrintsBecomeCharactersInTheirCells) {
  const struct {
    const char* what;
    void (*draw)(frame_model&);
    std::u32string row0;
  } cases[] = {
      {"a glyph fills cells from its own", [](frame_model& f) { f.put(1, 0, 0, 0, 0xE001); },
       U" ##     "},
      {"pixel offsets round to the nearest cell",
       [](frame_model& f) {
         f.put(0, 0, 40, 0, 0xE002);       // 2.5 cells: 3
         f.put(0, 0, 23, 0, 0xE001);       // 1.44 cells: 1
         f.put(11, 1, -100, -32, 0xE002);  // -6.25 cells and -1 row: (5, 0)
       },
       U" ##k k  "},
      {"the health bar stands beside its creature",
       [](frame_model& f) {
         f.put(2, 0, 0, 0, 0xE002);
         f.put(2, 0, 0, 0, 0xE003);
       },
       U"  k|    "},
      {"a higher layer covers a lower one, a frame's spaces too",
       [](frame_model& f) {
         f.set_layer(2);
         f.put(0, 0, 0, 0, 0xE005);
         f.set_layer(1);
         f.put(0, 0, 0, 0, 0xE001);
         f.put(2, 0, 0, 0, 0xE001);
       },
       U"  ##    "},
      {"characters stand for themselves, tiles without glyphs show '?'",
       [](frame_model& f) {
         f.put(0, 0, 0, 0, 'Q');
         f.put(1, 0, 0, 0, 0xE0FF);
         f.put(2, 0, 0, 0, ' ');
       },
       U"Q?      "},
      {"prints run rightwards, their spaces leave what is below, off the grid is dropped",
       [](frame_model& f) {
         f.put(1, 0, 0, 0, 0xE001);
         f.set_layer(5);
         f.print(0, 0, "a [color=red]b  cdefgh");
         f.print(-2, 1, "xyz");
       },
       U"a#b  cde"},
  };
  for (const auto& c : cases) {
    mFrame.clear();
    mFrame.set_layer(0);
    mFrame.set_composition(true);
    c.draw(mFrame);
    EXPECT_EQ(row(compose(), 0), c.row0) << c.what;
  }
}

TEST_F(Cells, ColoursAreTintedDimmedAndMarkersColourTheBackground) {
  mFrame.set_composition(true);
  mFrame.put(0, 0, 0, 0, 0xE002);
  mFrame.put(0, 0, 0, 0, 0xE004);
  mFrame.set_color(0x40FFFFFF);  // remembered
  mFrame.put(2, 0, 0, 0, 0xE001);
  mFrame.set_color(0xFF00FFFF);
  mFrame.print(0, 1, "[color=0xFF0000FF]x");
  const text_picture picture = compose();
  EXPECT_EQ(picture.at(0, 0).character, U'k');  // the marker keeps the character
  EXPECT_EQ(picture.at(0, 0).color, 0xFFFF0000u);
  EXPECT_EQ(picture.at(0, 0).background, 0xFF0000FFu);
  // At alpha 0x40 the wall keeps READABLE_SHARE and a quarter of the rest of its colour.
  const auto dimmed =
      static_cast<std::uint32_t>(128 * (READABLE_SHARE + (1 - READABLE_SHARE) * 64 / 255.0) + 0.5);
  EXPECT_EQ(picture.at(2, 0).color, 0xFF000000u | dimmed << 16 | dimmed << 8 | dimmed);
  EXPECT_EQ(picture.at(2, 0).background, 0xFF000000u);
  EXPECT_EQ(picture.at(0, 1).color, 0xFF0000FFu);  // markup over the print's colour
}

// A bar of full blocks under a line of text: the words and the gaps between them lie on the
// bar's colour, with no block characters showing through the spaces.
TEST_F(Cells, FullBlocksBecomeTheBackgroundOfTheTextOverThem) {
  mFrame.set_composition(true);
  mFrame.set_color(0xFF203040);
  for (int x = 0; x < 8; ++x) mFrame.put(x, 1, 0, 0, 0x2588);
  mFrame.set_layer(1);
  mFrame.set_color(0xFFFFFF60);
  mFrame.print(0, 1, "a b");
  const text_picture picture = compose();
  EXPECT_EQ(row(picture, 1), U"a b     ");
  for (int x : {0, 1, 2, 7}) EXPECT_EQ(picture.at(x, 1).background, 0xFF203040u) << x;
}

TEST(AnsiScreen, SendsOnlyTheCellsThatChanged) {
  text_picture picture{4, 2, std::vector<text_cell>(8)};
  picture.cells[1].character = 'a';
  ansi_screen screen(colour_depth::direct_24_bit);
  const std::string first = screen.update(picture, 2, 1);
  EXPECT_NE(first.find("\x1b[2J"), std::string::npos);  // a fresh screen is cleared first
  EXPECT_NE(first.find("\x1b[2;4H"), std::string::npos) << first;  // row 1 + 1, column 2 + 1 + 1
  EXPECT_NE(first.find("38;2;255;255;255"), std::string::npos) << first;
  EXPECT_EQ(screen.update(picture, 2, 1), "");  // nothing changed, nothing sent

  picture.cells[5].character = 'b';
  picture.cells[6] = {U'\u2588', 0xFF00FF00, 0xFF000000};
  EXPECT_EQ(screen.update(picture, 2, 1), "\x1b[3;4Hb\x1b[38;2;0;255;0m\xe2\x96\x88");

  screen.forget();  // after a resize or a resume everything is sent again
  const std::string again = screen.update(picture, 0, 0);
  EXPECT_NE(again.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(again.find("\x1b[1;2Ha"), std::string::npos) << again;
}

TEST(AnsiScreen, ColoursFitTheTerminal) {
  EXPECT_EQ(colour_depth_of("truecolor"), colour_depth::direct_24_bit);
  EXPECT_EQ(colour_depth_of("24bit"), colour_depth::direct_24_bit);
  EXPECT_EQ(colour_depth_of(nullptr), colour_depth::palette_256);
  EXPECT_EQ(colour_depth_of("yes"), colour_depth::palette_256);
  const struct {
    std::uint32_t rgb;
    int index;
  } cases[] = {{0x000000, 16}, {0xFFFFFF, 231}, {0xFF0000, 196}, {0x00FF00, 46},
               {0x0000FF, 21}, {0x808080, 244}, {0x5F87AF, 67},  {0x121212, 233}};
  for (const auto& c : cases) EXPECT_EQ(palette_index(c.rgb), c.index) << std::hex << c.rgb;
  text_picture picture{1, 1, {text_cell{'x', 0xFFFF0000, 0xFF000000}}};
  ansi_screen screen(colour_depth::palette_256);
  EXPECT_NE(screen.update(picture, 0, 0).find("38;5;196"), std::string::npos);
}

}  // namespace
}  // namespace terminal_core
