// What the formatting wrappers agree to send: whole texts of 1 to 1023 characters only.
#include <gtest/gtest.h>

#include <string>

#include "quota/view/formatted.hpp"

namespace {

using quota::formatted_text;

// Turns the tests' variable arguments into the va_list that format takes. The result is kept in a
// variable because va_end must run before returning.
bool format_into(formatted_text& buffer, const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  bool ready = buffer.format(format, arguments);
  va_end(arguments);
  return ready;
}

TEST(FormattedText, SendsAWindowStringOf1023CharactersButNot1024) {
  // The text with an empty title, 44 characters long; it must match the format and numbers below,
  // since each title fills up the rest: 979 letters for a total of 1023.
  const std::string prefix = "window: size=66x19, cellsize=16x32, title=''";
  for (std::size_t length : {1022u, 1023u, 1024u, 5000u}) {
    std::string title(length - prefix.size(), 'q');
    formatted_text buffer;
    bool ready = format_into(buffer, "window: size=%dx%d, cellsize=%dx%d, title='%s'", 66, 19, 16,
                             32, title.c_str());
    EXPECT_EQ(ready, length <= 1023) << length;
    if (ready) {
      EXPECT_EQ(std::string(buffer.text()).size(), length);
    }
  }
}

TEST(FormattedText, SendsNothingWithoutAFormatOrForAnEmptyResult) {
  formatted_text buffer;
  // One buffer serves all three calls, so the last also shows that a refusal does not block a
  // later text.
  EXPECT_FALSE(format_into(buffer, nullptr));
  EXPECT_FALSE(format_into(buffer, "%s", ""));
  EXPECT_TRUE(format_into(buffer, "font: %s, size=%d", "mono.ttf", 20));
  EXPECT_STREQ(buffer.text(), "font: mono.ttf, size=20");
}

}  // namespace
