// The player's abilities when items of one slot share an identity (a wand and a ring in the
// hands): the panel marks one special per button and numbers those of one name, the panel
// chooses one object, and the keys Tab, F and E step through, aim and fall back without
// spending a turn on nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "played_game.hpp"
#include "quota/data/ability.hpp"
#include "quota/rules/effects/effect_kind.hpp"
#include "quota/rules/hooks.hpp"
#include "quota/view/panel_colours.hpp"
#include "quota/view/panel_rows.hpp"
#include "quota/view/view_layers.hpp"

namespace quota_test {
namespace {

using special_ptr = std::shared_ptr<quota::special>;

// The wizard at (5, 7) with a second Magic Wand and a Spark Ring picked up: three missiles of
// one identity, two of them named "Missile".
struct armed {
  explicit armed(const std::string& script = "") : game(script) {
    game.clear_level_and_place_player(5, 7);
    for (const char* item : {"MAGIC_WAND", "SPARK_RING"}) {
      game.add_item(item, 5, 7);
      EXPECT_TRUE(game.view().obey(game.g().mPlayer, quota::CMD_PICKUP));
    }
  }
  // The player's specials of that name, in the panel's order.
  std::vector<special_ptr> named(const std::string& name) {
    std::vector<special_ptr> found;
    for (const special_ptr& s : game.view().panel_specials())
      if (s->name == name) found.push_back(s);
    return found;
  }
  special_ptr first(const std::string& name) { return named(name).at(0); }
  std::vector<std::string> lines_since(std::size_t old) {
    const auto& log = game.g().mMessages;
    return {log.begin() + static_cast<long>(old), log.end()};
  }
  bool press(int command) { return game.view().obey(game.g().mPlayer, command); }
  played_game game;
};

TEST(ChosenAbilities, ThePanelMarksOneSpecialPerButtonAndNumbersThoseOfOneName) {
  armed a("MOUSE 0 0\nWAIT 1\nSNAPSHOT panel\n");
  const auto missiles = a.named("Missile");
  ASSERT_EQ(missiles.size(), 2u);
  const special_ptr spark = a.first("Spark");
  ASSERT_EQ(spark->identity(), missiles[0]->identity());  // one slot: one identity
  a.game.view().choose(true, missiles[1]);
  a.game.view().choose(false, spark);
  a.game.play(3);
  a.game.finish();

  const quota::panel_rows rows(a.game.config());
  std::vector<std::string> left, right, names;
  for (const frame_item& item : on_layer(a.game.dumped("panel"), quota::PANEL_LAYER)) {
    if (item.put || item.x != rows.column || item.y < rows.first_special) continue;
    if (item.colour == quota::LEFT_ABILITY) left.push_back(item.text);
    if (item.colour == quota::RIGHT_ABILITY) right.push_back(item.text);
    if (item.text.rfind("Missile", 0) == 0) names.push_back(item.text.substr(0, 10));
  }
  // (The panel is narrow here: the marks take their shorter words.)
  EXPECT_THAT(left, testing::ElementsAre("Missile #2: 9 / 9 (3) L"));
  EXPECT_THAT(right, testing::ElementsAre("Spark: 6 / 6 (2): Right"));
  EXPECT_THAT(names, testing::ElementsAre("Missile #1", "Missile #2"));
}

TEST(ChosenAbilities, TabStepsThroughEveryUsableSpecialOnceInThePanelsOrder) {
  armed a;
  std::vector<std::string> usable;
  const auto specials = a.game.view().panel_specials();
  for (const special_ptr& s : specials)
    if (s->kind->handler(quota::hook_id::USE_CHECK) != nullptr)
      usable.push_back(quota::name_apart(specials, *s));
  ASSERT_THAT(usable, testing::Contains("Missile #2"));
  ASSERT_EQ(usable.front(), "Travel");  // the left-click ability at the start
  std::vector<std::string> chosen;
  for (std::size_t i = 0; i < usable.size(); ++i) {
    EXPECT_FALSE(a.press(quota::CMD_NEXT_LEFT_CLICK));
    chosen.push_back(a.game.g().mMessages.back());
  }
  std::vector<std::string> expected;
  for (std::size_t i = 1; i <= usable.size(); ++i)
    expected.push_back("Left click: " + usable[i % usable.size()] + ".");
  EXPECT_EQ(chosen, expected);
}

TEST(ChosenAbilities, NearestUsesTheLeftClickOneElseTheFirstChargedMissileElseNoTurn) {
  armed a;
  const auto kobold = a.game.add_monster("KOBOLD", 5, 9);
  kobold->mHealth = 1000;  // it outlives every missile
  a.game.g().field_of_view(a.game.g().mPlayer);
  const special_ptr spark = a.first("Spark");
  const auto missiles = a.named("Missile");
  a.game.view().choose(true, spark);
  for (const special_ptr& m : missiles) m->channellable = false;

  struct step {
    int spark_charge;
    int missile_charge;  // of both
    bool turn;
    std::string line;
  };
  const step steps[] = {
      {6, 9, true, "Wizard used Spark."},
      {0, 9, true, "Wizard used Missile."},  // the first missile in the panel's order
      {0, 0, false, "Not enough charge or mana for Spark, and no other missile is charged."},
  };
  for (const step& s : steps) {
    if (&s == &steps[2]) {  // the missile used was the first; the other kept its charge
      EXPECT_EQ(missiles[0]->current_charge, 9 - 3);
      EXPECT_EQ(missiles[1]->current_charge, 9);
    }
    spark->current_charge = s.spark_charge;
    for (const special_ptr& m : missiles) m->current_charge = s.missile_charge;
    const std::size_t old = a.game.g().mMessages.size();
    EXPECT_EQ(a.press(quota::CMD_AT_NEAREST), s.turn) << s.line;
    EXPECT_THAT(a.lines_since(old), testing::Contains(s.line));
    EXPECT_THAT(a.lines_since(old),
                testing::Not(testing::Contains(testing::HasSubstr("Insufficient"))));
  }

  // Travel on the left button gives way to a missile too.
  a.game.view().choose(true, a.first("Travel"));
  missiles[1]->current_charge = 9;
  EXPECT_TRUE(a.press(quota::CMD_AT_NEAREST));
  EXPECT_EQ(missiles[1]->current_charge, 6);
  missiles[1]->current_charge = 0;
  spark->current_charge = 0;
  const std::size_t old = a.game.g().mMessages.size();
  EXPECT_FALSE(a.press(quota::CMD_AT_NEAREST));
  EXPECT_EQ(a.lines_since(old),
            std::vector<std::string>{"Travel is not an attack, and no missile is charged."});
}

TEST(ChosenAbilities, SelfFallsBackToAHealWhenHurtElseStudyWhenTheRightOneIsAimedElsewhere) {
  armed a;
  quota::actor& player = a.game.player();
  a.game.view().choose(false, a.first("Spark"));
  a.game.view().choose(true, a.first("Snack"));  // the playtest's case: Snack on the left

  player.mHealth = 3;
  std::size_t old = a.game.g().mMessages.size();
  EXPECT_TRUE(a.press(quota::CMD_ON_SELF));
  EXPECT_EQ(player.mHealth, player.mStats.stats.max_health);
  EXPECT_EQ(a.lines_since(old),
            (std::vector<std::string>{
                "Wizard used Snack.",
                "You recover " + std::to_string(player.mHealth - 3) + " HP and 0 MP."}));

  // Unhurt: Study, then (Study spent) nothing, and no turn.
  old = a.game.g().mMessages.size();
  EXPECT_TRUE(a.press(quota::CMD_ON_SELF));
  EXPECT_THAT(a.lines_since(old), testing::Contains("Wizard used Study."));
  old = a.game.g().mMessages.size();
  EXPECT_FALSE(a.press(quota::CMD_ON_SELF));
  EXPECT_EQ(a.lines_since(old),
            std::vector<std::string>{"Spark is not for yourself, and no heal or Study is ready."});
}

TEST(ChosenAbilities, AClickOnTheMapTriesOnlyTheChosenSpecial) {
  tessel::vec south;  // the view cell two steps south of the wizard
  {
    armed probe;
    south = probe.game.view_cell_of(cell(5, 9)).value();
  }
  const auto [x, y] = played_game::mouse_over(south);
  armed a("MOUSE " + std::to_string(x) + " " + std::to_string(y) + "\nLBUTTON\n");
  const auto kobold = a.game.add_monster("KOBOLD", 5, 9);
  a.game.g().field_of_view(a.game.g().mPlayer);
  ASSERT_FALSE(a.game.view_cell_of(cell(5, 9)).none);
  const special_ptr spark = a.first("Spark");
  a.game.view().choose(true, spark);
  spark->current_charge = 0;
  const std::size_t old = a.game.g().mMessages.size();
  a.game.play(2);
  EXPECT_THAT(a.lines_since(old), testing::Contains("Insufficient charge or mana to use Spark."));
  EXPECT_THAT(a.lines_since(old), testing::Not(testing::Contains("Wizard used Missile.")));
  for (const special_ptr& m : a.named("Missile")) EXPECT_EQ(m->current_charge, 9);
  EXPECT_EQ(kobold->mHealth, kobold->mStats.stats.max_health);
}

}  // namespace
}  // namespace quota_test
