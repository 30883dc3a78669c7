/*
 * Turns the difference between two pictures of cells into bytes for a terminal. update() walks the
 * new picture row by row against the remembered one; for a changed cell it emits a cursor move if
 * one is needed, lets pen() and colour() switch colours, and appends the character. The remembered
 * cells and pen match the terminal only while the caller writes each returned string, in order.
 */
#include "terminal/ansi_screen.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace terminal_core {

namespace {

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void append_number(std::string& out, int value) {
  char digits[12];
  int count = 0;
  // Negative values print as 0. The digits come out lowest first and are copied back in reverse,
  // and the do loop runs once even for 0, which gives "0".
  unsigned rest = value < 0 ? 0u : static_cast<unsigned>(value);
  do {
    digits[count++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  while (count > 0) out += digits[--count];
}

int channel(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

// The six levels of each channel of the palette's colour cube.
constexpr int CUBE[6] = {0, 95, 135, 175, 215, 255};

// The strict comparison keeps the darker level on a tie: 115 lies 20 from both 95 and 135 and
// gives step 1.
int nearest_cube_step(int value) {
  int best = 0;
  for (int i = 1; i < 6; ++i)
    if (std::abs(CUBE[i] - value) < std::abs(CUBE[best] - value)) best = i;
  return best;
}

int distance(int r, int g, int b, int r2, int g2, int b2) {
  return (r - r2) * (r - r2) + (g - g2) * (g - g2) + (b - b2) * (b - b2);
}

}  // namespace

colour_depth colour_depth_of(const char* colorterm) {
  if (colorterm != nullptr &&
      (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0))
    return colour_depth::direct_24_bit;
  return colour_depth::palette_256;
}

int palette_index(std::uint32_t rgb) {
  const int r = channel(rgb, 16), g = channel(rgb, 8), b = channel(rgb, 0);
  const int cr = nearest_cube_step(r), cg = nearest_cube_step(g), cb = nearest_cube_step(b);
  const int cube_distance = distance(r, g, b, CUBE[cr], CUBE[cg], CUBE[cb]);
  // The grey ramp: 24 greys from 8 to 238 in steps of 10.
  const int average = (r + g + b) / 3;
  // Adding 5 rounds to the nearest step, and the ends are clamped: an average of 100 gives step 9
  // (grey 98), and 255 gives step 23 (grey 238).
  const int grey_step = average < 8 ? 0 : std::min(23, (average - 8 + 5) / 10);
  const int grey = 8 + 10 * grey_step;
  // The cube wins ties. 0x808080 is 147 from its cube colour (135, 135, 135) but 0 from grey 128,
  // so it gives 232 + 12 = 244; black matches the cube exactly and gives 16.
  if (distance(r, g, b, grey, grey, grey) < cube_distance) return 232 + grey_step;
  return 16 + 36 * cr + 6 * cg + cb;
}

void ansi_screen::colour(std::string& out, bool background, std::uint32_t rgb) const {
  out += background ? "48;" : "38;";
  if (mDepth == colour_depth::direct_24_bit) {
    out += "2;";
    append_number(out, channel(rgb, 16));
    out += ';';
    append_number(out, channel(rgb, 8));
    out += ';';
    append_number(out, channel(rgb, 0));
  } else {
    out += "5;";
    append_number(out, palette_index(rgb));
  }
}

// Both colours share one sequence, joined by a semicolon when both change. While the pen is
// unknown both are sent, whatever the remembered values say.
void ansi_screen::pen(std::string& out, const text_cell& cell) {
  const bool color = !mPenKnown || mPenColor != cell.color;
  const bool background = !mPenKnown || mPenBackground != cell.background;
  if (!color && !background) return;
  out += "\x1b[";
  if (color) colour(out, false, cell.color);
  if (color && background) out += ';';
  if (background) colour(out, true, cell.background);
  out += 'm';
  mPenKnown = true;
  mPenColor = cell.color;
  mPenBackground = cell.background;
}

std::string ansi_screen::update(const text_picture& picture, int origin_x, int origin_y) {
  std::string out;
  out.reserve(4096);
  const bool fresh = mShown.columns != picture.columns || mShown.rows != picture.rows ||
                     mOriginX != origin_x || mOriginY != origin_y;
  if (fresh) {
    // Erasing takes the current background, so the pen is black first.
    mPenKnown = false;
    pen(out, text_cell{});
    out += "\x1b[2J";
    mShown = picture;
    // Copying the picture only gives mShown its size. The erased screen holds blank cells, so the
    // copy is blanked too, and the loop below then finds the cells that still need sending.
    for (text_cell& cell : mShown.cells) cell = text_cell{};
    mOriginX = origin_x;
    mOriginY = origin_y;
  }
  int cursor_x = -1, cursor_y = -1;  // unknown
  for (int y = 0; y < picture.rows; ++y) {
    for (int x = 0; x < picture.columns; ++x) {
      const std::size_t index = static_cast<std::size_t>(y) * picture.columns + x;
      const text_cell& cell = picture.cells[index];
      if (cell == mShown.cells[index]) continue;
      if (x != cursor_x || y != cursor_y) {
        out += "\x1b[";
        // The terminal counts from 1 and takes the row first: cell (0, 0) with origin (2, 1) is
        // sent as "2;3".
        append_number(out, origin_y + y + 1);
        out += ';';
        append_number(out, origin_x + x + 1);
        out += 'H';
      }
      pen(out, cell);
      append_utf8(out, cell.character);
      mShown.cells[index] = cell;
      // After the last column this equals the column count, which no cell has, so the next row
      // starts with a cursor move and does not depend on how the terminal wraps.
      cursor_x = x + 1;
      cursor_y = y;
    }
  }
  return out;
}

}  // namespace terminal_core
