// Long headless games with random input on generated dungeons: after every round the
// invariants of invariants.hpp must hold. Each seed is replayable: the failure message names
// the seed, game and round, keeps the working folder and writes the whole input script there.
#include <stdlib.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "invariants.hpp"
#include "quota/data/config.hpp"
#include "quota/dungeon/configured_dungeon.hpp"
#include "quota/rules/game.hpp"
#include "quota/shell/startup.hpp"
#include "quota/shell/terminal_setup.hpp"
#include "quota/view/game_view.hpp"
#include "soak_folder.hpp"
#include "terminal/terminal.hpp"
#include "tests/support/content_fixture.hpp"
#include "tests/support/random_input.hpp"

namespace {

constexpr int PLAYER_TURNS = 2000;
constexpr int EVENTS_PER_GAME = 1500;
constexpr int MOST_GAMES = 30;  // a seed whose player keeps dying at once fails instead of looping

// One seed's run: games one after the other, as the program plays them after "1" on the title
// screen, until the player has taken PLAYER_TURNS turns.
class soak_run {
 public:
  explicit soak_run(unsigned seed) : mSeed(seed), mInput(seed) {
    mFolder.enter();
    setenv("TERMINAL_BACKEND", "headless", 1);
    unsetenv("TERMINAL_DUMP");
    // As `quota --seed`: the content, then the draws; each game's generator gets the seed.
    mContent.emplace();
    mRandom.emplace(quota::run_random(seed));
  }

  // Plays every game; the first broken invariant stops the run and is returned.
  std::string play() {
    for (mGame = 1; mGame <= MOST_GAMES && mTurns < PLAYER_TURNS; ++mGame) {
      const std::string fault = play_one_game();
      if (!fault.empty()) return report(fault);
    }
    if (mTurns < PLAYER_TURNS)
      return report("the player took only " + std::to_string(mTurns) + " turns");
    return "";
  }

  int turns() const { return mTurns; }

 private:
  std::string play_one_game() {
    const quota::configuration& c = mContent->config();
    const std::string script = quota_test::random_script(
        mInput, EVENTS_PER_GAME, c.WINDOW_WIDTH_CELLS, c.WINDOW_HEIGHT_CELLS);
    mReplay << "1\n" << script << "CLOSE\n";
    const std::string script_file = (mFolder.path() / "game.txt").string();
    std::ofstream(script_file) << script;
    setenv("TERMINAL_SCRIPT", script_file.c_str(), 1);
    terminal_scope terminal = quota::open_terminal({}, c);
    std::string fault;
    {
      quota::game g(mContent->content, *mRandom, quota::game_mode::EASY,
                    quota::fetch_configured_dungeon(c, mSeed, std::cerr));
      fault = play_frames(g);
    }
    terminal.close();
    return fault;
  }

  // The frame loop of the program, with the checks between its steps.
  std::string play_frames(quota::game& g) {
    quota::game_view view(g);
    while (!g.mOver) {
      const std::vector<std::int32_t> purged = soak::dead_off_map(g);
      const bool playing = g.mPlayer->mAlive;
      const std::int32_t round = g.mRound;
      view.draw_frame();
      g.step(view);
      std::vector<std::string> faults =
          playing ? soak::purge_faults(g, purged) : std::vector<std::string>{};
      if (g.mRound != round) {
        mRound = g.mRound;
        ++mTurns;
        for (std::string& fault : soak::round_faults(g)) faults.push_back(std::move(fault));
      }
      if (!faults.empty()) return faults.front();
    }
    return "";
  }

  std::string report(const std::string& fault) {
    mFolder.keep();
    const std::string replay_file = (mFolder.path() / "replay.txt").string();
    std::ofstream(replay_file) << mReplay.str() << "ESCAPE\n";
    std::ostringstream message;
    message << "seed " << mSeed << ", game " << mGame << ", round " << mRound << " (player turn "
            << mTurns << "): " << fault << "\n  replay: cd " << mFolder.path().string()
            << " && TERMINAL_BACKEND=headless TERMINAL_SCRIPT=replay.txt " QUOTA_BINARY_DIR
               "/quota --seed "
            << mSeed;
    return message.str();
  }

  const unsigned mSeed;
  std::mt19937 mInput;
  soak::soak_folder mFolder;
  // Made once the folder's files are in reach.
  std::optional<quota_test::test_content> mContent;
  // Started once the folder's configuration is in reach.
  std::optional<quota::seeded_random> mRandom;
  std::ostringstream mReplay;
  int mGame = 0;
  int mRound = 0;
  int mTurns = 0;
};

class Soak : public testing::TestWithParam<unsigned> {};

TEST_P(Soak, RandomPlayKeepsTheInvariants) {
  soak_run run(GetParam());
  EXPECT_EQ(run.play(), "");
  RecordProperty("player_turns", run.turns());
}

// Every seed is its own ctest test, so ctest runs them side by side, each in its own process.
INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Range(1u, 21u));

}  // namespace
