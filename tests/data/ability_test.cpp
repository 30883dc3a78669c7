/*
 * Checks how a special is read from JSON and how a whole table of specials is loaded from a file.
 * The plain tests go through from_text, which parses a literal and binds its effect name to a kind
 * of the shared registry; the fixture tests write a real file and hand it to load_specials with
 * the same registry. Kinds are compared as pointers, so what a test builds and what it looks up
 * must come from that one registry. Failures are checked as text, which has to begin with the
 * file's name.
 */
#include "quota/data/ability.hpp"

#include <gtest/gtest.h>

#include "fixture_files.hpp"
#include "quota/rules/effects/effect_kind.hpp"

namespace quota {
namespace {

using testing::failure_of;

// The kinds the specials of these tests are bound to.
const effect_kind_registry registry;

class SpecialsFile : public testing::fixture_files {};

// A parse error is a non-fatal expectation: a malformed literal marks the test as failed, and the
// constructor still runs on whatever was parsed.
special from_text(const std::string& text) {
  picojson::value value;
  std::string error = picojson::parse(value, text);
  EXPECT_EQ(error, "");
  return special(json_node(value, "S"), registry.by_name());
}

TEST(Special, AnEffectAloneGivesTheDefaults) {
  special s = from_text(R"({"effect": "Travel"})");
  EXPECT_EQ(s.name, "Travel");
  EXPECT_EQ(s.kind, registry.find("Travel"));
  EXPECT_EQ(s.use_cost, 0);
  EXPECT_EQ(s.max_charge, 0);
  EXPECT_EQ(s.upkeep, 0);
  // Among the numbers, duration (-1) and repeat (1) are the two whose default is not 0.
  EXPECT_EQ(s.duration, -1);
  EXPECT_EQ(s.recharge_rate, 0);
  EXPECT_EQ(s.current_charge, 0);
  EXPECT_EQ(s.attack, 0);
  EXPECT_EQ(s.damage, 0);
  EXPECT_EQ(s.repeat, 1);
  EXPECT_FALSE(s.use_resistance || s.active || s.channellable || s.stacks);
  EXPECT_EQ(s.source, 0);
  EXPECT_EQ(s.index, 0);
}

TEST(Special, EveryKeyIsReadAndNumbersAreTruncated) {
  special s = from_text(R"({"effect": "Missile Attack", "name": "Bolt", "use_cost": 2.9,
      "max_charge": 7, "current_charge": -1.5, "upkeep": 3, "duration": 4, "recharge_rate": 5,
      "attack": 6, "damage": 8, "repeat": 0, "use_resistance": true, "active": true,
      "channellable": true, "stacks": true, "source": 9, "index": 9})");
  EXPECT_EQ(s.name, "Bolt");
  EXPECT_EQ(s.kind->mName, "Missile Attack");
  // Fractions are cut toward zero, not rounded: 2.9 gives 2, and the current_charge of -1.5 gives
  // -1 rather than -2.
  EXPECT_EQ(s.use_cost, 2);
  EXPECT_EQ(s.max_charge, 7);
  EXPECT_EQ(s.current_charge, -1);
  EXPECT_EQ(s.upkeep, 3);
  EXPECT_EQ(s.duration, 4);
  EXPECT_EQ(s.recharge_rate, 5);
  EXPECT_EQ(s.attack, 6);
  EXPECT_EQ(s.damage, 8);
  // A 0 in the file is kept; the default of 1 applies when the key is absent.
  EXPECT_EQ(s.repeat, 0);
  EXPECT_TRUE(s.use_resistance && s.active && s.channellable && s.stacks);
  EXPECT_EQ(s.source, 0);  // the identity is never read from the file
  EXPECT_EQ(s.index, 0);
}

TEST(Special, LabelShowsChargeOnlyWithAMaximum) {
  struct label_case {
    const char* json;
    const char* label;
  };
  // The charge part depends on max_charge being other than 0, not on its being positive, as the -2
  // case shows. The cost in brackets is added when it is not 0, but only behind a charge: Snack
  // costs 4 and still shows its bare name.
  const label_case cases[] = {
      {R"({"effect": "Missile Attack", "max_charge": 5, "current_charge": 3, "use_cost": 2})",
       "Missile Attack: 3 / 5 (2)"},
      {R"({"effect": "Missile Attack", "max_charge": 5, "current_charge": 3})",
       "Missile Attack: 3 / 5"},
      {R"({"effect": "Free Heal", "name": "Snack", "use_cost": 4})", "Snack"},
      {R"({"effect": "Free Heal", "max_charge": -2, "current_charge": -1, "use_cost": -3})",
       "Free Heal: -1 / -2 (-3)"},
  };
  for (const auto& c : cases) EXPECT_EQ(from_text(c.json).label(), c.label) << c.json;
}

TEST(Special, CopySharesTheKind) {
  special s = from_text(R"({"effect": "Notice", "attack": 3})");
  special copy = s;
  EXPECT_EQ(copy.kind, s.kind);
  EXPECT_EQ(copy.attack, 3);
}

TEST_F(SpecialsFile, LoadsEveryMemberInNameOrder) {
  special_table table = load_specials(write("specials.json", R"({
      "Walk": {"effect": "Travel"},
      "Bite": {"effect": "Strike", "name": "Bite"},
      "Also Walk": {"effect": "Travel", "name": "Walk"}})"),
                                      registry.by_name());
  ASSERT_EQ(table.size(), 3u);
  // The table is ordered by key, so the member written last in the file comes first.
  EXPECT_EQ(table.begin()->first, "Also Walk");
  EXPECT_EQ(table.at("Also Walk")->name, "Walk");
  // A special without a name takes that of its effect, not its key in the file.
  EXPECT_EQ(table.at("Walk")->name, "Travel");
  EXPECT_EQ(table.at("Bite")->kind, registry.find("Strike"));
}

TEST_F(SpecialsFile, BadFilesAreReportedWithTheFileName) {
  struct bad_case {
    const char* content;
    const char* report;
  };
  const bad_case cases[] = {
      {R"({"A": {"effect": "Travel")", "not valid JSON"},
      {R"(["Travel"])", "type mismatch, expected object"},
      {R"({"A": "Travel"})", "key \"A\": type mismatch, expected object"},
      {R"({"A": {"name": "Walk"}})", "key \"A.effect\": missing"},
      {R"({"A": {"effect": 3}})", "key \"A.effect\": type mismatch, expected string"},
      {R"({"A": {"effect": "travel"}})",
       "key \"A.effect\": unknown effect kind \"travel\" (invalid map<K, T> key)"},
      {R"({"A": {"effect": "Travel", "active": 1}})",
       "key \"A.active\": type mismatch, expected boolean"},
      {R"({"A": {"effect": "Travel", "use_cost": "2"}})",
       "key \"A.use_cost\": type mismatch, expected number"},
  };
  for (const auto& c : cases) {
    const std::string file = write("specials.json", c.content);
    const std::string report = failure_of([&] { load_specials(file, registry.by_name()); });
    // Searching backward from position 0 can match only at the very start, so the report must
    // begin with the file's name; the next check accepts its text anywhere.
    EXPECT_EQ(report.rfind(file + ": ", 0), 0u) << report;
    EXPECT_NE(report.find(c.report), std::string::npos) << report;
  }
  const std::string absent = missing("none.json");
  const std::string report = failure_of([&] { load_specials(absent, registry.by_name()); });
  EXPECT_EQ(report.rfind(absent + ": Assertion failed: in.good()", 0), 0u) << report;
}

}  // namespace
}  // namespace quota
