/*
 * Loads small JSON tables of actors, items and level-ups and checks the records that come out, or
 * the report when a file is bad. The fixture first writes and loads the specials and the slots,
 * because records refer to both by name and each table resolves those names through mSources. The
 * tests then write their own table text and build a data_table from it. A central concern is
 * ownership: temp records share the specials of the loaded table, while actor and item templates
 * hold clones of their own.
 */
#include "quota/data/data_table.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "fixture_files.hpp"
#include "quota/rules/effects/effect_kind.hpp"

namespace quota {
namespace {

using testing::failure_of;

// The kinds the specials of these tests are bound to.
const effect_kind_registry registry;

// Keeps the specials and slots alive for the whole test, because mSources only points to them.
class TableFile : public testing::fixture_files {
 protected:
  void SetUp() override {
    // The base class creates the temporary folder, so this has to come before the first write.
    fixture_files::SetUp();
    mSpecials = load_specials(write("specials.json", R"({
        "Walk": {"effect": "Travel"},
        "Zap": {"effect": "Missile Attack", "max_charge": 4, "current_charge": 4}})"),
                              registry.by_name());
    // A slot's number is its position in this list: "Head" is 0 and "Hand" is 1.
    mSlots =
        std::make_unique<inventory_table>(write("inventory.json", R"([["Head", 2], ["Hand", 2]])"));
    mSources.specials = &mSpecials;
    mSources.slots = mSlots.get();
    // With these two values a tile [column, row] becomes 100 + row * 16 + column.
    mSources.tile_base = 100;
    mSources.tileset_columns = 16;
  }

  // Each call overwrites the same table.json, so two tables loaded in one test carry the same file
  // name.
  template <class T>
  data_table<T> load(const std::string& content) {
    return data_table<T>(write("table.json", content), mSources);
  }

  special_table mSpecials;
  std::unique_ptr<inventory_table> mSlots;
  record_sources mSources;
};

// KOBOLD stands before BOSS so that sorting by name shows. Its fractions, two of them negative,
// test rounding, and "luck" and "Alert" are keys that must change nothing in the record.
const char* const kobold_and_boss = R"({
    "KOBOLD": {"Name": "Kobold", "Value": 1.9, "Tile": [3, 2], "Depth": 1.5, "Range": -2.5,
               "Frequency": 2.9, "Stats": {"attack": 3.7, "max_mana": -1.2, "luck": 9},
               "Specials": ["Walk", "Zap"], "Alert": 90},
    "BOSS": {"Name": "Vazave", "Value": 0, "Tile": [0, 0], "Depth": 4, "Range": 1,
             "Frequency": 0, "Stats": {}, "Specials": []}})";

TEST_F(TableFile, RecordsAreInNameOrderWithTruncatedNumbers) {
  auto table = load<actor_template>(kobold_and_boss);
  EXPECT_EQ(table.mNames, (std::vector<std::string>{"BOSS", "KOBOLD"}));
  // The index gives the position in mEntries, which runs parallel to mNames.
  EXPECT_EQ(table.mIndex, (std::map<std::string, int>{{"BOSS", 0}, {"KOBOLD", 1}}));
  const actor_template& kobold = table.at("KOBOLD");
  EXPECT_EQ(&kobold, &table.mEntries[1]);
  EXPECT_EQ(kobold.name, "Kobold");
  // Numbers are cut toward zero, not rounded down: 1.9 becomes 1 and the range -2.5 becomes -2,
  // where rounding down would give -3.
  EXPECT_EQ(kobold.value, 1);
  // Tile [3, 2] is column 3 of row 2, so the code is 135.
  EXPECT_EQ(kobold.tile, 100 + 2 * 16 + 3);
  EXPECT_EQ(kobold.depth, 1);
  EXPECT_EQ(kobold.range, -2);
  EXPECT_EQ(kobold.frequency, 2);
  // The text says "Alert": 90, yet the threshold stays 25.
  EXPECT_EQ(kobold.alert_threshold, 25);
  stats expected;
  expected.attack = 3;
  expected.max_mana = -1;
  // Comparing whole stats also shows that "luck" left no trace.
  EXPECT_EQ(kobold.stats, expected);
  EXPECT_EQ(table.at("BOSS").stats, stats());
  EXPECT_EQ(table.at("BOSS").tile, 100);
  // Names are case-sensitive, and a failed lookup reports the file the table came from.
  EXPECT_EQ(failure_of([&] { table.at("kobold"); }),
            table.mFile + ": unknown template \"kobold\" (invalid map<K, T> key)");
}

