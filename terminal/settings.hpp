// terminal/settings.hpp — reading the configuration strings given to terminal_set8.
//
// Contract: parse_setting is a pure function of its text. It understands
//   "window: size=WxH, cellsize=WxH, scale=N, title='T'"   (every key optional)
//   "0xCODE: FILE, size=WxH, align=A"              (a tileset loaded from code CODE on)
//   "font: FILE, size=N"
//   "input: events=keypress+mousemove, sticky-close=BOOL"
//   "glyph: 0xCODE, text='T', color=C, background=C, skip=N"  (how a text terminal shows CODE)
// Values may be quoted with ' or ": quoted text is taken as it is (commas, '=' and spaces
// included), and inside it the quote character written twice stands for itself, so any title
// or file name can be given. Anything else, including sizes that are not between 1 and 4096,
// gives no setting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace terminal_core {

struct window_setting {
  std::optional<int> columns, rows;            // the grid in cells
  std::optional<int> cell_width, cell_height;  // one cell in pixels
  std::optional<int> scale;                    // the window's size in pictures, 1 to 8
  std::optional<std::string> title;
};

// Where a tile larger or smaller than a cell sits relative to its cell.
enum class tile_align { top_left, top_right, bottom_left, bottom_right, center };

struct tileset_setting {
  int base_code = 0;
  std::string file;
  int tile_width = 0, tile_height = 0;
  tile_align align = tile_align::top_left;
};

struct font_setting {
  std::string file;
  int size = 0;
};

struct input_setting {
  std::optional<bool> keypress, mousemove, sticky_close;
};

// What a text terminal shows for a tile code: `text` from the tile's cell rightwards, `skip`
// cells further on (0 to 8), in `color`; with a background, the cells of the text take it, and
// an empty text with a background gives it to one cell, keeping the character shown there.
// Colours are names or 0xAARRGGBB as in print markup; text is UTF-8, at most 8 code points.
struct glyph_setting {
  int code = 0;
  std::u32string text;
  std::uint32_t color = 0xFFFFFFFF;
  std::optional<std::uint32_t> background;
  int skip = 0;
};

using setting =
    std::variant<window_setting, tileset_setting, font_setting, input_setting, glyph_setting>;

std::optional<setting> parse_setting(std::string_view text);

}  // namespace terminal_core
