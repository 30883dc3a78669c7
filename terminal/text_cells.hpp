// terminal/text_cells.hpp — a frame as the character cells of a text terminal.
//
// Contract: compose_cells is a pure function of the frame, the grid and the glyph table. It
// starts from blank cells (a space, white on black) and goes through the layers in ascending
// order, each layer's items in drawing order, like the picture does:
// - a put lands in the cell nearest to its anchor cell shifted by its pixel offset (rounded to
//   whole cells); a code of the glyph table writes its glyph there (terminal/settings.hpp),
//   any other code up to U+10FFFF outside the private-use tiles U+E000..U+F8FF is its own
//   character, a tile without a glyph shows '?', and spaces and controls show nothing;
// - a print writes one code point per cell rightwards, colours from its markup; its spaces
//   show nothing, so that lower layers stay visible between words.
// Colours are tinted by the item's colour: the channels multiply, and an alpha below opaque
// dims the cell, but never below READABLE_SHARE of its colour, so remembered cells stay legible.
// Cells outside the grid are dropped. Every character is taken to fill one cell.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "terminal/frame_model.hpp"
#include "terminal/grid_geometry.hpp"
#include "terminal/settings.hpp"

namespace terminal_core {

using glyph_table = std::unordered_map<int, glyph_setting>;

struct text_cell {
  char32_t character = ' ';
  std::uint32_t color = 0xFFFFFFFF;       // RGB, alpha opaque
  std::uint32_t background = 0xFF000000;  // RGB, alpha opaque

  bool operator==(const text_cell& other) const {
    return character == other.character && color == other.color && background == other.background;
  }
  bool operator!=(const text_cell& other) const { return !(*this == other); }
};

struct text_picture {
  int columns = 0, rows = 0;
  std::vector<text_cell> cells;  // row by row

  const text_cell& at(int x, int y) const {
    return cells[static_cast<std::size_t>(y) * columns + x];
  }
};

constexpr double READABLE_SHARE = 0.45;

text_picture compose_cells(const frame_model& frame, const grid_geometry& grid,
                           const glyph_table& glyphs);

}  // namespace terminal_core
