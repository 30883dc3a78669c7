#include "game/shell/title_screen.hpp"

#include "terminal/terminal.hpp"

namespace quota {

namespace {

// The mode a key chooses, or 0 for keys that the title screen ignores: the window closing and
// ESC quit, the digits 1 and 2 (main row or keypad) choose the mode.
int mode_for_key(int code) {
  switch (code) {
    case 3:
    case 27:
      return MODE_QUIT;
    case 49:
    case 97:
      return MODE_EASY;
    case 50:
    case 98:
      return MODE_NORMAL;
    default:
      return 0;
  }
}

}  // namespace

int title_screen() {
  terminal_clear();
  terminal_print8(0, 1, "Press 1 for easy mode.");
  terminal_print8(0, 2, "You will gain experience for every kill.");
  terminal_print8(0, 3, "VEVUVAD will only count a kill if they see you.");
  terminal_print8(0, 5, "Press 2 for normal mode.");
  terminal_print8(0, 6, "You will only gain experience if VEVUVAD sees your kill.");
  terminal_print8(0, 8, "Press ESC to quit the game.");
  terminal_refresh();
  for (;;) {
    int mode = mode_for_key(terminal_read());
    if (mode != 0) return mode;
  }
}

void show_loading() {
  terminal_clear();
  terminal_print8(0, 0, "Loading...");
  terminal_refresh();
}

}  // namespace quota