TEST_F(TableFile, ItemsResolveTheirSlot) {
  auto table = load<item_template>(R"({
      "HAT": {"Name": "Hat", "Value": 2, "Slot": "Head", "Tile": [1, 4], "Depth": 0,
              "Range": 2, "Frequency": 3, "Stats": {"defence": 1}, "Specials": []},
      "WAND": {"Name": "Wand", "Value": 9, "Slot": "Hand", "Tile": [2, 4], "Depth": 1,
               "Range": 1, "Frequency": 1, "Stats": {}, "Specials": ["Zap"]}})");
  EXPECT_EQ(table.at("HAT").slot, slot_t(0));
  EXPECT_EQ(table.at("WAND").slot, slot_t(1));
  // Column 2 of row 4 gives 166.
  EXPECT_EQ(table.at("WAND").tile, 100 + 4 * 16 + 2);
}

TEST_F(TableFile, LevelUpCopiesShareTheTableSpecials) {
  auto table = load<temp>(R"({
      "A": {"Name": "A", "Value": 5, "Stats": {}, "Specials": ["Zap"]},
      "B": {"Name": "B", "Value": 5, "Stats": {}, "Specials": ["Zap", "Walk"]}})");
  // Copying a temp copies the pointers, so the copy and both table entries use the one "Zap"
  // object, and a change made through any of them is seen by all.
  temp copy = table.at("A");
  EXPECT_EQ(copy.specials[0], mSpecials.at("Zap"));
  EXPECT_EQ(table.at("B").specials[0], mSpecials.at("Zap"));
  EXPECT_EQ(table.at("B").specials[1], mSpecials.at("Walk"));
  EXPECT_EQ(copy.specials[0]->source, 0);
  EXPECT_EQ(copy.specials[0]->index, 0);
}

TEST_F(TableFile, TemplateCopiesCloneAndStampTheirSpecials) {
  auto actors = load<actor_template>(kobold_and_boss);
  const actor_template& stored = actors.at("KOBOLD");
  ASSERT_EQ(stored.specials.size(), 2u);
  // The stored template already has clones, not the objects of mSpecials.
  EXPECT_NE(stored.specials[1], mSpecials.at("Zap"));
  actor_template first = stored;
  // Built empty and then assigned, so that assignment is tested as well as copy construction. Both
  // must clone, or two creatures of one template would share their charges.
  actor_template second;
  second = stored;
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NE(first.specials[i], stored.specials[i]);
    EXPECT_NE(first.specials[i], second.specials[i]);
    EXPECT_EQ(first.specials[i]->kind, stored.specials[i]->kind);
    EXPECT_EQ(first.specials[i]->source, 0);
    // The index is the special's position in the list: "Walk" gets 0 and "Zap" gets 1.
    EXPECT_EQ(first.specials[i]->index, static_cast<int>(i));
    EXPECT_EQ(second.specials[i]->index, static_cast<int>(i));
  }
  // Spending the charge of one copy must leave the other at the 4 it was loaded with.
  first.specials[1]->current_charge = 0;
  EXPECT_EQ(second.specials[1]->current_charge, 4);
  // The temp part of a template is shared, not cloned.
  temp part = first;
  EXPECT_EQ(part.specials[1], first.specials[1]);

  auto items = load<item_template>(R"({
      "WAND": {"Name": "Wand", "Value": 9, "Slot": "Hand", "Tile": [2, 4], "Depth": 1,
               "Range": 1, "Frequency": 1, "Stats": {}, "Specials": ["Walk", "Zap"]}})");
  item_template wand = items.at("WAND");
  EXPECT_NE(wand.specials[1], items.at("WAND").specials[1]);
  // For an item the source is its slot number, here 1 for "Hand", whereas the actor's specials
  // above have source 0. "Walk" comes first in the list so that "Zap" gets index 1.
  EXPECT_EQ(wand.specials[1]->source, 1);
  EXPECT_EQ(wand.specials[1]->index, 1);
}

