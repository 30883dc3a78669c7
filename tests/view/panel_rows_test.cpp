// The panel's bookkeeping of rows: specials keep the rows they first got, long lists page, and
// texts are cut to the panel's width.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quota/data/ability.hpp"
#include "quota/view/panel_rows.hpp"
#include "tests/support/content_fixture.hpp"

namespace quota_test {
namespace {

using quota::special;

TEST(PanelRows, ASpecialKeepsItsRowNewOnesComeLastAndLostOnesLeave) {
  // Specials A to D; C and D share an identity, as the first specials of two hand items do.
  const quota_test::test_content loaded;
  std::map<char, std::shared_ptr<special>> pool;
  for (char name : std::string("ABCD")) {
    pool[name] = std::make_shared<special>(*loaded.content.mSpecials.at("Strike"));
    pool[name]->source = name < 'C' ? 0 : 3;
    pool[name]->index = name == 'B' ? 1 : 0;
  }
  const auto list_of = [&](const std::string& names) {
    std::vector<std::shared_ptr<special>> list;
    for (char name : names) list.push_back(pool.at(name));
    return list;
  };
  const auto names_of = [&](const std::vector<std::shared_ptr<special>>& list) {
    std::string names;
    for (const auto& s : list)
      for (const auto& [name, entry] : pool)
        if (entry == s) names += name;
    return names;
  };
  struct case_t {
    const char* kept;
    const char* list;
    const char* shown;
  };
  const case_t cases[] = {
      {"", "AB", "AB"},
      {"AB", "ACB", "ABC"},  // an item's special sorted into the middle still goes last
      {"BA", "AB", "BA"},
      {"ACB", "BA", "AB"},    // a lost one leaves, the others close up
      {"ABC", "ADB", "ABD"},  // same identity as the lost C, yet a new special
      {"AC", "ADC", "ACD"},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(std::string(test.kept) + " then " + test.list);
    quota::panel_order order;
    for (char name : std::string(test.kept)) order.push_back(pool.at(name));
    EXPECT_EQ(names_of(quota::in_kept_order(order, list_of(test.list))), test.shown);
    std::vector<std::shared_ptr<special>> kept;
    for (const auto& entry : order) kept.push_back(entry.lock());
    EXPECT_EQ(names_of(kept), test.shown);
  }
}

TEST(PanelRows, AListLongerThanTheRowsPagesWithTheLastRowKeptForMore) {
  struct case_t {
    std::size_t count;
    int rows, page;
    std::size_t first, shown;
    int at, pages;
  };
  const case_t cases[] = {
      {5, 10, 0, 0, 5, 0, 1},  {10, 10, 3, 0, 10, 0, 1},  // fits: one page, whatever asked
      {11, 10, 0, 0, 9, 0, 2}, {11, 10, 1, 9, 2, 1, 2},   // nine a page, the tenth row "more"
      {11, 10, 5, 9, 2, 1, 2}, {11, 10, -1, 0, 9, 0, 2},  // out-of-range pages are clamped
      {3, 1, 0, 0, 1, 0, 1},   {0, 4, 0, 0, 0, 0, 1},
  };
  for (const case_t& test : cases) {
    const quota::specials_page p = quota::page_of(test.count, test.rows, test.page);
    EXPECT_EQ(p.first, test.first) << test.count << " in " << test.rows << ", page " << test.page;
    EXPECT_EQ(p.shown, test.shown) << test.count << " in " << test.rows << ", page " << test.page;
    EXPECT_EQ(p.page, test.at);
    EXPECT_EQ(p.pages, test.pages);
  }
}

TEST(PanelRows, TextsAreCutAtAWordToTheWidthWithAMark) {
  struct case_t {
    const char* text;
    int width;
    const char* fitted;
  };
  const case_t cases[] = {
      {"Location: 5,7, level 0", 24, "Location: 5,7, level 0"},
      {"Missile: 9 / 9 (3): Left/Right click", 24, "Missile: 9 / 9 (3):\xE2\x80\xA6"},
      {"Vazave, the dragon (alert: 100)", 12, "Vazave, the\xE2\x80\xA6"},
      {"Unbreakable", 6, "Unbre\xE2\x80\xA6"},
      {"", 5, ""},
  };
  for (const case_t& test : cases) EXPECT_EQ(quota::fit_text(test.text, test.width), test.fitted);
}

}  // namespace
}  // namespace quota_test
