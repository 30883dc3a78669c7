/*
 * Opens the terminal and then configures it from config(), one option string at a time.
 */
#include "game/shell/terminal_setup.hpp"

#include "game/shell/config.hpp"
#include "game/shell/formatted.hpp"
#include "terminal/terminal.hpp"

namespace quota {

void open_terminal() {
  const configuration& settings = config();
  terminal_open();
  set_formatted("window: size=%dx%d, cellsize=%dx%d, title='%s'", settings.WINDOW_WIDTH_CELLS,
                settings.WINDOW_HEIGHT_CELLS, settings.CHAR_WIDTH, settings.CHAR_HEIGHT,
                settings.TITLE_STR.c_str());
  // Tiles take codes from 0xE000 upwards. Their pixel size is the cell size times REL_TILE_WIDTH
  // and REL_TILE_HEIGHT, so a tile spans that many cells.
  set_formatted("0xE000: %s, size=%dx%d, align=%s", settings.TILESET_FILE_STR.c_str(),
                settings.TILE_PIXEL_WIDTH, settings.TILE_PIXEL_HEIGHT,
                settings.ALIGN_STR.c_str());
  set_formatted("font: %s, size=%d", settings.FONT_FILE_STR.c_str(), settings.FONT_SIZE);
  terminal_set8("input: events=keypress+mousemove, sticky-close=false");
  terminal_composition(1);
}

}  // namespace quota
