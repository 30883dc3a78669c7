// Deaths: the registration of kills, the player's experience and level, the licence, and the
// kobolds that avenge a loved creature.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "effects_fixture.hpp"
#include "quota/rules/level_table.hpp"

namespace effects_test {
namespace {

using quota::event_activate;
using quota::event_attack;
using quota::event_damage;
using quota::event_die;
using quota::event_strike;

// clang-format off
const level_picture ROOM = {
    "..........",
    "..PV......",
    "..........",
    "..........",
    "..........",
    "..........",
};
// clang-format on

TEST(Registration, DecidesKillCountAndExperience) {
  // `kills` is expected of whoever did the killing, `xp` of the player alone, so the last row can
  // pair one kill with no experience.
  struct row {
    const char* what;
    bool easy;
    bool ranger_in_view;
    bool player_kills;
    int kills;
    int xp;
    std::vector<std::string> messages;
  };
  const row table[] = {
      {"watched",
       false,
       true,
       true,
       1,
       160,
       {"Your kill of a Hill Giant has been noted: 160 XP.",
        "Your character reaches level 1: +15 CP."}},
      {"unwatched", false, false, true, 0, 0, {"No experience awarded for unregistered kills."}},
      {"easy mode",
       true,
       false,
       true,
       0,
       160,
       {"Your kill of a Hill Giant earns 160 XP; no ranger saw it, so the licence does not count "
        "it.",
        "Your character reaches level 1: +15 CP."}},
      {"watched creature", false, true, false, 1, 0, {"Your kill of a Hill Giant has been noted."}},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.what);
    scenario s({ROOM}, 1, r.easy ? quota::game_mode::EASY : quota::game_mode::NORMAL);
    // A ranger out of the player's view is listed in every row, so the rows without a second one
    // in view show that a ranger merely existing registers nothing.
    s.witness(false);
    s.witness(r.ranger_in_view);
    const auto giant = s.spawn("GIANT", quota::allegiance::WILDLIFE, 'V');  // depth 4
    const auto killer = r.player_kills ? s.player() : s.spawn("RAT", quota::allegiance::WILDLIFE);
    event_die(giant, killer).apply(*s.world);

    EXPECT_FALSE(giant->mAlive);
    EXPECT_TRUE(giant->mPosition.none);
    EXPECT_EQ(killer->mKills, r.kills);
    // Read from the player even when the rat killed. The awards in these tests fit 10 × depth²:
    // 160 at depth 4, 10 at depth 1 and 0 at depth 0.
    EXPECT_EQ(s.player()->mXP, r.xp);
    // 160 experience is level 1 of five, worth 15 × 3 character points; no award leaves 30.
    EXPECT_EQ(s.player()->mLevel, r.xp > 0 ? 1 : 0);
    EXPECT_EQ(s.player()->mCP, r.xp > 0 ? 45 : 30);
    EXPECT_EQ(s.news(), r.messages);
  }
}

TEST(Registration, AKillOfALevelZeroCreatureSaysWhyItEarnsNothing) {
  scenario s({ROOM});
  s.witness(true);
  const auto kobold = s.spawn("KOBOLD", quota::allegiance::WILDLIFE, 'V');  // depth 0
  event_die(kobold, s.player()).apply(*s.world);
  EXPECT_EQ(s.player()->mXP, 0);
  EXPECT_EQ(s.news(), std::vector<std::string>{
                          "Your kill of a Kobold has been noted: 0 XP (a level 0 creature gives "
                          "none)."});
}

TEST(Levels, FiveLevelThresholds) {
  const quota::level_table five = quota::make_level_table(5);
  EXPECT_EQ(five, (quota::level_table{{0, 0}, {50, 1}, {200, 2}, {450, 3}, {800, 4}}));
  // Thresholds are 50 × level², and a level starts exactly on its threshold: 199 is still level 1,
  // 200 is level 2. 1000 lies past the last threshold, 800, and stays at level 4.
  const std::pair<int, int> table[] = {{49, 0}, {50, 1}, {199, 1}, {200, 2}, {1000, 4}};
  const scenario s({});  // this folder's configuration has 5 levels
  for (const auto& [xp, level] : table) {
    EXPECT_EQ(quota::level_in(s.world->mLevels, xp), level) << xp;
    EXPECT_EQ(quota::level_in(five, xp), level) << xp;
  }
}

TEST(Levels, WithoutAnEntryTheLevelIsZero) {
  EXPECT_EQ(quota::level_in(quota::make_level_table(0), 500), 0);
  // -1 lies below the lowest threshold, 0, so no entry applies.
  EXPECT_EQ(quota::level_in(quota::make_level_table(5), -1), 0);
}

TEST(Licence, TheTwentyFirstRegisteredKillMakesAPoacher) {
  scenario s({ROOM});
  s.witness(true);
  actor& wizard = *s.player();
  // Starting at 19 lets two kills cross the limit: the 20th leaves the licence alone, the 21st
  // ends it. Both need the witness, since an unregistered kill would not be counted.
  wizard.mKills = 19;

  event_die(s.spawn("RAT", quota::allegiance::WILDLIFE), s.player()).apply(*s.world);
  EXPECT_EQ(wizard.mKills, 20);
  EXPECT_EQ(wizard.mAllegiance, quota::allegiance::LICENSED_WIZARD);

  event_die(s.spawn("RAT", quota::allegiance::WILDLIFE), s.player()).apply(*s.world);
  EXPECT_EQ(wizard.mKills, 21);
  EXPECT_EQ(wizard.mAllegiance, quota::allegiance::POACHER);
  EXPECT_EQ(s.news().back(), "You are a poacher!");
  EXPECT_TRUE(quota::hostile(quota::allegiance::RANGER, wizard.mAllegiance));
}

TEST(Licence, KillingARangerUnwatchedStillMakesAPoacher) {
  scenario s({ROOM});
  // No witness is set, so the kill goes unregistered; the licence is lost because of who died, not
  // through the count.
  const auto ranger = s.world->create_ranger("SCEDR");
  s.put(ranger, 'V');
  event_die(ranger, s.player()).apply(*s.world);
  EXPECT_EQ(s.player()->mAllegiance, quota::allegiance::POACHER);
  EXPECT_EQ(s.news(), (std::vector<std::string>{"No experience awarded for unregistered kills.",
                                                "You are a poacher!"}));
}

// Counts by name over the whole turn order, including any kobold a test spawned itself. Its
// callers spawn none, so each one found was brought by the death.
int kobolds_in(const game& g) {
  return static_cast<int>(
      std::count_if(g.mTurnOrder.begin(), g.mTurnOrder.end(),
                    [](const auto& entry) { return entry.second->mStats.name == "Kobold"; }));
}

TEST(OneDeath, ResolvesOnceHoweverManyBlowsOrUsesFollowIt) {
  struct row {
    const char* what;
    const char* victim_template;
    // Runs one whole action that goes on after the victim is dead. `kobolds` then tells one death
    // from two: a loved creature resolved twice would bring 6 instead of 3.
    std::function<void(scenario&, const std::shared_ptr<actor>&)> kill;
    int kobolds;
    std::vector<std::string> messages;
  };
  const row table[] = {
      {"the second blow of a bump",
       "BEETLE",
       [](scenario& s, const std::shared_ptr<actor>&) {
         grant(*s.player(), "Flurry");
         // The victim has 1 health left, so the first blow, worth 4, already kills it; the second
         // must add no message. Direction 2 below is east, from P into V.
         s.random.script({9, 9});  // two critical blows: the first one kills
         quota::event_travel(s.player(), 2).apply(*s.world);
       },
       0,
       {"Horned Beetle took 4 damage.", "Your kill of a Horned Beetle has been noted: 10 XP.",
        "Horned Beetle died."}},
      {"a repeated slaying of a loved creature",
       "HARE",
       [](scenario& s, const std::shared_ptr<actor>& victim) {
         const quota::special_identity doom = grant(*s.player(), "Doom");
         // `grant` appends its copy at the end, so back() is Doom only until something else is
         // added. Because it is a copy, the table's own entry keeps its repeat count.
         s.player()->mStats.specials.back()->repeat = 2;
         event_activate use(s.player(), doom);
         use.target = victim;
         use.apply(*s.world);
       },
       3,
       {"Wizard used Doom.", "Your kill of a Moon Hare has been noted: 10 XP.", "Moon Hare died."}},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.what);
    scenario s({ROOM});
    s.witness(true);
    const auto victim = s.spawn(r.victim_template, quota::allegiance::WILDLIFE, 'V');  // depth 1
    victim->mHealth = 1;
    show(*victim);
    r.kill(s, victim);

    EXPECT_FALSE(victim->mAlive);
    EXPECT_EQ(s.player()->mKills, 1);
    EXPECT_EQ(s.player()->mXP, 10);
    EXPECT_EQ(kobolds_in(*s.world), r.kobolds);
    EXPECT_EQ(s.news(), r.messages);
  }
}

