// quota/view/options_page.hpp — the options page of the extended view: the font size, the
// tileset scale (the window's size in pictures), the mode the title starts on RETURN, and the key
// of each command, written to the user's settings file.
//
// The page belongs to the view: opening, changing and closing it never uses a turn. It reads
// fixed key codes: UP and DOWN choose a row, LEFT and RIGHT change the font size, the scale or the
// mode, RETURN on a command's row waits for its new key (any named key; ESCAPE keeps the old one,
// and the window closing gives none), and ESCAPE or a key of the options command closes the page.
// The game goes on with the settings it was started with; what the page writes is used from the
// next start. A key given to one command is taken from the command that had it, as the key map
// binds.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <picojson.h>

#include "quota/data/config.hpp"
#include "quota/view/pages.hpp"

namespace quota {

constexpr int LEAST_FONT_SIZE = 6;
constexpr int MOST_FONT_SIZE = 96;
constexpr int MOST_TILESET_SCALE = 8;

struct options_state {
  bool open = false;
  int row = 0;  // the chosen row: the font size, the scale, the mode, then the commands by id
  int top = 0;  // the first line shown
  bool awaiting_key = false;
  int font_size = 0;
  int tileset_scale = 1;
  std::string default_mode;  // "", "easy" or "normal"
  std::map<int, int> keys;   // command → its bound key
  std::string notice;        // where the last change went, or why it could not be written
};

// The page opened on the settings the game runs with.
options_state open_options(const configuration& settings);

// What a key does to the open page: nothing, a setting changed (to be written), or the page
// closed. `rows` is how many rows the page shows at once.
enum class options_outcome { nothing, changed, closed };
options_outcome options_key(options_state& page, int code, int command, const key_map& names,
                            int rows);

// The page's text: the notice, then one line a row from OPTIONS_FIRST_LINE on, the chosen one
// marked; shown from line `top`.
page_text options_text(const options_state& page, const key_map& names, int width);

// The page opened from a screen (the title or the game) that writes to `settings_file`; its notice
// says where changes go, or that nothing is written when there is no such file.
options_state open_options(const configuration& settings,
                           const std::filesystem::path& settings_file);

// A key on the open page, as options_key takes it; a change is written at once to
// `settings_file`, and the notice says where it went or why it could not be written.
options_outcome options_page_key(options_state& page, int code, int command,
                                 const configuration& settings,
                                 const std::filesystem::path& settings_file);

// The settings file's members for the page's values: FONT_SIZE, TILESET_SCALE, DEFAULT_MODE (""
// while unset) and the whole COMMANDS object, which replaces the shipped one.
picojson::object settings_members(const options_state& page, const key_map& names);

// The number of the page's rows (its settings), and the line where row 0 is shown.
int options_rows(const key_map& names);
constexpr int OPTIONS_FIRST_LINE = 2;

}  // namespace quota
