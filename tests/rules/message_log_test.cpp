// The message log's length limit and the welcome notice.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "quota/data/config.hpp"
#include "quota/data/content.hpp"
#include "quota/data/key_map.hpp"
#include "quota/rules/message_log.hpp"
#include "rules_fixture.hpp"

namespace {

using namespace quota;

// A positive width is its own limit, while 0 and -7 both give 1. The limit is a std::size_t, so a
// negative width passed on unclamped would turn into a huge number.
TEST(MessageLog, TheLimitIsTheMapWidthInCellsButAtLeastOne) {
  struct row {
    int width;
    std::size_t limit;
  };
  for (const row& r : std::vector<row>{{40, 40}, {2, 2}, {1, 1}, {0, 1}, {-7, 1}})
    EXPECT_EQ(message_limit(r.width), r.limit) << r.width;
}

// The four calls append behind the entry already there, oldest first, which makes five. Empty text
// still takes an entry of its own.
TEST(MessageLog, AddMessageFormatsAndKeepsAWrappedMessageWholeUpToItsBound) {
  // The shipped configuration wraps messages, so a line wider than the whole window stays whole.
  const configuration settings = read_configuration(rules_test::rules_files());
  // Guards the premise of the 70-character case: in a window of 70 cells or more, that line would
  // not show that wide messages stay whole.
  ASSERT_LT(settings.WINDOW_WIDTH_CELLS, 70);
  message_log log{"old"};
  add_message(log, settings, "%s used %s.", "Wizard", "Magic Missile");
  add_message(log, settings, "%s", std::string(70, 'x').c_str());
  // Five characters over the bound: log[3] keeps exactly WRAPPED_MESSAGE_LIMIT of them, and the
  // excess does not spill into another entry.
  add_message(log, settings, "%s", std::string(WRAPPED_MESSAGE_LIMIT + 5, 'y').c_str());
  add_message(log, settings, "%s", "");
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0], "old");
  EXPECT_EQ(log[1], "Wizard used Magic Missile.");
  EXPECT_EQ(log[2], std::string(70, 'x'));
  EXPECT_EQ(log[3], std::string(WRAPPED_MESSAGE_LIMIT, 'y'));
  EXPECT_EQ(log[4], "");
}

TEST(MessageLog, ALimitOfOneKeepsOneCharacter) {
  message_log log;
  // append_message takes a va_list, which only a variadic function can build, hence the wrapper
  // with its va_start and va_end pair.
  auto append = [&log](const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    append_message(log, message_limit(0), format, arguments);
    va_end(arguments);
  };
  // message_limit(0) is 1. The number is formatted before the cut, so "12 apples" leaves "1".
  append("%d apples", 12);
  EXPECT_EQ(log, message_log{"1"});
}

// The date is passed in, so the text is fixed. tm_mon counts from 0, so 11 prints as 12, and the
// printed year lies 1400 below the calendar's: 2024 becomes 624.
TEST(MessageLog, TheWelcomeNoticeCarriesTheDungeonDateAndWholeLongLines) {
  std::tm day{};
  day.tm_mday = 17;
  day.tm_mon = 11;    // December
  day.tm_year = 124;  // 2024
  const message_log notice = welcome_notice(day, read_configuration(rules_test::rules_files()));
  const message_log expected{"Welcome to the dungeon.",
                             "",
                             "Please follow all instructions given to you by the dungeon rangers.",
                             "",
                             "Additional notices (17/12/624):",
                             "Critically endangered species such as dragons may not be slain under "
                             "[color=red]any[color=white] circumstances.",
                             "Press X to explore, > to go down, F1 for help."};
  EXPECT_EQ(notice, expected);
}

// Only bound commands are named, and help only when asked for; with no bindings the text is empty.
// PERIOD and SLASH appear as the characters they type.
TEST(MessageLog, TheFirstStepsNameTheKeysAsBound) {
  struct case_t {
    std::vector<std::pair<const char*, int>> bindings;
    bool with_help;
    const char* said;
  };
  const case_t cases[] = {
      {{{"X", CMD_EXPLORE}, {">", CMD_DESCEND}, {"F1", CMD_HELP}},
       true,
       "X to explore, > to go down, F1 for help"},
      {{{"X", CMD_EXPLORE}, {">", CMD_DESCEND}, {"F1", CMD_HELP}},
       false,
       "X to explore, > to go down"},
      {{{"Z", CMD_EXPLORE}, {"PERIOD", CMD_DESCEND}, {"SLASH", CMD_HELP}},
       true,
       "Z to explore, . to go down, / for help"},
      {{{"F1", CMD_HELP}}, true, "F1 for help"},
      {{}, true, ""},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(test.said);
    key_map keys;
    for (const auto& [name, command] : test.bindings) keys.bind(keys.key_codes().at(name), command);
    EXPECT_EQ(first_steps(keys, test.with_help), test.said);
  }
}

// The overload without a date must agree with the one given today's local date.
TEST(MessageLog, TheCurrentNoticeIsDatedToday) {
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  localtime_r(&now, &today);
  const configuration settings = read_configuration(rules_test::rules_files());
  EXPECT_EQ(welcome_notice(settings), welcome_notice(today, settings));  // fails across midnight
}

}  // namespace
