// The commands that act on the wizard's own cell without the mouse: picking up what lies there
// and using the right-click ability on himself, each saying so when it would do nothing; and
// the left-click ability aimed at the nearest enemy in view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "played_game.hpp"
#include "quota/data/ability.hpp"
#include "quota/rules/effects/effect_kind.hpp"
#include "quota/rules/hooks.hpp"

namespace quota_test {
namespace {

// Copies the messages from index `old` to the end. Take `old` from the log's size just before the
// command; it must not exceed the present size.
std::vector<std::string> lines_since(const quota::game& g, std::size_t old) {
  return {g.mMessages.begin() + static_cast<long>(old), g.mMessages.end()};
}

// Runs the same command twice on one cell. The first call empties the pile and returns true; the
// second finds nothing, returns false and adds exactly one line.
TEST(OwnCellKeys, PickupTakesWhatLiesUnderTheWizardOrSaysThereIsNothing) {
  played_game game("");
  game.clear_level_and_place_player(5, 7);
  game.add_item("SPARK_RING", 5, 7);
  auto& view = game.view();
  const auto player = game.g().mPlayer;

  std::size_t old = game.g().mMessages.size();
  EXPECT_TRUE(view.obey(player, quota::CMD_PICKUP));
  EXPECT_THAT(lines_since(game.g(), old), testing::Contains("You pick up the Spark Ring."));
  EXPECT_TRUE(game.g().mMap.mItems->pile(cell(5, 7)).empty());

  old = game.g().mMessages.size();
  EXPECT_FALSE(view.obey(player, quota::CMD_PICKUP));
  EXPECT_EQ(lines_since(game.g(), old), std::vector<std::string>{"That does nothing here."});
}

TEST(OwnCellKeys, ASnackAtFullHealthSpendsNothingAndSaysSo) {
  played_game game("");
  game.clear_level_and_place_player(5, 7);
  auto& view = game.view();
  const auto player = game.g().mPlayer;
  // The right-click choice is stored as an identity, not as a pointer. If no special is called
  // Snack, the choice stays as it was and the charge check below stops the test.
  for (const auto& s : player->mStats.specials)
    if (s->name == "Snack") player->mRightClick = s->identity();
  // Looks the charge up afresh on each call, so it shows what the last command did; -1 means there
  // is no such special.
  const auto snack = [&] {
    for (const auto& s : player->mStats.specials)
      if (s->name == "Snack") return s->current_charge;
    return -1;
  };
  const int charge = snack();
  // Catches both a missing Snack (-1) and one without charge (0), with which the later comparisons
  // would mean nothing.
  ASSERT_GT(charge, 0);

  std::size_t old = game.g().mMessages.size();
  EXPECT_FALSE(view.obey(player, quota::CMD_ON_SELF));
  EXPECT_EQ(snack(), charge);
  EXPECT_EQ(lines_since(game.g(), old),
            std::vector<std::string>{"You are already at full health."});

  // With health to regain, the same command must now succeed, fill health up to the maximum and
  // use charge.
  player->mHealth = 1;
  EXPECT_TRUE(view.obey(player, quota::CMD_ON_SELF));
  EXPECT_EQ(player->mHealth, player->mStats.stats.max_health);
  EXPECT_LT(snack(), charge);
}

// Presses the key once for each usable special, which goes round the whole list and ends where it
// began. Choosing is not using, so each press returns false.
TEST(OwnCellKeys, NextAbilityGoesThroughTheUsableSpecialsInTurn) {
  played_game game("");
  game.clear_level_and_place_player(5, 7);
  quota::actor& player = game.player();
  std::vector<std::string> usable;
  // Only specials whose kind handles USE_CHECK can be chosen; the others must be skipped in the
  // cycle.
  for (const auto& s : player.mStats.specials)
    if (s->kind->handler(quota::hook_id::USE_CHECK) != nullptr) usable.push_back(s->name);
  ASSERT_GE(usable.size(), 2u);
  ASSERT_EQ(usable.front(), "Travel");  // the left-click ability at the start
  std::vector<std::string> chosen;
  for (std::size_t i = 0; i < usable.size(); ++i) {
    EXPECT_FALSE(game.view().obey(game.g().mPlayer, quota::CMD_NEXT_LEFT_CLICK));
    chosen.push_back(game.g().mMessages.back());
  }
  std::vector<std::string> expected;
  // Starts at 1 because the first press leaves the front entry. With three usable specials the
  // indices are 1, 2 and 3 % 3 = 0, so the last press returns to Travel.
  for (std::size_t i = 1; i <= usable.size(); ++i)
    expected.push_back("Left click: " + usable[i % usable.size()] + ".");
  EXPECT_EQ(chosen, expected);
}

TEST(OwnCellKeys, NearestAimsTheLeftClickAbilityAtTheClosestEnemyInView) {
  played_game game("");
  game.clear_level_and_place_player(5, 7);
  auto& view = game.view();
  const auto player = game.g().mPlayer;

  // Nobody, then only a ranger: nothing is used and one line says so.
  for (bool with_ranger : {false, true}) {
    // The ranger stays for the rest of the test. At one cell away it is closer than both kobolds,
    // so the aim must pass over it.
    if (with_ranger) game.add_monster("SCEDR", 6, 7, quota::allegiance::RANGER);
    const std::size_t old = game.g().mMessages.size();
    EXPECT_FALSE(view.obey(player, quota::CMD_AT_NEAREST));
    EXPECT_EQ(lines_since(game.g(), old), std::vector<std::string>{"No enemy in sight."});
  }

  auto& specials = player->mStats.specials;
  // Adds a copy, so that setting its fields leaves the shared content entry alone. The fields are
  // filled in before the identity is read for the left-click choice.
  specials.push_back(std::make_shared<quota::special>(*game.content().mSpecials.at("Spark")));
  specials.back()->source = 9;
  specials.back()->index = static_cast<int>(specials.size());
  player->mLeftClick = specials.back()->identity();
  // Four cells away and added first, while the other kobold is two cells away, so taking enemies
  // in the order they were added would not give the right target.
  const auto far = game.add_monster("KOBOLD", 9, 7);
  const auto near = game.add_monster("KOBOLD", 5, 9);
  // Both must be in view; otherwise the near one could be hit merely for being the only candidate.
  ASSERT_FALSE(game.view_cell_of(far->mPosition).none);
  ASSERT_FALSE(game.view_cell_of(near->mPosition).none);
  const int far_health = far->mHealth, near_health = near->mHealth;

  EXPECT_TRUE(view.obey(player, quota::CMD_AT_NEAREST));
  EXPECT_LT(near->mHealth, near_health);
  EXPECT_EQ(far->mHealth, far_health);
}

}  // namespace
}  // namespace quota_test
