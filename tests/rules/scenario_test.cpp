// Whole turns with the real rules: keys in, the scheduler, the handler chains, the map out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules_fixture.hpp"

namespace rules_test {
namespace {

using namespace quota;

// clang-format off
const std::vector<std::string> walks = {
    "############",
    "#PXE#.......",
    "#####.......",
    "....###.....",
    "....#QK#....",
    "....###.....",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
};
// clang-format on

TEST(Scenario, TheWizardStepsEastTwiceAndAWallCostsNoTurn) {
  scenario room(walks);
  room.empty();
  game& g = *room.world;
  room.put(g.mPlayer, 'P');
  scripted_terminal input({"RIGHT", "RIGHT", "RIGHT"});

  g.step(room.view);
  EXPECT_EQ(g.mPlayer->mPosition.location(), room.at('X').location());
  g.step(room.view);
  EXPECT_EQ(g.mPlayer->mPosition.location(), room.at('E').location());
  EXPECT_EQ(g.mRound, 2);
  g.step(room.view);  // into the wall, then the script ends
  EXPECT_EQ(g.mPlayer->mPosition.location(), room.at('E').location());
  EXPECT_EQ(g.mRound, 2);
}

TEST(Scenario, BumpingACreatureStrikesItUntilItDies) {
  scenario room(walks, 4);
  room.empty();
  game& g = *room.world;
  room.put(g.mPlayer, 'Q');
  std::shared_ptr<actor> kobold =
      room.spawn("KOBOLD", allegiance::WILDLIFE, 'K');  // walled in beside the player
  kobold->mHealth = 1;
  scripted_terminal input(std::vector<std::string>(60, "RIGHT"));

  int steps = 0;
  while (kobold->mAlive && steps < 60) {
    g.step(room.view);
    ++steps;
    if (kobold->mAlive) {
      EXPECT_EQ(g.mPlayer->mPosition.location(), room.at('Q').location());
    }
  }
  EXPECT_FALSE(kobold->mAlive) << "no blow landed in " << steps << " tries";
  EXPECT_EQ(g.mRound, steps) << "every bump used the player's turn";
}

// R, a ranger in the wizard's view; B, a beetle walled in out of sight.
// clang-format off
const std::vector<std::string> watched = {
    "############",
    "#P.R#.......",
    "#####.......",
    "....###.....",
    "....#B#.....",
    "....###.....",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
};
// clang-format on

TEST(Scenario, ARangerKilledInViewRegistersNoLaterKill) {
  scenario room(watched);
  room.empty();
  game& g = *room.world;
  room.put(g.mPlayer, 'P');
  std::shared_ptr<actor> ranger = g.create_ranger("SCEDR");
  room.put(ranger, 'R');
  g.mWitnesses.push_back(ranger);
  std::shared_ptr<actor> beetle = room.spawn("BEETLE", allegiance::WILDLIFE, 'B');
  scripted_terminal input({"RIGHT"});

  g.field_of_view(g.mPlayer);
  ASSERT_FALSE(ranger->mViewCell.none);
  event_die(ranger, g.mPlayer).apply(g);
  g.step(room.view);  // one step on: the dead ranger has left the turn order
  ASSERT_EQ(g.mRound, 1);
  const int kills = g.mPlayer->mKills;
  const int xp = g.mPlayer->mXP;
  const std::size_t before = g.mMessages.size();

  event_die(beetle, g.mPlayer).apply(g);
  EXPECT_EQ(g.mPlayer->mKills, kills);
  EXPECT_EQ(g.mPlayer->mXP, xp);
  // The log cuts lines to this folder's narrow map.
  EXPECT_THAT(
      std::vector<std::string>(g.mMessages.begin() + static_cast<long>(before), g.mMessages.end()),
      testing::ElementsAre(testing::StartsWith("No experience awarded")));
}

}  // namespace
}  // namespace rules_test
