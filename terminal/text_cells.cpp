#include "terminal/text_cells.hpp"

#include <cstdlib>

#include "terminal/markup.hpp"

namespace terminal_core {

namespace {

constexpr char32_t MISSING_GLYPH = '?';
// A full block fills its cell with its colour: in a text terminal, that is the cell's background,
// so that text over it reads as on a solid bar and not between block characters.
constexpr int FULL_BLOCK = 0x2588;
constexpr long long FAR_AWAY = 1 << 24;

bool private_tile(int code) { return code >= 0xE000 && code <= 0xF8FF; }

// A pixel offset as whole cells, rounded to the nearest (halves away from zero).
long long cells_of(long long pixels, int cell_size) {
  const long long half = cell_size / 2;
  return pixels >= 0 ? (pixels + half) / cell_size : -((-pixels + half) / cell_size);
}

// The colour `base` as drawn in the tint `argb`: channels multiplied, then dimmed by the alpha.
std::uint32_t tinted(std::uint32_t base, std::uint32_t argb) {
  if (argb == 0xFFFFFFFF) return base | 0xFF000000;  // what nearly every item is drawn in
  const double alpha = static_cast<double>(argb >> 24) / 255.0;
  const double share = READABLE_SHARE + (1.0 - READABLE_SHARE) * alpha;
  std::uint32_t result = 0xFF000000;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double channel = static_cast<double>((base >> shift) & 0xFF) *
                           static_cast<double>((argb >> shift) & 0xFF) / 255.0 * share;
    result |= static_cast<std::uint32_t>(channel + 0.5) << shift;
  }
  return result;
}

class composer {
 public:
  composer(const grid_geometry& grid, const glyph_table& glyphs) : mGlyphs(glyphs) {
    mPicture.columns = grid.columns;
    mPicture.rows = grid.rows;
    mPicture.cells.resize(static_cast<std::size_t>(grid.columns) * grid.rows);
  }

  void put(long long x, long long y, int code, std::uint32_t argb) {
    if (const glyph_setting* glyph = glyph_of(code)) {
      put_glyph(x, y, *glyph, argb);
    } else if (code == FULL_BLOCK) {
      const std::uint32_t background = tinted(0xFFFFFFFF, argb);
      write(x, y, ' ', background, &background);
    } else if (private_tile(code)) {
      write(x, y, MISSING_GLYPH, tinted(0xFFFFFFFF, argb), nullptr);
    } else if (code > ' ' && code <= 0x10FFFF && code != 0x7F) {
      write(x, y, static_cast<char32_t>(code), tinted(0xFFFFFFFF, argb), nullptr);
    }
  }

  void print(long long x, long long y, const std::string& text, std::uint32_t argb) {
    for (const text_run& run : parse_markup(text, argb)) {
      for (char32_t code_point : run.code_points) {
        // Text keeps the background below it, as it does over a bar in the window.
        if (code_point > ' ' && code_point != 0x7F)
          if (const text_cell* cell = cell_at(x, y))
            write(x, y, code_point, tinted(0xFFFFFFFF, run.color), &cell->background);
        ++x;
      }
    }
  }

  text_picture take() { return std::move(mPicture); }

 private:
  // Runs of puts share their code (a floor, a wall), so the last lookup is kept.
  const glyph_setting* glyph_of(int code) {
    if (code == mLastCode) return mLastGlyph;
    const auto found = mGlyphs.find(code);
    mLastCode = code;
    mLastGlyph = found == mGlyphs.end() ? nullptr : &found->second;
    return mLastGlyph;
  }

  void put_glyph(long long x, long long y, const glyph_setting& glyph, std::uint32_t argb) {
    x += glyph.skip;
    const std::uint32_t color = tinted(glyph.color, argb);
    std::uint32_t background = 0xFF000000;
    if (glyph.background) background = tinted(*glyph.background, argb);
    if (glyph.text.empty()) {
      if (text_cell* cell = cell_at(x, y); cell != nullptr && glyph.background)
        cell->background = background;
      return;
    }
    for (char32_t code_point : glyph.text) write(x++, y, code_point, color, &background);
  }

  void write(long long x, long long y, char32_t character, std::uint32_t color,
             const std::uint32_t* background) {
    text_cell* cell = cell_at(x, y);
    if (cell == nullptr) return;
    const std::uint32_t under = background ? *background : 0xFF000000;
    cell->character = character;
    cell->color = color;
    cell->background = under;
  }

  text_cell* cell_at(long long x, long long y) {
    if (x < 0 || y < 0 || x >= mPicture.columns || y >= mPicture.rows) return nullptr;
    return &mPicture.cells[static_cast<std::size_t>(y * mPicture.columns + x)];
  }

  const glyph_table& mGlyphs;
  int mLastCode = -1;
  const glyph_setting* mLastGlyph = nullptr;
  text_picture mPicture;
};

}  // namespace

text_picture compose_cells(const frame_model& frame, const grid_geometry& grid,
                           const glyph_table& glyphs) {
  composer cells(grid, glyphs);
  for (int layer = 0; layer < frame_model::LAYER_COUNT; ++layer) {
    for (const drawn_item& item : frame.layer(layer)) {
      if (item.what == drawn_item::kind::print) {
        cells.print(item.x, item.y, frame.text(layer, item), item.color);
        continue;
      }
      if (std::llabs(item.dx) > FAR_AWAY || std::llabs(item.dy) > FAR_AWAY) continue;
      cells.put(item.x + cells_of(item.dx, grid.cell_width),
                item.y + cells_of(item.dy, grid.cell_height), item.code, item.color);
    }
  }
  return cells.take();
}

}  // namespace terminal_core
