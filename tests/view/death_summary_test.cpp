// The summary over the map once the wizard has died: what killed it, the deepest level, the
// kills, experience and turns; the pages still open over it, and ESCAPE (after death only)
// ends the game, which returns the program to the title.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "played_game.hpp"
#include "quota/data/config.hpp"
#include "quota/rules/events.hpp"
#include "quota/view/view_layers.hpp"

namespace quota_test {
namespace {

constexpr int PAGE_TEXT_LAYER = 61;

std::vector<std::string> texts(const frame& f) {
  std::vector<std::string> lines;
  for (const frame_item& item : on_layer(f, PAGE_TEXT_LAYER)) lines.push_back(item.text);
  return lines;
}

// Takes every actor but the player off the map, on every level.
void empty_the_dungeon(quota::game& g) {
  for (const auto& [id, a] : g.mTurnOrder) {
    if (a == g.mPlayer || a->mPosition.none) continue;
    g.mMap.mActors->remove(a);
    a->mAlive = false;
  }
  g.mWitnesses.clear();
}

std::shared_ptr<quota::actor> put_on_level_1(quota::game& g, const std::string& name, int x,
                                             quota::allegiance side = quota::allegiance::WILDLIFE) {
  std::shared_ptr<quota::actor> monster = g.create_monster(name);
  monster->mAllegiance = side;
  g.mMap.mActors->acquire(monster);
  g.mMap.mActors->place(monster, cell(x, 7, 1));
  g.field_of_view(g.mPlayer);
  return monster;
}

TEST(DeathSummary, TellsHowTheGameWentAndEscapeEndsItAfterThePagesClose) {
  played_game game(
      "PERIOD\nWAIT 2\nSNAPSHOT dead\nM\nWAIT 2\nSNAPSHOT history\nESCAPE\nWAIT 2\n"
      "SNAPSHOT summary\nESCAPE\nPERIOD\n");
  quota::game& g = game.g();
  empty_the_dungeon(g);
  g.mMap.mActors->move(g.mPlayer, cell(5, 7, 1));
  g.field_of_view(g.mPlayer);
  // One turn on level 1 is the deepest level reached.
  game.play(1);
  ASSERT_EQ(g.mRound, 1);

  // A kill that a ranger in view registers, then two that nobody sees (counts that differ, so
  // that the summary cannot swap them unnoticed); hares are worth 10 experience each (depth 1)
  // and rats none (depth 0), 20 being level 1 of two.
  const auto ranger = put_on_level_1(g, "SCEDR", 9, quota::allegiance::RANGER);
  g.mWitnesses.push_back(ranger);
  quota::event_die(put_on_level_1(g, "HARE", 6), g.mPlayer).apply(g);
  g.mWitnesses.clear();
  quota::event_die(put_on_level_1(g, "HARE", 6), g.mPlayer).apply(g);
  quota::event_die(put_on_level_1(g, "RAT", 6), g.mPlayer).apply(g);
  quota::event_die(g.mPlayer, put_on_level_1(g, "GOBLIN", 6)).apply(g);

  // The history's ESCAPE closes the page only; the next ESCAPE ends the game, and the last
  // key is never read.
  EXPECT_EQ(game.play(10), 3);
  EXPECT_TRUE(g.mOver);
  game.finish();
  const frame dead = game.dumped("dead");
  EXPECT_THAT(texts(dead),
              testing::ElementsAre(
                  "You died.", "Killed by: Goblin Hexer", "Deepest dungeon level: 1",
                  "Kills: 1 registered, 2 unregistered", "Licence: broken, you died a poacher",
                  "The dragon: slain", "Experience: 20 (character level 1)", "Turns taken: 1",
                  "M: messages, F1, /: help", "Esc or close window: back to title"));
  // Over the map area, which stays drawn beneath it.
  const quota::configuration& c = game.config();
  for (const frame_item& item : on_layer(dead, quota::PAGE_BACKGROUND_LAYER)) {
    EXPECT_GE(item.x, c.UI_LEFT * c.REL_TILE_WIDTH);
    EXPECT_LE(item.x + c.REL_TILE_WIDTH, (c.UI_LEFT + c.FOV_WIDTH) * c.REL_TILE_WIDTH);
    EXPECT_GE(item.y, c.UI_TOP * c.REL_TILE_HEIGHT);
    EXPECT_LT(item.y, (c.UI_TOP + c.FOV_HEIGHT) * c.REL_TILE_HEIGHT);
  }
  EXPECT_FALSE(on_layer(dead, quota::TERRAIN_LAYER).empty());
  EXPECT_THAT(texts(game.dumped("history")),
              testing::Contains("Your kill of a Moon Hare has been noted: 10 XP."));
  EXPECT_THAT(texts(game.dumped("summary")), testing::Contains("You died."));
}

// A licensed wizard's game with the dragon alive (the game above emptied the dungeon of it, and
// a dead dragon makes the wizard a poacher): the licence and dragon lines say so.
TEST(DeathSummary, CountsTheLicenceAndTellsTheDragonAlive) {
  played_game game("");
  quota::actor& player = *game.g().mPlayer;
  player.mKills = 3;
  const quota::page_text page = quota::death_summary(player, false, 9, game.config().mKeys, 60);
  EXPECT_THAT(page.lines, testing::IsSupersetOf({"Licence: 3 of 20 kills used",
                                                 "The dragon: alive, on the last level"}));
}

}  // namespace
}  // namespace quota_test
