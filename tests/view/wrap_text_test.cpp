// Wrapping of marked-up message lines to the width of the map area.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quota/view/wrap_text.hpp"

namespace {

using testing::ElementsAre;

TEST(WrapText, BreaksAfterBlanksAndKeepsColoursAcrossRows) {
  struct case_t {
    const char* text;
    int width;
    std::vector<std::string> rows;
  };
  const case_t cases[] = {
      {"", 10, {""}},
      {"short line", 10, {"short line"}},
      {"two words here", 9, {"two words", "here"}},
      {"unbreakable", 4, {"unbr", "eaka", "ble"}},
      {"x", 0, {"x"}},
      // Tags take no room, and a row inside a coloured stretch starts with its tag.
      {"not [color=red]any more[color=white] please",
       8,
       {"not [color=red]any", "[color=red]more[color=white]", "[color=white]please"}},
      {"[color=red]ab cd[/color] ef", 5, {"[color=red]ab cd[/color]", "ef"}},
      // Code points, not bytes, are counted.
      {"\xc3\xa9\xc3\xa9\xc3\xa9 \xc3\xa9", 3, {"\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9"}},
      {"[colour=red] is text", 8, {"[colour=", "red] is", "text"}},
  };
  for (const case_t& test : cases)
    EXPECT_EQ(quota::wrap_text(test.text, test.width), test.rows) << test.text;
}

}  // namespace
