/*
 * Builds the terminal's text settings from configuration and data values and sends them one by
 * one. open_terminal opens the terminal before it sends anything; send_glyphs writes to that open
 * terminal, so it has to run later. Text from the data goes through quoted, which keeps its commas
 * and spaces inside one value. A tileset or font failure leaves through load_named_by, and the
 * local terminal_scope is destroyed on the way out.
 */
#include "quota/shell/terminal_setup.hpp"

#include <cctype>
#include <cstdint>
#include <cstdio>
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
  // The title Dragon's Den becomes 'Dragon''s Den'.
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
  // Two layers build the report: the inner catch adds the key, the outer context the file.
  with_file_context("config.json", [&] {
    try {
      send();
    } catch (const std::exception& failure) {
      throw fatal_error(std::string("key \"") + key + "\": " + failure.what());
    }
  });
}

std::string hex(std::uint32_t argb) {
  // Exactly "0x", eight digits and the terminating null: 2 + 8 + 1 = 11.
  char text[11];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(argb));
  return text;
}

void send_glyph(int code, const text_glyph& glyph) {
  char code_text[12];
  std::snprintf(code_text, sizeof code_text, "0x%X", static_cast<unsigned>(code));
  std::string setting = "glyph: " + std::string(code_text) + ", text=" + quoted(glyph.text) +
                        ", color=" + hex(glyph.color) + ", skip=" + std::to_string(glyph.skip);
  if (glyph.background) setting += ", background=" + hex(*glyph.background);
  terminal_set8(setting.c_str());
}

// A template's glyph, its text defaulted to `fallback` when the data gives none.
text_glyph with_default(text_glyph glyph, const std::string& fallback) {
  // Works on its own copy, so the template in the content keeps its empty text.
  if (glyph.text.empty()) glyph.text = fallback;
  return glyph;
}

// Skips leading characters that are not letters: "2-headed Ogre" gives "h", and a name without
// letters "?". The casts matter because isalpha and tolower are undefined for negative char
// values.
std::string initial(const std::string& name) {
  for (char c : name)
    if (std::isalpha(static_cast<unsigned char>(c)))
      return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return "?";
}

}  // namespace

void send_glyphs(const content& data) {
  const configuration& settings = data.mConfig;
  for (const auto& [key, glyph] : settings.mTileGlyphs) {
    // A glyph whose key has no tile is skipped without a report.
    if (auto tile = settings.mTiles.find(key); tile != settings.mTiles.end())
      send_glyph(tile->second, glyph);
  }
  const auto& actors = data.mActorTemplates;
  for (std::size_t i = 0; i < actors.mEntries.size(); ++i) {
    const actor_template& actor = actors.mEntries[i];
    // The wizard is recognised by the template's key, not by its displayed name; mNames and
    // mEntries are read in step by index.
    const std::string fallback =
        actors.mNames[i] == template_names::WIZARD ? "@" : initial(actor.name);
    send_glyph(actor.tile, with_default(actor.glyph, fallback));
  }
  for (const item_template& item : data.mItemTemplates.mEntries)
    send_glyph(item.tile, with_default(item.glyph, "*"));
}

terminal_scope open_terminal(const terminal_options& options, const configuration& settings,
                             const std::filesystem::path& data) {
  // An absolute name in the configuration replaces the data folder, as path joining does.
  const std::string tileset = (data / settings.TILESET_FILE_STR).string();
  const std::string font = (data / settings.FONT_FILE_STR).string();
  terminal_options drawn = platform_terminal(options);
  // Set on the completed copy, so the presentation's choice stands whatever the caller's options
  // held.
  drawn.watched_replay = settings.mPresentation.watched_replays;
  terminal_scope terminal = terminal_open(drawn);
  set_formatted("window: size=%dx%d, cellsize=%dx%d, title=%s", settings.WINDOW_WIDTH_CELLS,
                settings.WINDOW_HEIGHT_CELLS, settings.CHAR_WIDTH, settings.CHAR_HEIGHT,
                quoted(settings.TITLE_STR).c_str());
  if (settings.TILESET_SCALE != 1) set_formatted("window: scale=%d", settings.TILESET_SCALE);
  load_named_by("TILESET_FILE_STR", [&] {
    set_formatted("0xE000: %s, size=%dx%d, align=%s", quoted(tileset).c_str(),
                  settings.TILE_PIXEL_WIDTH, settings.TILE_PIXEL_HEIGHT,
                  quoted(settings.ALIGN_STR).c_str());
  });
  load_named_by("FONT_FILE_STR", [&] {
    set_formatted("font: %s, size=%d", quoted(font).c_str(), settings.FONT_SIZE);
  });
  terminal_set8("input: events=keypress+mousemove, sticky-close=false");
  terminal_composition(1);
  return terminal;
}

}  // namespace quota