TEST(OneDeath, NothingMoreIsDoneToTheDead) {
  scenario s({ROOM});
  const auto rat = s.spawn("RAT", quota::allegiance::WILDLIFE, 'V');
  event_die(rat, s.player()).apply(*s.world);
  ASSERT_FALSE(rat->mAlive);
  // Health and messages are noted after the death, so its own effects are not held against the
  // later attempts.
  const int health = rat->mHealth;
  const std::size_t messages = s.world->mMessages.size();
  // Each call grants a fresh copy of the special and uses it through the identity `grant` returns,
  // which tells it from earlier copies. The target has to be set before apply.
  const auto aimed = [&](const std::string& special_name) {
    event_activate use(s.player(), grant(*s.player(), special_name));
    use.target = rat;
    use.apply(*s.world);
    return use.performed;
  };

  struct row {
    const char* what;
    // Tries one action on the dead rat and returns the flag by which that event reports success:
    // confirmed, hit or performed. The rows share one scenario, so health and messages are
    // compared once, after the last attempt.
    std::function<bool()> done;
  };
  const row table[] = {
      {"strike",
       [&] {
         event_strike strike(s.player(), rat);
         strike.apply(*s.world);
         return strike.confirmed;
       }},
      {"attack",
       [&] {
         event_attack blow(s.player(), rat, 4, 1, 4);
         // The same roll makes a critical blow in the Flurry row above, so a false `hit` is not
         // meant to come from bad luck.
         s.random.script({9});
         blow.apply(*s.world);
         return blow.hit;
       }},
      {"damage",
       [&] {
         event_damage wound(rat, s.player(), 3);
         wound.apply(*s.world);
         return wound.confirmed;
       }},
      {"death",
       [&] {
         event_die death(rat, s.player());
         death.apply(*s.world);
         return death.confirmed;
       }},
      {"missile", [&] { return aimed("Magic Missile"); }},
      {"slaying", [&] { return aimed("Doom"); }},
  };
  for (const row& r : table) EXPECT_FALSE(r.done()) << r.what;
  EXPECT_EQ(rat->mHealth, health);
  EXPECT_EQ(s.world->mMessages.size(), messages);
  EXPECT_EQ(s.player()->mXP, 0);
}

