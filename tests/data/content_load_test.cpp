// Building the content: from texts held in memory as from files, in a fixed order of files, so
// that of several bad files the first in that order is the one reported.
#include "quota/data/content.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fixture_files.hpp"
#include "quota/rules/effects/effect_kind.hpp"

namespace quota {
namespace {

using testing::failure_of;

const char* const FILES[] = {"Game/abilities.json", "config.json",     "Game/actors.json",
                             "Game/inventory.json", "Game/items.json", "Game/temps.json",
                             "Game/levelups.json"};

std::string shipped(const std::string& file) {
  std::ifstream in(std::string(QUOTA_SOURCE_DIR "/") + file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file of the repository as a text in memory, and no folder to fall back on.
content_files shipped_in_memory() {
  content_files files("/nonexistent-quota-folder");
  for (const char* file : FILES) files.replace(file, shipped(file));
  return files;
}

TEST(ContentLoad, TextsInMemoryAreReadInPlaceOfTheFiles) {
  const effect_kind_registry kinds;
  content_files files = shipped_in_memory();
  files.replace("Game/temps.json", "{}");
  const content built(files, kinds.by_name());
  EXPECT_TRUE(built.mTemps.mEntries.empty());
  EXPECT_EQ(built.mConfig.TITLE_STR, "Quota");
  EXPECT_EQ(built.mActorTemplates.at("WIZARD").specials.front()->kind, kinds.find("Travel"));
  EXPECT_EQ(built.mItemTemplates.at("MAGIC_WAND").slot, built.mInventory.slot("Hand"));
  // The level-ups share their specials with the table: a charge spent is spent there.
  for (const temp& levelup : built.mLevelups.mEntries) {
    for (const auto& s : levelup.specials) {
      bool shared = false;
      for (const auto& entry : built.mSpecials) shared = shared || entry.second == s;
      EXPECT_TRUE(shared) << levelup.name;
    }
  }
}

TEST(ContentLoad, ASpecialsFileUnderTheRulesNameIsRead) {
  const effect_kind_registry kinds;
  content_files files("/nonexistent-quota-folder");
  for (const char* file : FILES)
    files.replace(file == std::string("Game/abilities.json") ? "Game/specials.json" : file,
                  shipped(file));
  const content built(files, kinds.by_name());
  const content usual(shipped_in_memory(), kinds.by_name());
  EXPECT_EQ(built.mSpecials.size(), usual.mSpecials.size());
}

// Each row breaks the files from `first` on (each with a fault of its own kind where the order
// could hide one) and expects the report to name `first`: nothing after it has been read yet.
TEST(ContentLoad, TheFirstBadFileInLoadingOrderIsTheOneReported) {
  const effect_kind_registry kinds;
  const struct {
    const char* first;
    const char* text;
    const char* report;
  } rows[] = {
      {"Game/abilities.json", R"({"S": {"effect": "Teleport"}})",
       "key \"S.effect\": unknown effect kind \"Teleport\" (invalid map<K, T> key)"},
      {"config.json", "{}", "key \"TILE_BASE\": missing"},
      {"Game/actors.json", "[]", "type mismatch, expected object"},
      {"Game/inventory.json", R"([["Head", 1], ["Hand", 1]])",
       "leaves slot \"Hand\" without place 0"},
      {"Game/items.json", R"({"X": {}})", "key \"X.Frequency\": missing"},
      {"Game/temps.json", "", "not valid JSON"},
      {"Game/levelups.json", R"({"X": {"Name": "x", "Value": 0, "Stats": {}, "Specials": []}})",
       "a level-up's price 0 is below 1"},
  };
  for (std::size_t broken = 0; broken < std::size(rows); ++broken) {
    SCOPED_TRACE(rows[broken].first);
    content_files files = shipped_in_memory();
    for (std::size_t later = broken; later < std::size(rows); ++later)
      files.replace(rows[later].first, rows[later].text);
    const std::string report = failure_of([&] { content built(files, kinds.by_name()); });
    EXPECT_EQ(report.rfind(std::string(rows[broken].first) + ": ", 0), 0u) << report;
    EXPECT_NE(report.find(rows[broken].report), std::string::npos) << report;
  }
}

TEST(ContentLoad, AFileThatNeitherTheTextsNorTheFolderHoldIsMissing) {
  const effect_kind_registry kinds;
  content_files files("/nonexistent-quota-folder");
  files.replace("Game/abilities.json", shipped("Game/abilities.json"));
  const std::string report = failure_of([&] { content built(files, kinds.by_name()); });
  EXPECT_EQ(report.rfind("config.json: ", 0), 0u) << report;
  EXPECT_NE(report.find("in.good()"), std::string::npos) << report;
}

}  // namespace
}  // namespace quota
