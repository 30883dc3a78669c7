// What the rules keep for the death summary: the player's unregistered kills, the deepest level
// it has ended a turn on, and who killed an actor.
#include <gtest/gtest.h>

#include "rules_fixture.hpp"

namespace rules_test {
namespace {

using namespace quota;

// clang-format off
const std::vector<std::string> two_levels = {
    "P...........",
    "............",
    "............",
    "............",
    "..V.........",
    "............",
    "............",
    "............",
    "Q...........",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
};
// clang-format on

TEST(DeathRecord, CountsThePlayersUnseenKillsAndNamesEveryKiller) {
  struct case_t {
    const char* what;
    game_mode mode;
    bool ranger_in_view;
    bool player_kills;
    int unregistered;
    int registered;
  };
  const case_t cases[] = {
      {"seen", game_mode::NORMAL, true, true, 0, 1},
      {"unseen", game_mode::NORMAL, false, true, 1, 0},
      {"unseen in easy mode", game_mode::EASY, false, true, 1, 0},
      {"a creature's kill", game_mode::NORMAL, false, false, 0, 0},
  };
  for (const case_t& c : cases) {
    SCOPED_TRACE(c.what);
    scenario room(two_levels);
    room.empty();
    game& g = *room.world;
    g.mEasy = c.mode == game_mode::EASY;
    const std::shared_ptr<actor> ranger = room.spawn("SCEDR", allegiance::RANGER);
    // The ranger is a witness in each row; only a view cell makes it count as seeing the kill,
    // which moves the player's kill from unregistered (1, 0) to registered (0, 1).
    if (c.ranger_in_view) ranger->mViewCell = tessel::vec(0, 0);
    g.mWitnesses.push_back(ranger);
    const std::shared_ptr<actor> victim = room.spawn("KOBOLD", allegiance::WILDLIFE, 'V');
    // The other killer is a second kobold, so the last row shows that the player's counters stay
    // at 0 while the victim still records its killer's name.
    const std::shared_ptr<actor> killer =
        c.player_kills ? g.mPlayer : room.spawn("KOBOLD", allegiance::WILDLIFE);
    event_die(victim, killer).apply(g);
    EXPECT_EQ(g.mPlayer->mUnregisteredKills, c.unregistered);
    EXPECT_EQ(g.mPlayer->mKills, c.registered);
    EXPECT_EQ(victim->mKilledBy, killer->mStats.name);
  }
}

TEST(DeathRecord, TheDeepestLevelIsTheDeepestThePlayerEndedATurnOn) {
  scenario room(two_levels);
  room.empty();
  game& g = *room.world;
  // One key for each of the three turns below.
  scripted_terminal input({"PERIOD", "PERIOD", "PERIOD"});
  struct turn {
    char spot;
    int deepest;
  };
  int rounds = 0;
  // Q stands on row 8 of the picture and counts as level 1, P on level 0. The return to P must
  // leave 1, since the record is a maximum and not the current level.
  for (const turn& t : {turn{'P', 0}, turn{'Q', 1}, turn{'P', 1}}) {
    SCOPED_TRACE(t.spot);
    room.put(g.mPlayer, t.spot);
    g.step(room.view);
    // A step that ended no turn would leave the record stale, so the round counter must first have
    // advanced by one.
    ASSERT_EQ(g.mRound, ++rounds);
    EXPECT_EQ(g.mPlayer->mDeepestLevel, t.deepest);
  }
}

}  // namespace
}  // namespace rules_test