TEST(Revenge, ALovedCreatureBringsThreeKoboldsOntoFreeFloor) {
  scenario s({ROOM});
  const auto hare = s.spawn("HARE", quota::allegiance::WILDLIFE, 'V');
  const std::size_t messages = s.world->mMessages.size();
  // The hare is its own killer, which keeps the player's experience and its messages out of the
  // test.
  event_die(hare, hare).apply(*s.world);

  ASSERT_EQ(kobolds_in(*s.world), 3);
  for (const auto& [id, a] : s.world->mTurnOrder) {
    if (a->mStats.name != "Kobold") continue;
    EXPECT_EQ(a->mAllegiance, quota::allegiance::WILDLIFE);
    EXPECT_FALSE(s.world->mMap.is_blocked(a->mPosition));
    // The map's actor layer must agree with the actor's own position. A cell gives back one actor,
    // so two kobolds placed in the same cell would fail here.
    EXPECT_EQ(s.world->mMap.mActors->at(a->mPosition), a);
  }
  EXPECT_EQ(s.world->mMessages.size(), messages);
}

TEST(Revenge, WithoutFreeFloorNoKoboldComes) {
  // The only floor cells: P and X on level 0, Y on the last level.
  level_picture first = solid_level();
  first[1] = "#P#X######";
  level_picture last = solid_level();
  last[2] = "#####Y####";
  // All five levels are passed, since a missing one would be filled with open floor where kobolds
  // could appear. The player holds P, and the two rats below take the remaining cells.
  scenario s({first, solid_level(), solid_level(), solid_level(), last});
  s.spawn("RAT", quota::allegiance::WILDLIFE, 'X');
  s.spawn("RAT", quota::allegiance::WILDLIFE, 'Y');
  const auto hare = s.spawn("HARE", quota::allegiance::WILDLIFE);  // off the map: it frees no cell
  // Counted after the last spawn, so a difference at the end can come only from the death.
  const std::size_t actors = s.world->mTurnOrder.size();

  event_die(hare, hare).apply(*s.world);
  EXPECT_FALSE(hare->mAlive);
  EXPECT_EQ(s.world->mTurnOrder.size(), actors);
}

}  // namespace
}  // namespace effects_test
