#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/key_codes.hpp"
#include "terminal/text_input.hpp"

namespace terminal_core {
namespace {

std::vector<int> codes_of(const std::string& bytes, bool complete = true) {
  std::vector<text_event> events;
  parse_text_input(bytes, complete, events);
  std::vector<int> codes;
  for (const text_event& event : events) codes.push_back(event.code);
  return codes;
}

TEST(TextInput, BytesGiveTheKeysOfAUsKeyboard) {
  const struct {
    std::string bytes;
    std::vector<int> codes;
  } cases[] = {
      {"aZ5", {'A', 'Z', '5'}},
      {"?/.>!", {191, 191, 190, 190, '1'}},
      {" \t\r\n\x7f\x08", {32, 9, 13, 13, 8, 8}},
      {"\x03", {terminal_keys::CLOSE}},
      {"\x1a", {SUSPEND_CODE}},
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {38, 40, 39, 37}},           // arrows, normal mode
      {"\x1bOA\x1bOD", {38, 37}},                               // arrows, application mode
      {"\x1b[1;5C", {39}},                                      // Ctrl-Right: modifiers ignored
      {"\x1b[H\x1b[F\x1bOH\x1bOF", {36, 35, 36, 35}},           // Home and End
      {"\x1b[1~\x1b[4~\x1b[7~\x1b[8~", {36, 35, 36, 35}},       // Home and End as rxvt and tmux
      {"\x1b[5~\x1b[6~\x1b[2~\x1b[3~", {33, 34, 45, 46}},       // Page Up/Down, Insert, Delete
      {"\x1bOP\x1b[11~\x1b[[A\x1b[24~", {112, 112, 112, 123}},  // F1 three ways, F12
      {"\x1bOp\x1bOx\x1bOy", {96, 104, 105}},                   // application keypad 0, 8, 9
      {"\x1bOj\x1bOk\x1bOm\x1bOn\x1bOo\x1bOM", {106, 107, 109, 110, 111, 13}},
      {"\x1b[E\x1bOE", {101, 101}},  // the keypad's middle key
      {"\x1b", {27}},                // a lone Esc
      {"\x1b\x1b", {27, 27}},
      {"\x1bh", {'H'}},                       // Alt-h is h, not Esc
      {"\x1b[Z", {9}},                        // Shift-Tab
      {"\x1b[I\x1b[200~\x1b]x", {221, 'X'}},  // focus and paste marks: nothing; Alt-]
      {"\x01\x80\xff", {}},                   // other controls and bytes
  };
  for (const auto& c : cases)
    EXPECT_EQ(codes_of(c.bytes), c.codes) << testing::PrintToString(c.bytes);
}

TEST(TextInput, MouseReportsCarryTheirScreenCell) {
  const struct {
    std::string bytes;
    int code, x, y;
  } cases[] = {
      {"\x1b[<0;5;3M", 1, 4, 2},  // left press at column 5, row 3 (1-based)
      {"\x1b[<2;1;1M", 2, 0, 0},
      {"\x1b[<1;10;10M", 7, 9, 9},
      {"\x1b[<35;80;24M", terminal_keys::MOUSE_MOVE_CODE, 79, 23},  // motion, no button
      {"\x1b[<32;7;2M", terminal_keys::MOUSE_MOVE_CODE, 6, 1},      // motion with a button
      {"\x1b[<64;3;3M", terminal_keys::WHEEL_UP_CODE, 2, 2},
      {"\x1b[<65;3;3M", terminal_keys::WHEEL_DOWN_CODE, 2, 2},
      {"\x1b[<16;3;4M", 1, 2, 3},  // Ctrl-click is a click
  };
  for (const auto& c : cases) {
    std::vector<text_event> events;
    parse_text_input(c.bytes, true, events);
    ASSERT_EQ(events.size(), 1u) << testing::PrintToString(c.bytes);
    EXPECT_TRUE(events[0].mouse);
    EXPECT_EQ(events[0].code, c.code);
    EXPECT_EQ(events[0].x, c.x);
    EXPECT_EQ(events[0].y, c.y);
  }
  for (const char* nothing : {"\x1b[<0;5;3m", "\x1b[<0;0;3M", "\x1b[<0;5M", "\x1b[<0;1;1;1M"})
    EXPECT_EQ(codes_of(nothing), std::vector<int>{}) << testing::PrintToString(nothing);
}

// A sequence cut off by the end of a read waits for its rest; only once no more bytes come is
// what is left taken as it stands.
TEST(TextInput, ACutOffSequenceWaitsForTheRest) {
  for (const std::string whole : {"\x1b[5~", "\x1bOP", "\x1b[<35;10;4M", "\x1b[[A"}) {
    for (std::size_t cut = 1; cut < whole.size(); ++cut) {
      std::vector<text_event> events;
      const std::string first = "a" + whole.substr(0, cut);
      const std::size_t used = parse_text_input(first, false, events);
      EXPECT_EQ(used, 1u) << testing::PrintToString(first);
      ASSERT_EQ(events.size(), 1u);
      const std::string rest = first.substr(used) + whole.substr(cut);
      EXPECT_EQ(parse_text_input(rest, false, events), rest.size());
      EXPECT_EQ(events.size(), 2u) << testing::PrintToString(rest);
    }
  }
  EXPECT_EQ(codes_of("\x1b[5", true), std::vector<int>{});  // given up on: dropped
  EXPECT_EQ(codes_of("\x1bO", true), std::vector<int>{'O'});
}

}  // namespace
}  // namespace terminal_core
