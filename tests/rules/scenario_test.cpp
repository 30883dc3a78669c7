// Whole turns with the real rules: keys in, the scheduler, the handler chains, the map out.
#include <gtest/gtest.h>

#include "rules_fixture.hpp"

namespace rules_test {
namespace {

using namespace quota;

const std::vector<std::string> walks = {
    "############", "#PXE#.......", "#####.......", "....###.....",
    "....#QK#....", "....###.....", "............", "............",
    "............", "............", "............", "............",
    "............", "............", "............", "............",
};

TEST(scenario, the_wizard_steps_east_twice_and_a_wall_costs_no_turn) {
  scenario room(walks);
  room.empty();
  game& g = *room.world;
  room.put(g.mPlayer, 'P');
  scripted_terminal input({"RIGHT", "RIGHT", "RIGHT"});

  g.step();
  EXPECT_EQ(g.mPlayer->mPosition.location(), room.at('X').location());
  g.step();
  EXPECT_EQ(g.mPlayer->mPosition.location(), room.at('E').location());
  EXPECT_EQ(g.mRound, 2);
  g.step();  // into the wall, then the script ends
  EXPECT_EQ(g.mPlayer->mPosition.location(), room.at('E').location());
  EXPECT_EQ(g.mRound, 2);
}

TEST(scenario, bumping_a_creature_strikes_it_until_it_dies) {
  scenario room(walks, 4);
  room.empty();
  game& g = *room.world;
  room.put(g.mPlayer, 'Q');
  std::shared_ptr<actor> kobold = room.spawn("KOBOLD", 2, 'K');  // walled in beside the player
  kobold->mHealth = 1;
  scripted_terminal input(std::vector<std::string>(60, "RIGHT"));

  int steps = 0;
  while (kobold->mAlive && steps < 60) {
    g.step();
    ++steps;
    if (kobold->mAlive) {
      EXPECT_EQ(g.mPlayer->mPosition.location(), room.at('Q').location());
    }
  }
  EXPECT_FALSE(kobold->mAlive) << "no blow landed in " << steps << " tries";
  EXPECT_EQ(g.mRound, steps) << "every bump used the player's turn";
}

}  // namespace
}  // namespace rules_test
