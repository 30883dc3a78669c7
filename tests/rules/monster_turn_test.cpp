// Monster behaviour: hunting the player, patrolling between waypoints, random steps.
#include <gtest/gtest.h>

#include "rules_fixture.hpp"

namespace rules_test {
namespace {

using namespace quota;

// The player stands in a corridor of level 0; the rest is open.
// clang-format off
const std::vector<std::string> corridor = {
    "############",
    "..PS.NK.....",
    "############",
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

class Behaviour : public ::testing::Test {
 protected:
  void SetUp() override {
    room.empty();
    room.put(g.mPlayer, 'P');
  }
  // A creature at the spot that walks with the walker and strikes with `strike_kind` (the
  // recorder's when none is given).
  std::shared_ptr<actor> creature(char spot, allegiance side, int alert,
                                  const effect_kind* strike_kind = nullptr) {
    std::shared_ptr<actor> a = room.spawn("KOBOLD", side, spot);
    a->mAlert = alert;
    a->mBase.specials.clear();
    give(*a,
         {make_special(&walker), make_special(strike_kind ? strike_kind : calls.recorder_kind())});
    return a;
  }

  recorder calls;
  // The directions of the steps tried, in order; whether each was allowed is `allow`.
  std::vector<int> steps;
  bool allow = false;
  const effect_kind walker{"Walker",
                           {on<hook_id::TRAVEL_CHECK>([this](event_travel& travel, game&) {
                             steps.push_back(travel.direction);
                             travel.allowed = allow;
                           })},
                           TEST_KIND};
  const effect_kind usable{
      "Usable",
      {on<hook_id::USE_CHECK>([](event_activate& use, game&) { use.performed = true; })},
      TEST_KIND};
  scenario room{corridor};
  game& g = *room.world;
};

TEST_F(Behaviour, FromItsAlertThresholdOnAHunterFollowsTheFieldTowardThePlayer) {
  std::shared_ptr<actor> hunter = creature('K', allegiance::WILDLIFE, 0);
  fill_field(g, *g.mMap.mPlayerField, g.mPlayer->mPosition);
  constexpr int fallback = 3;  // the direction drawn first, which the path is not
  struct row {
    int alert;
    int step;
  };
  // From the threshold 25 on it hunts, west along the corridor; below it, it wanders.
  for (const row& r : {row{30, 6}, row{25, 6}, row{24, fallback}}) {
    hunter->mAlert = r.alert;
    steps.clear();
    room.random.script({fallback});
    g.monster_turn(hunter);
    EXPECT_EQ(steps, std::vector<int>{r.step}) << "alert " << r.alert;
    EXPECT_EQ(room.random.waiting(), 0u) << "alert " << r.alert;
  }
}

TEST_F(Behaviour, AHunterWhosePathIsHeldOrUnknownStepsAtRandom) {
  std::shared_ptr<actor> hunter = creature('K', allegiance::WILDLIFE, 30);
  room.random.script({2});
  g.monster_turn(hunter);  // nobody has filled the player's field yet
  fill_field(g, *g.mMap.mPlayerField, g.mPlayer->mPosition);
  room.spawn("KOBOLD", allegiance::WILDLIFE, 'N');  // on the path's next cell
  room.random.script({5});
  g.monster_turn(hunter);
  EXPECT_EQ(steps, (std::vector<int>{2, 5}));
}

TEST_F(Behaviour, NextToThePlayerAConfirmedStrikeEndsTheTurnAndARefusedOneSteps) {
  for (const effect_kind* kind : {calls.opener_kind(), calls.recorder_kind()}) {
    steps.clear();
    calls.journal.clear();
    std::shared_ptr<actor> striker =
        creature('S', allegiance::WILDLIFE, 0, kind);  // patrolling, home level −1
    striker->mHomeLevel = 0;
    striker->mWaypoint = 0;
    const int fallback = 4;
    room.random.script({fallback});
    g.monster_turn(striker);
    ASSERT_FALSE(calls.journal.empty());
    EXPECT_EQ(calls.journal.front(), (record{hook_id::STRIKE_CHECK, striker->mId}));
    if (kind == calls.opener_kind()) {
      EXPECT_TRUE(steps.empty());
    } else {
      EXPECT_EQ(steps, std::vector<int>{fallback});
    }
    g.mMap.mActors->remove(striker);
  }
}

TEST_F(Behaviour, AHunterInViewUsesEachTemplateSpecialOneTimeInThree) {
  std::shared_ptr<actor> hunter = creature('K', allegiance::WILDLIFE, 30);
  hunter->mViewCell = position<tessel::vec>(tessel::vec(15, 9));
  // Travel has a use of its own, which a monster never chooses.
  auto travel = std::make_shared<special>(*lookup(g.mContent.mSpecials, "Travel", "special"));
  auto spit = make_special(&usable, R"({"name": "Spit"})");
  spit->index = 1;
  hunter->mBase.specials = {travel, spit, make_special(&walker)};
  fill_field(g, *g.mMap.mPlayerField, g.mPlayer->mPosition);
  struct row {
    std::size_t draw;  // of one in three, drawn for Spit only: Travel is skipped
    bool uses;
  };
  for (const row& r : {row{0, true}, row{1, false}, row{2, false}}) {
    steps.clear();
    give(*hunter, {make_special(&walker), spit});
    room.random.script({7, r.draw});  // the fallback direction, then Spit's chance
    g.monster_turn(hunter);
    EXPECT_EQ(steps.empty(), r.uses) << "draw " << r.draw;
    EXPECT_EQ(room.random.waiting(), 0u) << "draw " << r.draw;
  }
}

TEST_F(Behaviour, APatrollerOnItsWaypointOrFrustratedPicksANewOne) {
  std::shared_ptr<actor> patroller = creature('K', allegiance::RANGER, 0);
  patroller->mHomeLevel = 1;
  const map_pos waypoint = g.mMap.mWaypoints[1][0];
  g.mMap.mActors->move(patroller, waypoint);
  ASSERT_EQ(patroller->mPosition.location(), waypoint.location());

  constexpr int fallback = 3;
  constexpr int chosen = 4;
  struct row {
    const char* why;
    int waypoint;
    int frustration;
    bool on_waypoint;
    std::vector<std::size_t> draws;  // the one-in-200 chance is drawn off the waypoint only
  };
  for (const row& r : std::vector<row>{{"on its waypoint", 0, 0, true, {fallback, chosen}},
                                       {"frustrated", 5, 5, false, {fallback, 7, chosen}}}) {
    patroller->mWaypoint = r.waypoint;
    patroller->mFrustration = r.frustration;
    steps.clear();
    room.random.script(r.draws);
    g.monster_turn(patroller);
    EXPECT_EQ(room.random.waiting(), 0u) << r.why;
    EXPECT_EQ(patroller->mWaypoint, chosen) << r.why;
    EXPECT_EQ(patroller->mFrustration, 2) << r.why << ": reset to 1, then a failed step";
    if (r.on_waypoint) {
      EXPECT_EQ(steps, std::vector<int>{fallback}) << "no next cell at the source";
    }
  }
}

TEST_F(Behaviour, RandomStepsCountFailuresAndSlowlyForgiveThem) {
  std::shared_ptr<actor> wanderer = creature('K', allegiance::WILDLIFE, 0);  // home level −1
  g.monster_turn(wanderer);
  EXPECT_EQ(wanderer->mFrustration, 1);
  ASSERT_EQ(steps.size(), 1u);

  allow = true;
  for (std::size_t draw : {0u, 1u, 2u}) {  // of one in three, after the direction
    wanderer->mFrustration = 2;
    room.random.script({6, draw});
    g.monster_turn(wanderer);
    EXPECT_EQ(wanderer->mFrustration, draw == 0 ? 1 : 2) << "draw " << draw;
    EXPECT_EQ(room.random.waiting(), 0u) << "draw " << draw;
  }
}

TEST_F(Behaviour, AnActorOffTheMapOnlyFailsItsSteps) {
  std::shared_ptr<actor> stray = creature('K', allegiance::WILDLIFE, 30);
  g.mMap.mActors->remove(stray);
  fill_field(g, *g.mMap.mPlayerField, g.mPlayer->mPosition);
  g.monster_turn(stray);  // hunting
  stray->mAlert = 0;
  stray->mHomeLevel = 0;
  stray->mWaypoint = 2;
  g.monster_turn(stray);  // patrolling
  EXPECT_EQ(steps.size(), 2u);
  EXPECT_EQ(stray->mFrustration, 2);
}

}  // namespace
}  // namespace rules_test
