/*
 * Keeps track of which page is open and which of its lines is shown first. page_for_command finds
 * the page a command opens, open_page enters it in the state, and page_key then scrolls, turns or
 * closes it. The caller passes the page's current size each time, and each top set here lies
 * between 0 and last_top.
 */
#include "quota/view/page_state.hpp"

#include <algorithm>

#include "quota/data/key_map.hpp"
#include "quota/view/fixed_keys.hpp"
#include "terminal/key_codes.hpp"

namespace quota {

namespace {

constexpr int WHEEL_LINES = 3;  // lines per notch of the mouse wheel

// 30 lines in 10 rows give 20; a page that fits gives 0.
int last_top(page_size size) { return std::max(0, size.lines - size.rows); }

int command_of(page_kind kind) {
  switch (kind) {
    case page_kind::help:
    case page_kind::help_panel: return CMD_HELP;
    case page_kind::messages: return CMD_MESSAGES;
    case page_kind::inventory: return CMD_INVENTORY;
    case page_kind::none: break;
  }
  return CMD_NONE;
}

// How far a scrolling key or the wheel moves the page; 0 for other keys. A page step keeps one
// line of the old page in sight.
int scroll_step(int code, page_size size) {
  // 10 rows give a step of 9; a page of one row still moves by 1.
  const int page_step = std::max(1, size.rows - 1);
  switch (code) {
    case ARROW_UP: return -1;
    case ARROW_DOWN: return 1;
    case PAGE_UP: return -page_step;
    case PAGE_DOWN: return page_step;
    case terminal_keys::WHEEL_UP_CODE: return -WHEEL_LINES;
    case terminal_keys::WHEEL_DOWN_CODE: return WHEEL_LINES;
    default: return 0;
  }
}

}  // namespace

page_kind page_for_command(int command) {
  switch (command) {
    case CMD_HELP: return page_kind::help;
    case CMD_MESSAGES: return page_kind::messages;
    case CMD_INVENTORY: return page_kind::inventory;
    default: return page_kind::none;
  }
}

void open_page(page_state& page, page_kind kind, page_size size) {
  page.open = kind;
  page.top = kind == page_kind::messages ? last_top(size) : 0;
}

void page_key(page_state& page, int code, int command, page_size size) {
  // Without this, moving the mouse would close the help, which closes on keys it has no other use
  // for.
  if (code == terminal_keys::MOUSE_MOVE_CODE) return;
  const bool help = page.open == page_kind::help || page.open == page_kind::help_panel;
  if (help && (code == ARROW_LEFT || code == ARROW_RIGHT)) {
    const page_kind turned_to = code == ARROW_RIGHT ? page_kind::help_panel : page_kind::help;
    if (turned_to != page.open) page = {turned_to, 0};
    return;
  }
  const int step = scroll_step(code, size);
  // Help that fits its box has nothing to scroll, so there a scrolling key closes it like other
  // keys. Other pages stay open, and the clamp holds them at their ends: from top 18 of 30 lines
  // in 10 rows, PAGE_DOWN reaches 27 and is cut to 20.
  if (step != 0 && (!help || size.lines > size.rows)) {
    page.top = std::clamp(page.top + step, 0, last_top(size));
  } else if (help || code == ESCAPE || command == command_of(page.open)) {
    page.open = page_kind::none;
  }
}

}  // namespace quota