TEST_F(TableFile, BadRecordsAreReportedWithTheFileName) {
  struct bad_case {
    const char* record;
    const char* report;
  };
  // Each record replaces the good one below, member by member.
  const bad_case cases[] = {
      {R"({"Name": "H", "Value": 1, "Slot": "Head", "Tile": [1, 4], "Depth": 0, "Range": 2,
           "Stats": {}, "Specials": []})",
       "key \"HAT.Frequency\": missing"},
      {R"({"Name": "H", "Value": 1, "Slot": "Head", "Tile": [1, 4], "Depth": 0, "Range": 2,
           "Frequency": "3", "Stats": {}, "Specials": []})",
       "key \"HAT.Frequency\": type mismatch, expected number"},
      {R"({"Name": "H", "Value": 1, "Slot": "Head", "Tile": [1], "Depth": 0, "Range": 2,
           "Frequency": 3, "Stats": {}, "Specials": []})",
       "key \"HAT.Tile\": expected at least 2 elements"},
      {R"({"Name": "H", "Value": 1, "Slot": "Head", "Tile": 7, "Depth": 0, "Range": 2,
           "Frequency": 3, "Stats": {}, "Specials": []})",
       "key \"HAT.Tile\": type mismatch, expected array"},
      {R"({"Name": "H", "Value": 1, "Slot": "Head", "Tile": [1, 4], "Depth": 0, "Range": 2,
           "Frequency": 3, "Stats": [], "Specials": []})",
       "key \"HAT.Stats\": type mismatch, expected object"},
      {R"({"Name": "H", "Value": 1, "Slot": "Head", "Tile": [1, 4], "Depth": 0, "Range": 2,
           "Frequency": 3, "Stats": {"attack": true}, "Specials": []})",
       "key \"HAT.Stats.attack\": type mismatch, expected number"},
      {R"({"Name": "H", "Value": 1, "Slot": "Head", "Tile": [1, 4], "Depth": 0, "Range": 2,
           "Frequency": 3, "Stats": {}, "Specials": ["Fly"]})",
       "key \"HAT.Specials.0\": unknown special \"Fly\" (invalid map<K, T> key)"},
      {R"({"Name": "H", "Value": 1, "Slot": "Feet", "Tile": [1, 4], "Depth": 0, "Range": 2,
           "Frequency": 3, "Stats": {}, "Specials": []})",
       "key \"HAT.Slot\": unknown slot \"Feet\" (invalid map<K, T> key)"},
      {R"({"Value": 1, "Slot": "Head", "Tile": [1, 4], "Depth": 0, "Range": 2,
           "Frequency": 3, "Stats": {}, "Specials": []})",
       "key \"HAT.Name\": missing"},
  };
  for (const auto& c : cases) {
    // A_GOOD sorts before HAT and is valid, so a report must single out the bad record and not
    // just blame the file.
    const std::string file = write("items.json", std::string(R"({"A_GOOD": {"Name": "G",
        "Value": 1, "Slot": "Hand", "Tile": [0, 4], "Depth": 0, "Range": 1, "Frequency": 1,
        "Stats": {}, "Specials": []}, "HAT": )") + c.record +
                                                     "}");
    const std::string report = failure_of([&] { data_table<item_template> table(file, mSources); });
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. The path differs between runs because the folder name contains the process id.
    EXPECT_EQ(report.rfind(file + ": ", 0), 0u) << report;
    EXPECT_NE(report.find(c.report), std::string::npos) << report;
  }
}

TEST_F(TableFile, UnreadableFilesAreReportedWithTheFileName) {
  // Gives a path inside the test's folder without creating the file.
  const std::string absent = missing("temps.json");
  EXPECT_EQ(failure_of([&] {
              data_table<temp> table(absent, mSources);
            }).rfind(absent + ": Assertion failed: in.good()", 0),
            0u);
  // The text breaks off after a comma, so the parser reaches the end inside an open object.
  const std::string broken = write("temps.json", R"({"A": {"Name": "A",)");
  EXPECT_NE(failure_of([&] {
              data_table<temp> table(broken, mSources);
            }).find(broken + ": not valid JSON"),
            std::string::npos);
}

}  // namespace
}  // namespace quota
