// The whole program on the two-room dungeon: from the title screen into a game and back, with
// the welcome notice above the map. Runs the built quota in tests/view/workdir.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "played_game.hpp"
#include "quota/view/view_layers.hpp"

namespace quota_test {
namespace {

class ProgramRun : public testing::Test {
 protected:
  int run(const std::string& script) {
    mSession.use_script(script);
    return mSession.run_quota(QUOTA_SOURCE_DIR "/tests/view/workdir", "--seed 5");
  }
  frame dumped(const std::string& name) const { return parse_frame(mSession.read(name + ".txt")); }
  std::string errors() const { return mSession.read("err.txt"); }

  headless_session mSession{"play"};
};

TEST_F(ProgramRun, TheTitleLeadsIntoAGameAndClosingItLeadsBack) {
  ASSERT_EQ(run("1\nWAIT 2\nSNAPSHOT playing\nRIGHT\nWAIT 2\nCLOSE\nWAIT 1\nSNAPSHOT title\n"
                "2\nWAIT 2\nSNAPSHOT again\nCLOSE\nESCAPE\n"),
            0)
      << errors();
  for (const char* name : {"playing", "again"}) {
    SCOPED_TRACE(name);
    const frame shown = dumped(name);
    EXPECT_GT(on_layer(shown, quota::TERRAIN_LAYER).size(), 50u);
    EXPECT_GE(on_layer(shown, quota::ACTOR_LAYER).size(),
              2u);  // the player and its health bar at least
    EXPECT_THAT(printed_at(shown, 42, 3), testing::StartsWith("Location: "));
    EXPECT_THAT(printed_at(shown, 42, 6), testing::StartsWith("Wizard (kills: 0 / 20)"));
  }
  const frame title = dumped("title");
  EXPECT_EQ(printed_at(title, 0, 1), "Press 1 for easy mode.");
  EXPECT_TRUE(on_layer(title, quota::TERRAIN_LAYER).empty());
}

TEST_F(ProgramRun, TheWelcomeNoticeEndsWithItsFirstStepsOnTheRowAboveTheMapWithAnyInRed) {
  ASSERT_EQ(run("1\nWAIT 2\nSNAPSHOT playing\n"), 0) << errors();
  const frame shown = dumped("playing");
  std::vector<std::string> message_rows;
  for (const frame_item& item : on_layer(shown, quota::MESSAGE_LAYER)) {
    EXPECT_EQ(item.x, 2);
    message_rows.push_back(std::to_string(item.y) + " " + item.text);
  }
  // Three rows above the map area (UI_TOP 3): the notice wrapped to the 64 cells from the
  // map's left edge to the window's right edge, the keys of the first steps last.
  ASSERT_EQ(message_rows.size(), 3u);
  EXPECT_EQ(message_rows[0], "2 Press X to explore, > to go down, F1 for help.");
  EXPECT_EQ(message_rows[1], "1 under [color=red]any[color=white] circumstances.");
  EXPECT_EQ(message_rows[2], "0 Critically endangered species such as dragons may not be slain");
}

}  // namespace
}  // namespace quota_test
