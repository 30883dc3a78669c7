#include "quota/shell/title_screen.hpp"

#include <optional>

#include "quota/data/config.hpp"
#include "quota/rules/message_log.hpp"
#include "quota/view/fixed_keys.hpp"
#include "quota/view/options_page.hpp"
#include "quota/view/page_drawing.hpp"
#include "quota/view/page_state.hpp"
#include "terminal/key_codes.hpp"
#include "terminal/terminal.hpp"

namespace quota {

namespace {

// The mode a key chooses, or none for keys that the title screen ignores: the window closing
// and ESC quit, the digits 1 and 2 (main row or keypad) choose the mode.
std::optional<game_mode> mode_for_key(int code) {
  switch (code) {
    case terminal_keys::CLOSE:
    case ESCAPE: return game_mode::QUIT;
    case DIGIT_1:
    case NUMPAD_1: return game_mode::EASY;
    case DIGIT_2:
    case NUMPAD_2: return game_mode::NORMAL;
    default: return std::nullopt;
  }
}

// The key that resumes a saved game: the terminal's key "R".
constexpr int RESUME_KEY = 'R';
// The key that opens the options page, besides a key the configuration gives the options command.
constexpr int OPTIONS_KEY = 'O';

// The row of the first steps in the dungeon, under the help row, and of the options; the first
// row of the notes of a saved game and the list of best games, below the title's own rows. The
// list is cut at the window's last row.
constexpr int FIRST_STEPS_ROW = 13;
constexpr int OPTIONS_ROW = 14;
constexpr int BEST_GAMES_ROW = 16;

// The title's rows; with its help page, the rows that tell of it and of the goal too; the
// first steps (none when empty); then the notes of a saved game and the best games.
void draw_title(bool with_help, const std::string& goal, const std::string& first_steps,
                const std::vector<std::string>& best_games, const std::string& default_mode,
                const std::vector<std::string>& notes, int rows) {
  terminal_clear();
  if (with_help)
    terminal_print8(0, 0, "Quota: a wizard hunts in a dungeon on a licence of 20 kills.");
  terminal_print8(0, 1, "Press 1 for easy mode.");
  terminal_print8(0, 2, "You will gain experience for every kill.");
  terminal_print8(0, 3, "VEVUVAD will only count a kill if they see you.");
  terminal_print8(0, 5, "Press 2 for normal mode.");
  terminal_print8(0, 6, "You will only gain experience if VEVUVAD sees your kill.");
  if (with_help && !default_mode.empty())
    terminal_print8(0, 7, ("Press Enter for your default, " + default_mode + " mode.").c_str());
  terminal_print8(0, 8, "Press ESC to quit the game.");
  if (with_help) {
    terminal_print8(0, 10, "VEVUVAD: the dungeon rangers, who register the kills they see.");
    terminal_print8(0, 11, goal.c_str());
    terminal_print8(0, 12, "Press F1 for help: keys, mouse, map, panel and the licence.");
  }
  if (!first_steps.empty()) terminal_print8(0, FIRST_STEPS_ROW, first_steps.c_str());
  if (with_help)
    terminal_print8(0, OPTIONS_ROW,
                    "Press O for options: font size, scale, default mode and keys.");
  int row = BEST_GAMES_ROW;
  for (const std::string& line : notes) terminal_print8(0, row++, line.c_str());
  if (!notes.empty()) ++row;
  if (!best_games.empty() && row < rows - 1) {
    terminal_print8(0, row, "Best games");
    for (const std::string& line : best_games) {
      if (++row >= rows) break;
      terminal_print8(0, row, line.c_str());
    }
  }
  terminal_refresh();
}

// The game's help pages until a key closes them; false when the window was closed meanwhile.
bool show_help(const configuration& settings) {
  const key_map& keys = settings.mKeys;
  const int width = text_width(window_box(settings));
  const auto text_of = [&](page_kind kind) {
    return kind == page_kind::help_panel ? panel_help_page(keys, width) : help_page(keys, width);
  };
  const auto size_of = [&](const page_text& help) {
    return page_size{static_cast<int>(help.lines.size()), text_rows(window_box(settings))};
  };
  page_state page;
  open_page(page, page_kind::help, size_of(text_of(page_kind::help)));
  while (page.open != page_kind::none) {
    const page_text help = text_of(page.open);
    terminal_clear();
    draw_page_text(help, page.top, window_box(settings), settings);
    terminal_refresh();
    const int code = terminal_read();
    if (code == terminal_keys::CLOSE) return false;
    page_key(page, code, keys.command_for(code), size_of(help));
  }
  return true;
}

// The options page until ESCAPE or the options key closes it; false when the window was closed
// meanwhile.
bool show_options(const configuration& settings, const std::filesystem::path& settings_file) {
  options_state page = open_options(settings, settings_file);
  while (page.open) {
    terminal_clear();
    const page_text text = options_text(page, settings.mKeys, text_width(window_box(settings)));
    draw_page_text(text, page.top, window_box(settings), settings);
    terminal_refresh();
    const int code = terminal_read();
    if (code == terminal_keys::CLOSE) return false;
    options_page_key(page, code, settings.mKeys.command_for(code), settings, settings_file);
  }
  return true;
}

}  // namespace

game_mode title_screen(const configuration& settings, const std::vector<std::string>& best_games) {
  return title_choose(settings, best_games, {}, {}).mode;
}

title_choice title_choose(const configuration& settings, const std::vector<std::string>& best_games,
                          const title_notes& notes, const std::filesystem::path& settings_file) {
  const bool with_help = settings.mPresentation.title_help;
  const std::string keys =
      settings.mPresentation.first_steps ? first_steps(settings.mKeys, false) : "";
  // The row above names the help key of the title.
  const std::string steps = keys.empty() ? "" : "In the dungeon, press " + keys + ".";
  // The levels are numbered from 0, as the panel numbers them.
  const std::string goal = "Your goal: go down to the dragon on the last level, level " +
                           std::to_string(settings.DUNGEON_LEVELS - 1) + ".";
  const int rows = window_box(settings).height;
  draw_title(with_help, goal, steps, best_games, settings.DEFAULT_MODE, notes.lines, rows);
  for (;;) {
    const int code = terminal_read();
    // The title's own keys come first, whatever the configuration binds them to.
    if (const std::optional<game_mode> mode = mode_for_key(code)) return {*mode, false};
    if (notes.resumable && code == RESUME_KEY) return {game_mode::QUIT, true};
    // The default mode that the options page sets.
    if (with_help && code == RETURN && !settings.DEFAULT_MODE.empty())
      return {settings.DEFAULT_MODE == "easy" ? game_mode::EASY : game_mode::NORMAL, false};
    // Then F1, and whatever key the configuration gives the help command.
    if (with_help && (code == F1 || settings.mKeys.command_for(code) == CMD_HELP)) {
      if (!show_help(settings)) return {game_mode::QUIT, false};
      draw_title(with_help, goal, steps, best_games, settings.DEFAULT_MODE, notes.lines, rows);
    }
    // What the options page writes is read when the game starts again.
    if (with_help && (code == OPTIONS_KEY || settings.mKeys.command_for(code) == CMD_OPTIONS)) {
      if (!show_options(settings, settings_file)) return {game_mode::QUIT, false};
      draw_title(with_help, goal, steps, best_games, settings.DEFAULT_MODE, notes.lines, rows);
    }
  }
}

void show_loading() {
  terminal_clear();
  terminal_print8(0, 0, "Loading...");
  terminal_refresh();
}

}  // namespace quota
