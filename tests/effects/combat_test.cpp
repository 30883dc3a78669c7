// Blows: the roll of an attack, the damage it deals and the messages the player sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects_fixture.hpp"

namespace effects_test {
namespace {

using quota::event_attack;
using quota::event_damage;

// P the player with the rat R to its east; S a second creature.
// clang-format off
const level_picture ARENA = {
    "..........",
    "..PR......",
    "..S.......",
    "..........",
    "..........",
    "..........",
};
// clang-format on

TEST(AttackRoll, AttackThreeAgainstDefenceFive) {
  // One row per scripted roll from 0 to 9: up to 6 the blow misses, 7 and 8 are ordinary hits, and
  // 9 alone is critical.
  struct row {
    std::size_t roll;
    bool hit;
    bool critical;
  };
  const row table[] = {{0, false, false}, {1, false, false}, {2, false, false}, {3, false, false},
                       {4, false, false}, {5, false, false}, {6, false, false}, {7, true, false},
                       {8, true, false},  {9, true, true}};
  constexpr int DAMAGE = 5;
  // Far above the damage of 5, so the defender survives every row and the health it loses measures
  // the blow.
  constexpr int HEALTH = 100;
  constexpr std::size_t DAMAGE_DRAW = 2;  // an ordinary hit deals 1 more than it draws
  for (const row& r : table) {
    SCOPED_TRACE(r.roll);
    scenario s({ARENA});
    const auto attacker = s.spawn("RAT", quota::allegiance::WILDLIFE, 'S');
    const auto defender = s.spawn("RAT", quota::allegiance::WILDLIFE, 'R');
    defender->mHealth = HEALTH;
    event_attack blow(attacker, defender, 3, 5, DAMAGE);
    // Both draws are scripted for every row, though only an ordinary hit takes the second one.
    s.random.script({r.roll, DAMAGE_DRAW});
    blow.apply(*s.world);

    EXPECT_EQ(blow.hit, r.hit);
    const int lost = HEALTH - defender->mHealth;
    // A critical blow deals the full 5 without a draw, while an ordinary hit with a draw of 2
    // deals 3.
    if (r.critical) {
      EXPECT_EQ(lost, DAMAGE);
    } else if (r.hit) {
      EXPECT_EQ(lost, static_cast<int>(DAMAGE_DRAW) + 1);
    } else {
      EXPECT_EQ(lost, 0);
    }
    EXPECT_EQ(blow.amount, lost);
    // A draw left waiting shows that the damage was not rolled: 1 remains after a miss or a
    // critical blow, 0 after an ordinary hit.
    EXPECT_EQ(s.random.waiting(), r.hit && !r.critical ? 0u : 1u) << "the damage is drawn";
  }
}

TEST(AttackRoll, ACriticalBlowWithoutDamageStillShowsItsMessage) {
  scenario s({ARENA});
  const auto attacker = s.spawn("RAT", quota::allegiance::WILDLIFE, 'S');
  const auto defender = s.spawn("RAT", quota::allegiance::WILDLIFE, 'R');
  // Messages about a creature out of view are not shown, so the defender has to be visible for the
  // news to be checked.
  show(*defender);
  const int health = defender->mHealth;
  event_attack blow(attacker, defender, 3, 5, 0);
  // Roll 9 is critical and draws no damage, so a single scripted value is enough.
  s.random.script({9});
  blow.apply(*s.world);
  EXPECT_EQ(defender->mHealth, health);
  EXPECT_EQ(s.news(), std::vector<std::string>{"Giant Rat took 0 damage."});
}

// The wound is exactly as large as the health left, 3 - 3 = 0, which pins down that zero health
// already kills. Out of view the rat dies just the same, but the news stays empty.
TEST(Damage, AFatalWoundInViewReportsDamageThenDeath) {
  struct row {
    bool in_view;
    std::vector<std::string> messages;
  };
  for (const row& r :
       {row{true, {"Giant Rat took 3 damage.", "Giant Rat died."}}, row{false, {}}}) {
    SCOPED_TRACE(r.in_view);
    scenario s({ARENA});
    const auto source = s.spawn("RAT", quota::allegiance::WILDLIFE, 'S');
    const auto victim = s.spawn("RAT", quota::allegiance::WILDLIFE, 'R');
    if (r.in_view) show(*victim);
    victim->mHealth = 3;
    event_damage(victim, source, 3).apply(*s.world);
    EXPECT_EQ(victim->mHealth, 0);
    EXPECT_FALSE(victim->mAlive);
    EXPECT_EQ(s.news(), r.messages);
  }
}

TEST(Damage, NeedsAVulnerableSourceAndKillsOnlyTheMortal) {
  scenario s({ARENA});
  const auto source = s.spawn("RAT", quota::allegiance::WILDLIFE, 'S');
  const auto victim = s.spawn("RAT", quota::allegiance::WILDLIFE, 'R');
  victim->mHealth = 5;

  const auto harmless = s.spawn("RAT", quota::allegiance::WILDLIFE);
  // Here it is the source that loses the kind, not the victim, and the blow of 10 then leaves the
  // victim's health at 5.
  strip_kind(*harmless, "Vulnerable");
  event_damage(victim, harmless, 10).apply(*s.world);
  EXPECT_EQ(victim->mHealth, 5);

  // The source still has its Vulnerable kind, so this wound counts: 5 - 10 = -5. Health may go
  // below zero, and without the Mortal kind the victim stays alive and keeps its cell on the map.
  strip_kind(*victim, "Mortal");
  event_damage(victim, source, 10).apply(*s.world);
  EXPECT_EQ(victim->mHealth, -5);
  EXPECT_TRUE(victim->mAlive);
  EXPECT_TRUE(s.world->mMap.mActors->full(s.at('R')));
}

TEST(Strike, ABumpIntoACreatureUsesTheTurnEvenWhenTheRollMisses) {
  scenario s({ARENA});
  const auto rat = s.spawn("RAT", quota::allegiance::WILDLIFE, 'R');
  const int health = rat->mHealth;
  // The player's step leads into the rat's cell, so the travel event turns into an attack. Roll 0
  // makes it miss, and `acted` must be true all the same, or a missed blow would cost no turn.
  quota::event_travel bump(s.player(), 2);
  s.random.script({0});
  bump.apply(*s.world);
  EXPECT_TRUE(bump.acted);
  EXPECT_EQ(rat->mHealth, health);
  EXPECT_EQ(s.news(), std::vector<std::string>{"You miss the Giant Rat."});
}

// A blow that misses is told in a short line when the player gives or takes it, whether the
// roll misses outright (0) or falls short (1); blows between others pass in silence.
TEST(AttackRoll, AMissByOrOnThePlayerIsToldAndOthersAreNot) {
  struct row {
    std::size_t roll;
    bool player_attacks;
    bool player_defends;
    std::vector<std::string> news;
  };
  const std::vector<row> rows = {
      {0, true, false, {"You miss the Giant Rat."}},
      {1, true, false, {"You miss the Giant Rat."}},
      {0, false, true, {"The Giant Rat misses you."}},
      {1, false, true, {"The Giant Rat misses you."}},
      {0, false, false, {}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.roll);
    scenario s({ARENA});
    const auto rat = s.spawn("RAT", quota::allegiance::WILDLIFE, 'R');
    // Spawned in every row, but it takes part only when the player neither attacks nor defends;
    // the rat then strikes it.
    const auto other = s.spawn("RAT", quota::allegiance::WILDLIFE, 'S');
    const auto attacker = r.player_attacks ? s.player() : rat;
    // The flags choose the pair: player against rat, rat against player, or rat against the other
    // creature when both are false.
    const auto defender = r.player_defends ? s.player() : (r.player_attacks ? rat : other);
    event_attack blow(attacker, defender, 0, 5, 3);
    // Only the roll is scripted, because a miss draws no damage.
    s.random.script({r.roll});
    blow.apply(*s.world);
    EXPECT_FALSE(blow.hit);
    EXPECT_EQ(s.news(), r.news);
  }
}

}  // namespace
}  // namespace effects_test
