#include "quota/shell/terminal_setup.hpp"

#include <exception>
#include <string>

#include "quota/data/config.hpp"
#include "quota/shell/platform.hpp"
#include "quota/view/formatted.hpp"
#include "terminal/terminal.hpp"

namespace quota {

namespace {

// A value in quotes, its own quotes doubled, so that a title or file name with commas, quotes
// or spaces at its ends arrives whole.
std::string quoted(const std::string& value) {
  std::string text = "'";
  for (char c : value) {
    text += c;
    if (c == '\'') text += '\'';
  }
  return text + "'";
}

// Sends a setting that loads a file; a file that the terminal cannot load stops the program,
// reported under the configuration key that named it.
template <class Send>
void load_named_by(const char* key, Send&& send) {
  with_file_context("config.json", [&] {
    try {
      send();
    } catch (const std::exception& failure) {
      throw fatal_error(std::string("key \"") + key + "\": " + failure.what());
    }
  });
}

}  // namespace

terminal_scope open_terminal(const terminal_options& options, const configuration& settings) {
  terminal_options drawn = options;
  if (!drawn.open_media) drawn.open_media = platform_media;
  terminal_scope terminal = terminal_open(drawn);
  set_formatted("window: size=%dx%d, cellsize=%dx%d, title=%s", settings.WINDOW_WIDTH_CELLS,
                settings.WINDOW_HEIGHT_CELLS, settings.CHAR_WIDTH, settings.CHAR_HEIGHT,
                quoted(settings.TITLE_STR).c_str());
  load_named_by("TILESET_FILE_STR", [&] {
    set_formatted("0xE000: %s, size=%dx%d, align=%s", quoted(settings.TILESET_FILE_STR).c_str(),
                  settings.TILE_PIXEL_WIDTH, settings.TILE_PIXEL_HEIGHT,
                  quoted(settings.ALIGN_STR).c_str());
  });
  load_named_by("FONT_FILE_STR", [&] {
    set_formatted("font: %s, size=%d", quoted(settings.FONT_FILE_STR).c_str(), settings.FONT_SIZE);
  });
  terminal_set8("input: events=keypress+mousemove, sticky-close=false");
  terminal_composition(1);
  return terminal;
}

}  // namespace quota
