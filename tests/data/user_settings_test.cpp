// The user's own settings file: its top-level members replace those of the shipped config.json
// one by one, a missing file changes nothing, and whatever in it is bad is reported under its
// own name with the report the shipped file would get.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_files.hpp"
#include "quota/data/content.hpp"

namespace quota {
namespace {

using testing::failure_of;

class UserSettings : public testing::fixture_files {
 protected:
  // The repository's config.json read with `settings` (a file of the folder, if any) over it.
  configuration read_with(const std::string& settings) const {
    return read_configuration(content_files(QUOTA_SOURCE_DIR).with_settings(missing(settings)));
  }
};

TEST_F(UserSettings, ItsMembersReplaceTheShippedOnesOneByOne) {
  write("config.json", R"({"FONT_SIZE": 12.9, "TITLE_STR": "Mine", "HEALTH": [0, 4]})");
  const configuration own = read_with("config.json");
  EXPECT_EQ(own.FONT_SIZE, 12);
  EXPECT_EQ(own.TITLE_STR, "Mine");
  EXPECT_EQ(own.mHealthLevels, (std::vector<int>{0, 4}));  // a member is replaced whole
  const configuration shipped = read_with("none.json");    // a missing file: no settings
  EXPECT_EQ(own.FOV_WIDTH, shipped.FOV_WIDTH);
  EXPECT_EQ(own.mTiles, shipped.mTiles);
  EXPECT_EQ(shipped.TITLE_STR, "Quota");
}

TEST_F(UserSettings, WhatIsBadInItIsReportedUnderItsName) {
  const struct {
    const char* text;
    const char* report;
  } rows[] = {
      {R"({"FONT_SIZE": "big"})", "key \"FONT_SIZE\": type mismatch, expected number"},
      {R"({"TITLE_STR": "Mine", "FOV_SPARE": -1})", "key \"FOV_SPARE\": -1 is outside the range"},
      {R"({"LEVEL_WIDTH_TRIM": 5000})", "LEVEL_WIDTH_TRIM"},
      {R"({"DEFAULT_MODE": "hard"})", "key \"DEFAULT_MODE\": \"hard\" is no mode"},
      {R"({"DEFAULT_MODE": 1})", "key \"DEFAULT_MODE\": type mismatch, expected string"},
      {"[1]", "the top level: type mismatch, expected object"},
      {"{", "not valid JSON"},
  };
  for (const auto& row : rows) {
    const std::string file = write("config.json", row.text);
    const std::string report = failure_of([&] { read_with("config.json"); });
    EXPECT_EQ(report.rfind(file + ": ", 0), 0u) << row.text << " gave: " << report;
    EXPECT_NE(report.find(row.report), std::string::npos) << row.text << " gave: " << report;
  }
}

}  // namespace
}  // namespace quota
