/*
 * Checks that slot tables written as JSON become numbered slots and a chart of positions, and that
 * bad files fail with a message that starts with their path. The file tests write the JSON into
 * the fixture's folder, build an inventory_table from the path, and then ask it for slots or walk
 * its chart through positions_of. Expected walks are spelled with at(), so comparing the vectors
 * checks the order as well as the members.
 */
#include "quota/data/inventory.hpp"

#include <gtest/gtest.h>

#include "fixture_files.hpp"

namespace quota {
namespace {

using testing::failure_of;

class InventoryFile : public testing::fixture_files {};

std::vector<inventory_pos> positions_of(const inventory_chart& chart) {
  std::vector<inventory_pos> visited;
  chart.for_each([&](tessel::position<inventory_pos> p) {
    visited.push_back(p.value());
    // Returning false would end the walk here and leave the list short.
    return true;
  });
  return visited;
}

inventory_pos at(int slot, unsigned place) { return inventory_pos(slot_t(slot), place); }

TEST(SlotChart, CountsItsSlotsAndStopsWhenAsked) {
  slot_chart empty(0);
  EXPECT_EQ(empty.size(), 0);
  int visits = 0;
  EXPECT_TRUE(empty.for_each([&](tessel::position<slot_t>) { return ++visits, true; }));
  EXPECT_EQ(visits, 0);
  EXPECT_FALSE(empty.contains(tessel::position<slot_t>(slot_t(0))));

  slot_chart three(3);
  // Position 0 answers true and position 1 answers false, so the walk ends after two visits and
  // slot 2 is not reached. The false result tells the caller that the walk was cut short.
  EXPECT_FALSE(three.for_each([&](tessel::position<slot_t> p) { return ++visits, p.number < 1; }));
  EXPECT_EQ(visits, 2);
  EXPECT_TRUE(three.contains(tessel::position<slot_t>(slot_t(2))));
  EXPECT_FALSE(three.contains(tessel::position<slot_t>(slot_t(3))));
  EXPECT_FALSE(three.contains(tessel::position<slot_t>(slot_t(-1))));
  EXPECT_EQ(three.index(tessel::position<slot_t>(slot_t(2))), 2);
}

TEST_F(InventoryFile, EqualComponentsGiveEverySlotEveryPlace) {
  inventory_table table(write("inventory.json", R"([["Head", 2], ["Hand", 2]])"));
  EXPECT_EQ(table.slot("Head"), slot_t(0));
  EXPECT_EQ(table.slot("Hand"), slot_t(1));
  const inventory_chart& chart = *table.mInventoryChart;
  EXPECT_EQ(chart.size(), 4);
  // The place is the outer loop and the slot the inner one: both slots at place 0, then both at
  // place 1. index() counts along this walk, which makes at(1, 1) number 3.
  EXPECT_EQ(positions_of(chart),
            (std::vector<inventory_pos>{at(0, 0), at(1, 0), at(0, 1), at(1, 1)}));
  EXPECT_EQ(chart.index(at(1, 1)), 3);
}

TEST_F(InventoryFile, ASmallComponentLeavesOutTheLaterSlots) {
  inventory_table table(write("inventory.json", R"([["Head", 1], ["Hand", 2.9]])"));
  const inventory_chart& chart = *table.mInventoryChart;
  // The size 2.9 is cut to 2, so Hand has places 0 and 1 while Head has only place 0.
  EXPECT_EQ(positions_of(chart), (std::vector<inventory_pos>{at(0, 0), at(0, 1), at(1, 1)}));
  EXPECT_FALSE(chart.contains(at(1, 0)));
  EXPECT_FALSE(chart.contains(at(0, 2)));
}

TEST_F(InventoryFile, EmptyComponentsAndRepeatedNamesKeepTheirPlaceNumbers) {
  inventory_table table(
      write("inventory.json", R"([["Head", 0, "ignored"], ["Hand", 1], ["Head", 2]])"));
  // The later "Head" wins the name. The first one has size 0 and so no positions, yet it still
  // uses up slot 0, which keeps Hand at 1.
  EXPECT_EQ(table.slot("Head"), slot_t(2));
  EXPECT_EQ(table.slot("Hand"), slot_t(1));
  EXPECT_EQ(positions_of(*table.mInventoryChart),
            (std::vector<inventory_pos>{at(0, 1), at(0, 2), at(1, 2)}));
  EXPECT_EQ(failure_of([&] { table.slot("Feet"); }),
            "unknown slot \"Feet\" (invalid map<K, T> key)");
}

TEST_F(InventoryFile, BadFilesAreReportedWithTheFileName) {
  struct bad_case {
    const char* content;
    const char* report;
  };
  // In a key such as "4.1" the first number is the component and the second the element within it,
  // both from 0. The last row keeps each size within 64, but 4 * 64 + 1 = 257 passes the bound on
  // the sum.
  const bad_case cases[] = {
      {R"([["Head", 2])", "not valid JSON"},
      {R"([["Head", 1e400]])", "not valid JSON: a number too large to hold"},
      {R"({"Head": 2})", "the top level: type mismatch, expected array"},
      {R"(["Head"])", "key \"0\": type mismatch, expected array"},
      {R"([["Head"]])", "key \"0\": expected at least 2 elements"},
      {R"([["Head", "2"]])", "key \"0.1\": type mismatch, expected number"},
      {R"([[2, 2]])", "key \"0.0\": type mismatch, expected string"},
      {R"([["Head", 2], ["Hand", -1]])", "key \"1.1\": negative slot size -1"},
      // Every actor holds a container over all positions: their number is bounded.
      {R"([["Head", 65]])", "key \"0.1\": 65 is outside the range 0 to 64"},
      {R"([["Head", 1e6]])", "key \"0.1\": 1000000 is outside the range 0 to 64"},
      {R"([["A", 64], ["B", 64], ["C", 64], ["D", 64], ["E", 1]])",
       "key \"4.1\": the slot sizes add up to 257, more than 256 positions"},
  };
  for (const auto& c : cases) {
    const std::string file = write("inventory.json", c.content);
    const std::string report = failure_of([&] { inventory_table table(file); });
    // Searching backwards from index 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(report.rfind(file + ": ", 0), 0u) << report;
    EXPECT_NE(report.find(c.report), std::string::npos) << report;
  }
  const std::string absent = missing("absent.json");
  EXPECT_NE(failure_of([&] { inventory_table table(absent); }).find(absent + ": Assertion failed"),
            std::string::npos);
}

}  // namespace
}  // namespace quota
