// Creatures in the player's view growing alert, and the alarm they spread.
#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "quota/data/config.hpp"

namespace effects_test {
namespace {

using quota::event_los;

// O observes; R, S and T stand one, two and three cells east of it; U is a second observer
// far from O; the player moves from P to Q.
// clang-format off
const level_picture WATCH = {
    "..........",
    ".P......Q.",
    "..........",
    "..ORST....",
    "..........",
    "......U...",
};
// clang-format on

TEST(Notice, AlertRisesWithNearnessUntilAHostileObserverNoticesThePlayer) {
  scenario s({WATCH});
  ASSERT_EQ(s.world->config().FOV_MAX_RANGE, 8);
  const auto rat = s.spawn("RAT", quota::allegiance::WILDLIFE, 'O');
  struct row {
    int from;
    int distance;
    int alert;
    bool noticed;
  };
  // 10 + 5, + 7, + 7 reaching the threshold 25 with the bonus 50; above 50 it stays. At 50 it
  // still rises; the bonus comes only to an observer that was below the threshold.
  const row table[] = {{10, 3, 15, false}, {15, 1, 22, false}, {22, 1, 79, true},
                       {79, 1, 79, false}, {50, 1, 57, true},  {18, 1, 75, true},
                       {25, 1, 32, true}};
  for (const row& r : table) {
    SCOPED_TRACE(r.from);
    rat->mAlert = r.from;
    event_los sight(rat, r.distance);
    sight.apply(*s.world);
    EXPECT_EQ(rat->mAlert, r.alert);
    EXPECT_EQ(sight.noticed, r.noticed);
  }
}

TEST(Notice, AnObserverNotHostileToThePlayerNeverNotices) {
  scenario s({WATCH});
  const auto ranger = s.world->create_ranger("SCEDR");
  s.put(ranger, 'O');
  ranger->mAlert = 24;
  event_los sight(ranger, 1);
  sight.apply(*s.world);
  EXPECT_EQ(ranger->mAlert, 31);
  EXPECT_FALSE(sight.noticed);
}

TEST(Notice, ThePlayerFieldIsRefreshedOncePerRound) {
  scenario s({WATCH});
  game& g = *s.world;
  const auto first = s.spawn("RAT", quota::allegiance::WILDLIFE, 'O');
  const auto second = s.spawn("RAT", quota::allegiance::WILDLIFE, 'U');
  first->mAlert = 30;
  second->mAlert = 30;
  const auto distance_at = [&g](const map_pos& cell) {
    return g.mMap.mPlayerField->mDistance[cell];
  };

  event_los(first, 1).apply(g);
  EXPECT_EQ(g.mMap.mPlayerFieldRound, g.mRound);
  EXPECT_EQ(distance_at(s.at('P')), 0u);

  s.put(s.player(), 'Q');
  event_los(second, 1).apply(g);
  EXPECT_EQ(distance_at(s.at('P')), 0u);  // the same round: still the old field

  g.mRound += 1;
  event_los(first, 1).apply(g);
  EXPECT_EQ(g.mMap.mPlayerFieldRound, g.mRound);
  EXPECT_EQ(distance_at(s.at('Q')), 0u);
  EXPECT_NE(distance_at(s.at('P')), 0u);
}

TEST(Notice, ANewRoundFloodsAgainOnlyWhenThePlayerHasMoved) {
  scenario s({WATCH});
  game& g = *s.world;
  // A fresh observer for every round: each one's first sight resolves.
  const auto sighted = [&](char spot) {
    const auto observer = s.spawn("RAT", quota::allegiance::WILDLIFE, spot);
    observer->mAlert = 30;
    event_los(observer, 1).apply(g);
  };
  unsigned& marked = g.mMap.mPlayerField->mDistance[s.at('U')];

  sighted('O');
  const unsigned flooded = marked;
  marked = 777;  // a value no flood writes there: it shows whether one ran
  g.mRound += 1;
  sighted('R');
  EXPECT_EQ(g.mMap.mPlayerFieldRound, g.mRound);
  EXPECT_EQ(marked, 777u) << "the player stands where the last flood started";

  s.put(s.player(), 'Q');
  s.put(s.player(), 'P');  // back where it was, yet another round
  g.mRound += 1;
  sighted('S');
  EXPECT_EQ(marked, 777u);

  s.put(s.player(), 'Q');
  g.mRound += 1;
  sighted('T');
  EXPECT_EQ(g.mMap.mPlayerFieldRound, g.mRound);
  EXPECT_NE(marked, 777u);
  EXPECT_NE(marked, flooded);
  EXPECT_EQ(g.mMap.mPlayerField->mDistance[s.at('Q')], 0u);
}

TEST(Notice, TheAlarmReachesActorsOnceForEveryPathOfTwoSteps) {
  scenario s({WATCH});
  const auto observer = s.spawn("RAT", quota::allegiance::WILDLIFE, 'O');
  const auto next = s.spawn("RAT", quota::allegiance::WILDLIFE, 'R');
  const auto two_away = s.spawn("RAT", quota::allegiance::WILDLIFE, 'S');
  const auto three_away = s.spawn("RAT", quota::allegiance::WILDLIFE, 'T');
  observer->mAlert = 30;

  event_los sight(observer, 7);
  sight.apply(*s.world);
  ASSERT_TRUE(sight.noticed);
  EXPECT_EQ(observer->mAlert, 31);
  EXPECT_EQ(next->mAlert, 2 * 4);      // four common neighbours of O and R
  EXPECT_EQ(two_away->mAlert, 2 * 3);  // three between O and S
  EXPECT_EQ(three_away->mAlert, 0);
}

TEST(Notice, AnObserverOffTheMapSpreadsNothing) {
  scenario s({WATCH});
  const auto observer = s.spawn("RAT", quota::allegiance::WILDLIFE);
  const auto bystander = s.spawn("RAT", quota::allegiance::WILDLIFE, 'R');
  observer->mAlert = 30;
  event_los sight(observer, 1);
  sight.apply(*s.world);
  EXPECT_TRUE(sight.noticed);
  EXPECT_EQ(bystander->mAlert, 0);
}

}  // namespace
}  // namespace effects_test
