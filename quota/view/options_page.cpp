/*
 * Edits a copy of the settings held in an options_state and leaves the running configuration
 * alone. open_options fills the copy, options_key applies one key press to it, options_text
 * renders it, and settings_members turns it into JSON members. No file is written here: the
 * outcome changed tells the caller that there is something to save. Row numbers tie the functions
 * together, since a command's row is its index in listed_commands plus FIRST_COMMAND_ROW, so
 * editing, scrolling and rendering must agree on that order.
 */
#include "quota/view/options_page.hpp"

#include <algorithm>
#include <vector>

#include "quota/data/key_words.hpp"
#include "quota/view/fixed_keys.hpp"
#include "quota/view/panel_colours.hpp"
#include "terminal/key_codes.hpp"

namespace quota {

namespace {

constexpr std::uint32_t CHOSEN = 0xFFFFD040;

// The rows before the commands'.
enum fixed_row { FONT_SIZE_ROW, SCALE_ROW, MODE_ROW, FIRST_COMMAND_ROW };

// A number stepped within its bounds; false when it stays.
bool step_number(int& value, int step, int least, int most) {
  // A value outside the bounds is pulled to the nearest one: 4 stepped by 1 with a least of 6
  // becomes 6. At a bound the step changes nothing, so the caller reports no change.
  const int stepped = std::clamp(value + step, least, most);
  if (stepped == value) return false;
  value = stepped;
  return true;
}

// The commands the page lists, in id order: every one but "none".
std::vector<int> listed_commands(const key_map& names) {
  std::vector<int> commands;
  for (const auto& [id, name] : names.command_names())
    if (id != CMD_NONE) commands.push_back(id);
  return commands;
}

// The modes in the order LEFT and RIGHT step through them.
const std::vector<std::string>& modes() {
  static const std::vector<std::string> all = {"", "easy", "normal"};
  return all;
}

void step_mode(std::string& mode, int step) {
  const auto& all = modes();
  // A mode that is not in the list gets the index one past the end, 3, from which a step right
  // leads to "easy" and a step left to "normal".
  const auto at = std::find(all.begin(), all.end(), mode) - all.begin();
  // The count is signed so that a step left from index 0 wraps: -1 % 3 is -1, plus 3 is 2, which
  // is "normal". An unsigned count would spoil the negative sum.
  const auto count = static_cast<long>(all.size());
  mode = all[static_cast<std::size_t>(((at + step) % count + count) % count)];
}

// A key becomes the command's; the command that had it loses it.
void give_key(options_state& page, int command, int key) {
  // The map is keyed by command, so finding the key's holder means walking it; erase returns the
  // next entry, which keeps the iterator valid.
  for (auto it = page.keys.begin(); it != page.keys.end();) {
    it = it->second == key ? page.keys.erase(it) : std::next(it);
  }
  page.keys[command] = key;
}

// Keeps the chosen row's line in sight, and the page's last line no higher than its bottom.
void follow_row(options_state& page, const key_map& names, int rows) {
  const int line = OPTIONS_FIRST_LINE + page.row;
  const int lines = OPTIONS_FIRST_LINE + options_rows(names);
  page.top = std::clamp(page.top, line - std::max(1, rows) + 1, line);
  page.top = std::clamp(page.top, 0, std::max(0, lines - rows));
}

std::string key_name(const options_state& page, const key_map& names, int command) {
  const auto key = page.keys.find(command);
  // The lookup by at() needs a code that has a name; options_key accepts no other as a new key.
  return key == page.keys.end() ? "no key" : readable_key_name(names.key_names().at(key->second));
}

// The command in words, with the name the configuration gives it where the two differ: the
// player who edits config.json finds it there.
std::string command_words(const std::string& name) {
  const std::string words = readable_command_name(name);
  return words == name ? name : words + " (" + name + ")";
}

}  // namespace

int options_rows(const key_map& names) {
  return FIRST_COMMAND_ROW + static_cast<int>(listed_commands(names).size());
}

options_state open_options(const configuration& settings) {
  options_state page;
  page.open = true;
  page.font_size = settings.FONT_SIZE;
  page.tileset_scale = settings.TILESET_SCALE;
  page.default_mode = settings.DEFAULT_MODE;
  for (int command : listed_commands(settings.mKeys)) {
    // A command without a key gets no entry, which key_name shows as "no key" and settings_members
    // leaves out.
    if (const auto key = settings.mKeys.bound_key(command)) page.keys[command] = *key;
  }
  return page;
}

options_outcome options_key(options_state& page, int code, int command, const key_map& names,
                            int rows) {
  // This comes before the normal handling, so a named arrow key or RETURN can be given to a
  // command instead of moving the row. A code without a name leaves the page waiting.
  if (page.awaiting_key) {
    if (code == ESCAPE) {
      page.awaiting_key = false;
      return options_outcome::nothing;
    }
    // The window closing ends the game; it is no key to give.
    if (code == terminal_keys::CLOSE || names.key_names().count(code) == 0)
      return options_outcome::nothing;
    page.awaiting_key = false;
    // Waiting starts only on a command's row, so the index cannot be negative: row 5 is the
    // command at index 2.
    give_key(page, listed_commands(names)[static_cast<std::size_t>(page.row - FIRST_COMMAND_ROW)],
             code);
    return options_outcome::changed;
  }
  const int step = code == ARROW_RIGHT ? 1 : code == ARROW_LEFT ? -1 : 0;
  switch (code) {
    case ARROW_UP:
    case ARROW_DOWN:
      page.row = std::clamp(page.row + (code == ARROW_DOWN ? 1 : -1), 0, options_rows(names) - 1);
      follow_row(page, names, rows);
      return options_outcome::nothing;
    case ARROW_LEFT:
    case ARROW_RIGHT:
      if (page.row == FONT_SIZE_ROW)
        return step_number(page.font_size, step, LEAST_FONT_SIZE, MOST_FONT_SIZE)
                   ? options_outcome::changed
                   : options_outcome::nothing;
      if (page.row == SCALE_ROW)
        return step_number(page.tileset_scale, step, 1, MOST_TILESET_SCALE)
                   ? options_outcome::changed
                   : options_outcome::nothing;
      if (page.row == MODE_ROW) {
        // With three distinct modes a step lands on a different one each time, so no check for an
        // unchanged value is needed.
        step_mode(page.default_mode, step);
        return options_outcome::changed;
      }
      return options_outcome::nothing;
    case RETURN: page.awaiting_key = page.row >= FIRST_COMMAND_ROW; return options_outcome::nothing;
    default: break;
  }
  // Arrows and RETURN have already returned above, so they do not close the page even when bound
  // to the options command.
  if (code == ESCAPE || command == CMD_OPTIONS) {
    page.open = false;
    return options_outcome::closed;
  }
  return options_outcome::nothing;
}

page_text options_text(const options_state& page, const key_map& names, int width) {
  page_text text;
  text.title = "Options, used from the next start";
  text.lines = wrapped({page.notice}, width);
  // Pads a short notice and cuts a long one to exactly two lines, so that row 0 stays on the line
  // follow_row counts from. For the same reason the rows below are not wrapped.
  text.lines.resize(OPTIONS_FIRST_LINE);
  std::vector<std::string> rows = {
      "Font size: " + std::to_string(page.font_size),
      "Tileset scale: " + std::to_string(page.tileset_scale),
      "Mode on Enter at the title: " + (page.default_mode.empty() ? "none" : page.default_mode)};
  for (int command : listed_commands(names))
    rows.push_back(command_words(names.command_names().at(command)) + ": " +
                   key_name(page, names, command));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const std::string& line = rows[static_cast<std::size_t>(row)];
    if (row != page.row) {
      text.lines.push_back("  " + line);
    } else if (page.awaiting_key) {
      text.lines.push_back(coloured("> " + line + " - press its new key", CHOSEN));
    } else {
      text.lines.push_back(coloured("> " + line, CHOSEN));
    }
  }
  text.footer = page.awaiting_key
                    ? "Press the new key; Esc keeps the old one."
                    : "Up, Down: choose. Left, Right: change. Enter: new key. Close: Esc, " +
                          keys_named(names, CMD_OPTIONS) + ".";
  return text;
}

picojson::object settings_members(const options_state& page, const key_map& names) {
  picojson::object members;
  members["FONT_SIZE"] = picojson::value(static_cast<double>(page.font_size));
  members["TILESET_SCALE"] = picojson::value(static_cast<double>(page.tileset_scale));
  members["DEFAULT_MODE"] = picojson::value(page.default_mode);
  picojson::object commands;
  // The object is keyed by key name, so of two commands sharing a key only the later would remain;
  // give_key prevents this for the keys it hands out.
  for (const auto& [command, key] : page.keys)
    commands[names.key_names().at(key)] = picojson::value(names.command_names().at(command));
  members["COMMANDS"] = picojson::value(commands);
  return members;
}

}  // namespace quota
