/*
 * Checks how script text becomes a list of events, or an error with the number of its line.
 * Parsing is tested alone, without a terminal: parse_script takes the whole text and returns
 * events and error together, an error line of 0 meaning success. The accepted forms come first,
 * then the exact messages for bad lines, and last the limits on counts, quoted text and odd bytes.
 */
#include <gtest/gtest.h>

#include "terminal/key_codes.hpp"
#include "terminal/script.hpp"

namespace terminal_core {
namespace {

using kind = script_event::kind;

TEST(Script, ReadsEveryEventFormAndSkipsCommentsAndBlanks) {
  const script parsed = parse_script(
      "# a comment\n"
      "1\n"
      "\n"
      "   UP  \r\n"
      "NUMPAD8\n"
      "  # indented comment\n"
      "ESCAPE\n"
      "CLOSE\n"
      "LBUTTON\n"
      "MOUSE 12 7\n"
      "WAIT 3\n"
      "SNAPSHOT title-screen_2.v1\n"
      "F12\n"
      "FRAME 40\n"
      "CHECK 00ff00FF12345678");  // no final newline
  ASSERT_EQ(parsed.error_line, 0) << parsed.error;
  // Fifteen lines less two comments and one blank leave twelve events. The test stops here on
  // another count, since the checks below index into the list.
  ASSERT_EQ(parsed.events.size(), 12u);
  const int key_codes[] = {49, 38, 104, 27, 3, 1};
  const int key_lines[] = {2, 4, 5, 7, 8, 9};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(parsed.events[i].what, kind::key);
    EXPECT_EQ(parsed.events[i].code, key_codes[i]);
    EXPECT_EQ(parsed.events[i].line, key_lines[i]);
  }
  EXPECT_EQ(parsed.events[6].what, kind::mouse);
  EXPECT_EQ(parsed.events[6].x, 12);
  EXPECT_EQ(parsed.events[6].y, 7);
  EXPECT_EQ(parsed.events[7].what, kind::wait);
  EXPECT_EQ(parsed.events[7].refreshes, 3);
  EXPECT_EQ(parsed.events[8].what, kind::snapshot);
  EXPECT_EQ(parsed.events[8].name, "title-screen_2.v1");
  EXPECT_EQ(parsed.events[9].code, 123);
  EXPECT_EQ(parsed.events[10].what, kind::frame);
  EXPECT_EQ(parsed.events[10].refreshes, 40);
  EXPECT_EQ(parsed.events[11].what, kind::check);
  // Hex digits are taken in either case: the script's "00ff00FF" gives the same value as 00ff00ff.
  EXPECT_EQ(parsed.events[11].digest, 0x00ff00ff12345678u);
}

TEST(Script, ReadsTheWheelAsKeyEvents) {
  // Spaces before the word and between the two words do not matter.
  const script parsed = parse_script("WHEEL UP\n  WHEEL   DOWN\n");
  ASSERT_EQ(parsed.error_line, 0) << parsed.error;
  ASSERT_EQ(parsed.events.size(), 2u);
  EXPECT_EQ(parsed.events[0].what, kind::key);
  EXPECT_EQ(parsed.events[0].code, terminal_keys::WHEEL_UP_CODE);
  EXPECT_EQ(parsed.events[1].what, kind::key);
  EXPECT_EQ(parsed.events[1].code, terminal_keys::WHEEL_DOWN_CODE);
  // A missing direction, an unknown one, an extra word and lower case all get the same message.
  for (const char* bad : {"WHEEL\n", "WHEEL LEFT\n", "WHEEL UP 2\n", "WHEEL up\n"}) {
    const script wrong = parse_script(bad);
    EXPECT_EQ(wrong.error_line, 1) << bad;
    EXPECT_EQ(wrong.error, "WHEEL needs UP or DOWN, e.g. 'WHEEL UP'") << bad;
  }
}

TEST(Script, StopsAtTheFirstBadLineWithItsNumber) {
  struct bad_case {
    const char* text;
    int line;
    const char* error;
  };
  const bad_case cases[] = {
      {"UP\n\nFOO\nDOWN\n", 3, "unknown event 'FOO'"},
      {"up\n", 1, "unknown event 'up'"},
      {"UP DOWN\n", 1, "unexpected 'DOWN' after key UP"},
      {"MOUSE 1\n", 1, "MOUSE needs a cell column and row, e.g. 'MOUSE 4 7'"},
      {"MOUSE -1 2\n", 1, "MOUSE needs a cell column and row, e.g. 'MOUSE 4 7'"},
      {"MOUSE 1 2 3\n", 1, "MOUSE needs a cell column and row, e.g. 'MOUSE 4 7'"},
      {"# x\nWAIT\n", 2, "WAIT needs a number of refreshes up to 10000000, e.g. 'WAIT 3'"},
      {"WAIT 99999999999\n", 1, "WAIT needs a number of refreshes up to 10000000, e.g. 'WAIT 3'"},
      {"WAIT x\n", 1, "WAIT needs a number of refreshes up to 10000000, e.g. 'WAIT 3'"},
      {"FRAME -2\n", 1, "FRAME needs a number of refreshes up to 10000000, e.g. 'FRAME 3'"},
      {"CHECK 1234\n", 1, "CHECK needs a frame digest of 16 hex digits"},
      {"CHECK 0123456789abcdeg\n", 1, "CHECK needs a frame digest of 16 hex digits"},
      {"CHECK 0123456789abcdef 1\n", 1, "CHECK needs a frame digest of 16 hex digits"},
      {"SNAPSHOT\n", 1,
       "SNAPSHOT needs one name of letters, digits, '_', '-' and '.', e.g. 'SNAPSHOT map'"},
      {"SNAPSHOT ../outside\n", 1,
       "SNAPSHOT needs one name of letters, digits, '_', '-' and '.', e.g. 'SNAPSHOT map'"},
      {"SNAPSHOT a/b\n", 1,
       "SNAPSHOT needs one name of letters, digits, '_', '-' and '.', e.g. 'SNAPSHOT map'"},
      {"SNAPSHOT .hidden\n", 1,
       "SNAPSHOT needs one name of letters, digits, '_', '-' and '.', e.g. 'SNAPSHOT map'"},
  };
  for (const bad_case& bad : cases) {
    const script parsed = parse_script(bad.text);
    EXPECT_EQ(parsed.error_line, bad.line) << bad.text;
    EXPECT_EQ(parsed.error, bad.error) << bad.text;
  }
}

TEST(Script, TheLongestCountsPlayAndALongLineIsQuotedShort) {
  // The limit itself is allowed: 10000000 is the largest count that the messages name.
  const script longest = parse_script("WAIT 10000000\nFRAME 10000000\n");
  ASSERT_EQ(longest.error_line, 0) << longest.error;
  EXPECT_EQ(longest.events[1].refreshes, 10000000);

  // A word of 1048576 characters is quoted as its first 80 and three dots, which keeps the message
  // short.
  const script flood = parse_script(std::string(1 << 20, 'x') + "\n");
  EXPECT_EQ(flood.error, "unknown event '" + std::string(80, 'x') + "...'");
  // Exactly 80 characters still fit, so the word is quoted whole and without dots.
  EXPECT_EQ(parse_script(std::string(80, 'y')).error,
            "unknown event '" + std::string(80, 'y') + "'");
}

TEST(Script, ArbitraryBytesAreHarmless) {
  // The explicit length is needed because the text starts with a zero byte, at which a plain C
  // string would end.
  const std::string bytes("\0\xff\xfe\n\x80MOUSE\t\x01 2\n", 13);
  const script parsed = parse_script(bytes);
  EXPECT_EQ(parsed.error_line, 1);
}

}  // namespace
}  // namespace terminal_core
