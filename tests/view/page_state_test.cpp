// What keys do to an open page, and how the history counts repeated lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quota/data/key_map.hpp"
#include "quota/view/page_state.hpp"
#include "quota/view/pages.hpp"

namespace {

using namespace quota;

// The codes passed to page_key for keys and mouse events alike; the mouse events start at 1000,
// clear of the keyboard codes used here.
constexpr int ESCAPE = 27, PRIOR = 33, NEXT = 34, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, A = 65,
              MOUSE_MOVE = 1000, WHEEL_UP = 1001, WHEEL_DOWN = 1002;

// Each row hands page_key an open page, one key code with its command, and the page's size, then
// checks which page is open and where it starts.
TEST(PageState, KeysScrollWithinThePageOrCloseIt) {
  struct case_t {
    const char* what;
    page_kind kind;
    int top;
    int code;
    int command;
    // The number of lines in the page, then how many fit in the window. The greatest top is the
    // difference, at least 0: {30, 10} allows 20, {5, 10} allows 0.
    page_size size;
    page_kind open_after;
    // Closing leaves top as it was, so a closed page may still hold a value other than 0; turning
    // between the two help pages sets it to 0.
    int top_after;
  };
  const page_kind M = page_kind::messages, I = page_kind::inventory, H = page_kind::help,
                  HS = page_kind::help_panel, NONE = page_kind::none;
  // A page step is one less than the window, so one line stays in sight: 20 - 9 = 11, while 15 + 9
  // = 24 is held at 20. The wheel moves three lines, with 19 + 3 = 22 held at 20 as well. Help
  // scrolls only when it is too long: Down closes it at {10, 10} but moves it to 1 at {12, 10}.
  const case_t cases[] = {
      {"up a line", M, 5, UP, CMD_NORTH, {30, 10}, M, 4},
      {"not above the first line", M, 0, UP, CMD_NORTH, {30, 10}, M, 0},
      {"down a line", I, 5, DOWN, CMD_SOUTH, {30, 10}, I, 6},
      {"not below the last page", I, 20, DOWN, CMD_SOUTH, {30, 10}, I, 20},
      {"a page keeps one line", M, 20, PRIOR, CMD_NORTHEAST, {30, 10}, M, 11},
      {"page down stops at the end", M, 15, NEXT, CMD_SOUTHEAST, {30, 10}, M, 20},
      {"a short page does not move", I, 0, NEXT, CMD_SOUTHEAST, {5, 10}, I, 0},
      {"the wheel up goes back three lines", M, 20, WHEEL_UP, CMD_NONE, {30, 10}, M, 17},
      {"the wheel down goes on three lines", I, 0, WHEEL_DOWN, CMD_NONE, {30, 10}, I, 3},
      {"but not past the end", M, 19, WHEEL_DOWN, CMD_NONE, {30, 10}, M, 20},
      {"escape closes", I, 3, ESCAPE, CMD_CANCEL, {30, 10}, NONE, 3},
      {"its own command closes", M, 3, 77, CMD_MESSAGES, {30, 10}, NONE, 3},
      {"another page's command does not", M, 3, 73, CMD_INVENTORY, {30, 10}, M, 3},
      {"other keys do nothing", I, 3, A, CMD_NONE, {30, 10}, I, 3},
      {"mouse movement does nothing", H, 0, MOUSE_MOVE, CMD_NONE, {5, 10}, H, 0},
      {"help closes on any key", H, 0, A, CMD_NONE, {5, 10}, NONE, 0},
      {"even on a scrolling key when it fits", H, 0, DOWN, CMD_SOUTH, {10, 10}, NONE, 0},
      {"help too long for the window scrolls", H, 0, DOWN, CMD_SOUTH, {12, 10}, H, 1},
      {"and closes on other keys", H, 1, A, CMD_NONE, {12, 10}, NONE, 1},
      {"right turns help to the panel at its top", H, 1, RIGHT, CMD_EAST, {12, 10}, HS, 0},
      {"left turns it back to the keys", HS, 2, LEFT, CMD_WEST, {5, 10}, H, 0},
      {"right on the panel neither turns nor closes", HS, 2, RIGHT, CMD_EAST, {12, 10}, HS, 2},
      {"nor left on the keys", H, 0, LEFT, CMD_WEST, {5, 10}, H, 0},
      {"the panel scrolls when too long", HS, 0, DOWN, CMD_SOUTH, {12, 10}, HS, 1},
      {"and closes on any other key", HS, 0, ESCAPE, CMD_CANCEL, {12, 10}, NONE, 0},
      {"arrows are no pages of the history", M, 3, RIGHT, CMD_EAST, {30, 10}, M, 3},
  };
  for (const case_t& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh page for each row, because page_key changes the one it is given.
    page_state page{c.kind, c.top};
    page_key(page, c.code, c.command, c.size);
    EXPECT_EQ(page.open, c.open_after);
    EXPECT_EQ(page.top, c.top_after);
  }
}

// One page_state is reused without closing it in between, so each opening must replace the kind
// and top left by the one before. The history starts at 30 - 10 = 20, or at 0 when its 4 lines
// fit; the inventory starts at 0 even with 30 lines.
TEST(PageState, TheHistoryOpensAtItsNewestLineTheOthersAtTheirFirst) {
  page_state page;
  open_page(page, page_kind::messages, {30, 10});
  EXPECT_EQ(page.top, 20);
  open_page(page, page_kind::messages, {4, 10});
  EXPECT_EQ(page.top, 0);
  open_page(page, page_kind::inventory, {30, 10});
  EXPECT_EQ(page.top, 0);
  EXPECT_EQ(page.open, page_kind::inventory);
}

// Only neighbouring equal lines are joined: the later single "Hit." is not added to the first
// three, and empty lines stay separate and uncounted.
TEST(HistoryPage, ShowsARunOfEqualLinesOnceWithItsCount) {
  const message_log log = {"Hit.", "Hit.", "Hit.", "", "", "Miss.", "Hit.", "Miss.", "Miss."};
  EXPECT_THAT(history_page(log, key_map(), 40).lines,
              testing::ElementsAre("Hit. (\u00D73)", "", "", "Miss.", "Hit.", "Miss. (\u00D72)"));
}

}  // namespace
