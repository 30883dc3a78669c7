// quota/view/page_state.hpp — the full-window page shown over the game (help, message history,
// inventory): which one is open, how far it is scrolled, and what the keys do to it. Help has
// two pages, the keys and the side panel explained, and the Left and Right arrows turn between
// them.
//
// Pages belong to the view: opening, scrolling and closing one never uses a turn. A page's top
// line is kept within 0 .. lines − rows, so that the last row of text never rises above the
// bottom of the page.
#pragma once

namespace quota {

enum class page_kind {
  none,
  help,        // the keys
  help_panel,  // the side panel explained
  messages,
  inventory
};

// How much a page holds and shows.
struct page_size {
  int lines;  // of text, after wrapping to the page's width
  int rows;   // shown at once
};

struct page_state {
  page_kind open = page_kind::none;
  int top = 0;  // the first line shown
};

// The page that a command opens, or none.
page_kind page_for_command(int command);

// Opens the page: the message history at its newest line, the others at their first.
void open_page(page_state& page, page_kind kind, page_size size);

// A key read while a page is open. The arrows, Page Up / Page Down and the mouse wheel (three
// lines a notch) scroll; the history and the inventory close on ESCAPE or their own command.
// On help, Right turns to the side panel and Left back to the keys, each at its first
// line (on the page already open they do nothing); any other key closes help, scrolling keys
// included, unless the window is too small to show that page whole. Mouse movement does
// nothing.
void page_key(page_state& page, int code, int command, page_size size);

}  // namespace quota
