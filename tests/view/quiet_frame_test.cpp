// A quiet game shows the frame it built last: only a turn, input that was read or a slide still
// moving makes the next frame be built again. The kill count is changed behind the game's back
// to tell a rebuilt frame from the one shown before.
#include <gtest/gtest.h>

#include <functional>

#include "played_game.hpp"

namespace quota_test {
namespace {

constexpr int COLUMN = 42;  // of the panel: (UI_LEFT + FOV_WIDTH) × REL_TILE_WIDTH

TEST(QuietFrame, IsBuiltAgainOnlyAfterATurnInputOrAMovingSlide) {
  struct case_t {
    const char* what;
    const char* script;  // after the first step's frame
    std::function<void(played_game&)> then;
    bool rebuilt;
  };
  const auto step = [](played_game& game) { game.g().step(game.view()); };
  const case_t cases[] = {
      {"nothing happens", "", step, false},
      {"the mouse moves", "MOUSE 3 3\n", step, true},
      {"the player rests", "PERIOD\n", step, true},
      {"the player slides", "",
       [](played_game& game) { game.g().slide(game.player(), tessel::vec(1, 0)); }, true},
      {"a slide has come to rest", "",
       [](played_game& game) {
         game.player().mOffsetX.rate = 1e9f;  // at rest by the next fade
         game.g().slide(game.player(), tessel::vec(1, 0));
         game.view().show_frame();
       },
       false},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(test.what);
    // The script is first read after the first step's frame, its event by the second step.
    played_game game(std::string("WAIT 1\n") + test.script + "WAIT 1000\n");
    game.clear_level_and_place_player(5, 7);
    game.settle();
    game.g().step(game.view());
    test.then(game);
    game.player().mKills = 3;
    game.view().show_frame();
    game.finish();
    EXPECT_EQ(printed_at(game.dumped("last"), COLUMN, 6),
              test.rebuilt ? "Wizard (kills: 3 / 20)" : "Wizard (kills: 0 / 20)");
  }
}

}  // namespace
}  // namespace quota_test
