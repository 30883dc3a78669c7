// A newcomer's way down: on catalogued seeds, a wizard who only ever presses the keys that
// explore (X) and go down (>), and steps into an enemy beside him (which stops any walk, as
// walks never strike), reaches level 1 and, kept alive, level 4 where the dragon lives.
// The keys are looked up in the shipped configuration and obeyed as the view obeys them; each
// walk then takes its steps through the scheduler, as in play.
#include <iostream>
#include <memory>

#include <gtest/gtest.h>

#include "quota/data/actor.hpp"
#include "quota/dungeon/configured_dungeon.hpp"
#include "quota/rules/game.hpp"
#include "quota/rules/player_controller.hpp"
#include "quota/shell/startup.hpp"
#include "quota/shell/terminal_setup.hpp"
#include "quota/view/game_view.hpp"
#include "tests/support/content_fixture.hpp"
#include "tests/support/headless_session.hpp"

namespace {

constexpr std::int32_t ROUND_LIMIT = 20000;
constexpr int PRESS_LIMIT = 20000;

// Presses ">" whenever no walk is under way, and "X" when ">" knows no way down, once no
// enemy stands beside him (he steps into it first); heals the wizard at every turn, so that
// only the way down is tested, not the fights on it.
class newcomer final : public quota::player_controller {
 public:
  explicit newcomer(quota::game& g) : mGame(g), mView(g) {}

  void present() override {}
  bool take_turn(const std::shared_ptr<quota::actor>& player) override {
    player->mHealth = player->mStats.stats.max_health;
    if (player->mTravelling) return false;
    if (strike_beside(player)) return true;
    const quota::key_map& keys = mGame.config().mKeys;
    ++mPresses;
    if (mView.obey(player, keys.command_for('>')) || player->mTravelling) return true;
    ++mPresses;
    return mView.obey(player, keys.command_for('X'));
  }
  void after_death() override { mGame.mOver = true; }

  int mPresses = 0;

 private:
  // Presses the direction key towards the first enemy beside the wizard, if there is one.
  bool strike_beside(const std::shared_ptr<quota::actor>& player) {
    if (!mGame.mMap.contains(player->mPosition)) return false;
    for (int d = 0; d < 8; ++d) {
      const auto next = mGame.mMap.mTopology->neighbour(player->mPosition, tessel::dirN<8>(d));
      const std::shared_ptr<quota::actor> there = mGame.mMap.mActors->at(next);
      if (!there || !quota::hostile(player->mAllegiance, there->mAllegiance)) continue;
      ++mPresses;
      return mView.obey(player, quota::CMD_NORTH + d);
    }
    return false;
  }

  quota::game& mGame;
  quota::game_view mView;
};

TEST(Descent, PressingOnlyExploreAndDescendReachesTheDragonsLevel) {
  quota_test::headless_session session("descent");
  const quota_test::test_content loaded;
  const quota::configuration& c = loaded.config();
  for (const unsigned seed : {3u, 30u, 35u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    quota::seeded_random random = quota::run_random(seed);
    quota::game g(loaded.content, random, quota::game_mode::NORMAL,
                  quota::fetch_configured_dungeon(c, seed, std::cerr));
    // Healed at his turns, he could still fall to a crowd between them.
    g.mPlayer->mBase.stats.max_health = 100000;
    g.mPlayer->recompute();
    newcomer player(g);
    std::int32_t reached_level_1 = -1;
    while (!g.mOver && g.mRound < ROUND_LIMIT && player.mPresses < PRESS_LIMIT &&
           g.mPlayer->mDeepestLevel < 4) {
      g.step(player);
      if (reached_level_1 < 0 && g.mPlayer->mDeepestLevel >= 1) reached_level_1 = g.mRound;
    }
    EXPECT_GE(reached_level_1, 0) << "never reached level 1";
    EXPECT_EQ(g.mPlayer->mDeepestLevel, 4)
        << "after " << g.mRound << " rounds and " << player.mPresses << " key presses";
  }
}

}  // namespace
