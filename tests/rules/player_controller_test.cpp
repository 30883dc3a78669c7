// The scheduler's side of the player controller: when it is asked to present the game and to
// take the turn, what a taken or an untaken turn does to the round, and the one call it gets
// once the player is dead. A scripted controller stands in for the view, with no terminal.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "quota/rules/player_controller.hpp"
#include "rules_fixture.hpp"

namespace rules_test {
namespace {

// Answers the turns from a script and logs every call, with the round it came in.
struct scripted_player : quota::player_controller {
  explicit scripted_player(const game& g, std::deque<bool> turns) : g(g), turns(std::move(turns)) {}

  void present() override { calls.push_back("present " + std::to_string(g.mRound)); }
  bool take_turn(const std::shared_ptr<actor>& player) override {
    EXPECT_EQ(player, g.mPlayer);
    calls.push_back("turn " + std::to_string(g.mRound));
    if (turns.empty()) return false;
    const bool taken = turns.front();
    turns.pop_front();
    return taken;
  }
  void after_death() override { calls.push_back("after death"); }

  const game& g;
  std::deque<bool> turns;
  std::vector<std::string> calls;
};

// clang-format off
const std::vector<std::string> lone_room = {
    "P...........",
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
    "............",
    "............",
    "............",
    "............",
    "............",
};
// clang-format on

TEST(PlayerController, IsAskedToPresentAndTakeEachTurnAndAnUntakenTurnWaits) {
  scenario room(lone_room);
  room.empty();
  game& g = *room.world;
  room.put(g.mPlayer, 'P');
  scripted_player player(g, {false, true, true});

  g.step(player);  // not taken: the round waits at the player, its view already run
  EXPECT_EQ(g.mRound, 0);
  EXPECT_EQ(g.mResume, g.mPlayer->mId);
  EXPECT_EQ(g.mNoticeRound, 0);
  g.step(player);
  g.step(player);
  EXPECT_EQ(g.mRound, 2);
  EXPECT_EQ(player.calls, (std::vector<std::string>{"present 0", "turn 0", "present 0", "turn 0",
                                                    "present 1", "turn 1"}));
}

TEST(PlayerController, OnceThePlayerIsDeadGetsOnlyTheAfterDeathCall) {
  scenario room(lone_room);
  room.empty();
  game& g = *room.world;
  room.put(g.mPlayer, 'P');
  g.mPlayer->mAlive = false;
  scripted_player player(g, {true});

  g.step(player);
  g.step(player);
  EXPECT_EQ(player.calls, (std::vector<std::string>{"after death", "after death"}));
  EXPECT_EQ(g.mRound, 0);
}

}  // namespace
}  // namespace rules_test
