/*
 * Places a page of text in a box of terminal cells and paints it there, background tiles on one
 * layer and text on another. Callers take a box first, ask text_width and text_rows for the room
 * inside it to wrap and scroll by, then pass the same box to draw_page_text. The title takes the
 * box's first row and the footer its last, with the lines between them.
 */
#include "quota/view/page_drawing.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "quota/data/config.hpp"
#include "quota/view/formatted.hpp"
#include "quota/view/view_layers.hpp"
#include "quota/view/wrap_text.hpp"
#include "terminal/terminal.hpp"

namespace quota {

namespace {

constexpr int MARGIN = 1;  // blank cells left and right of the text
constexpr std::uint32_t TITLE = 0xFFFFFF00;
constexpr std::uint32_t FOOTER = 0xFFA0A0A0;

// Rounded up to whole tiles of `tile` cells.
int whole_tiles(int cells, int tile) { return (cells + tile - 1) / tile * tile; }

// The first row of the text wrapped to the width: the text cut to fit, at a blank if it can.
std::string cut(const std::string& text, int width) { return wrap_text(text, width).front(); }

void fill_background(const cell_box& box, const configuration& c) {
  const int code = c.tile(BACKGROUND_TILE);
  terminal_layer(PAGE_BACKGROUND_LAYER);
  terminal_clear_area(box.column, box.row, box.width, box.height);
  terminal_color(WHITE);
  // Steps by whole tiles, since one background tile spans several cells; a box whose sides are
  // multiples of the tile size is covered exactly.
  for (int row = box.row; row < box.row + box.height; row += c.REL_TILE_HEIGHT) {
    for (int column = box.column; column < box.column + box.width; column += c.REL_TILE_WIDTH)
      terminal_put(column, row, code);
  }
}

// " (A-B of N)" when the page holds more lines than it shows, else "".
std::string position_note(int top, int shown, int lines) {
  if (lines <= shown) return "";
  // top counts from 0 but the note from 1: top 4 with 10 of 30 lines shown gives " (5-14 of 30)".
  return " (" + std::to_string(top + 1) + "-" + std::to_string(top + shown) + " of " +
         std::to_string(lines) + ")";
}

}  // namespace

cell_box window_box(const configuration& c) {
  return {0, 0, c.WINDOW_WIDTH_CELLS, c.WINDOW_HEIGHT_CELLS};
}

cell_box map_box(const configuration& c) {
  return {c.UI_LEFT * c.REL_TILE_WIDTH, c.UI_TOP * c.REL_TILE_HEIGHT, c.MAP_WIDTH_CELLS,
          c.FOV_HEIGHT * c.REL_TILE_HEIGHT};
}

// The longest of title, footer and lines sets the width, and the line count plus two the height,
// neither beyond the map. With tiles 4 cells wide, 41 characters and two margins make 43 cells,
// rounded up to 44.
cell_box box_over_map(const page_text& text, const configuration& c) {
  const cell_box map = map_box(c);
  std::size_t longest = std::max(text.title.size(), text.footer.size());
  for (const std::string& line : text.lines) longest = std::max(longest, line.size());
  const int width =
      std::min(map.width, whole_tiles(static_cast<int>(longest) + 2 * MARGIN, c.REL_TILE_WIDTH));
  const int height =
      std::min(map.height, whole_tiles(static_cast<int>(text.lines.size()) + 2, c.REL_TILE_HEIGHT));
  // Centred in whole tiles, so that the background tiles cover the box exactly.
  const int left = (map.width - width) / 2 / c.REL_TILE_WIDTH * c.REL_TILE_WIDTH;
  // Dividing before multiplying rounds down to a tile edge: 20 spare rows with tiles 4 rows high
  // give 10, then 8.
  const int top = (map.height - height) / 2 / c.REL_TILE_HEIGHT * c.REL_TILE_HEIGHT;
  return {map.column + left, map.row + top, width, height};
}

int text_rows(const cell_box& box) { return std::max(0, box.height - 2); }

// At least 1, so wrapping gets a positive width even in a box narrower than its margins.
int text_width(const cell_box& box) { return std::max(1, box.width - 2 * MARGIN); }

void draw_page_text(const page_text& text, int top, const cell_box& box, const configuration& c) {
  if (box.width <= 0 || box.height <= 0) return;
  fill_background(box, c);
  terminal_layer(PAGE_TEXT_LAYER);
  terminal_clear_area(box.column, box.row, box.width, box.height);
  const int column = box.column + MARGIN;
  const int width = text_width(box);
  terminal_color(TITLE);
  print_formatted(column, box.row, "%s", cut(text.title, width).c_str());
  terminal_color(WHITE);
  const int rows = text_rows(box);
  const int lines = static_cast<int>(text.lines.size());
  // Stops scrolling at the last full screen: 30 lines in 10 rows turn a top of 25 into 20. The
  // inner max keeps the upper bound from going below 0, as std::clamp requires, when all lines
  // fit.
  const int first = std::clamp(top, 0, std::max(0, lines - rows));
  const int shown = std::min(rows, lines - first);
  for (int i = 0; i < shown; ++i) {
    print_formatted(column, box.row + 1 + i, "%s",
                    cut(text.lines[static_cast<std::size_t>(first + i)], width).c_str());
  }
  // In a box one row high the footer would overwrite the title, so it is left out. The position
  // note is added before the cut and counts towards the width.
  if (box.height > 1) {
    terminal_color(FOOTER);
    print_formatted(
        column, box.row + box.height - 1, "%s",
        cut((shown < lines && !text.overflow_footer.empty() ? text.overflow_footer : text.footer) +
                position_note(first, shown, lines),
            width)
            .c_str());
    // The colour stays set in the terminal, so later drawing would otherwise start in the footer's
    // grey.
    terminal_color(WHITE);
  }
}

}  // namespace quota
