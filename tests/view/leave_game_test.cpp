// Leaving a game with Q in the extended view: the question in the message area, Y ending the
// game, any other key going on without a turn; in the plain view Q is no command at all.
#include <gtest/gtest.h>

#include <string>

#include "played_game.hpp"
#include "tests/support/headless_session.hpp"

namespace quota_test {
namespace {

// The bottom row of the message area, where the newest line stands, in a dumped frame.
std::string newest_row(const frame& shown) {
  const std::vector<frame_item> rows = on_layer(shown, 51);
  return rows.empty() ? "(none)" : std::to_string(rows.front().y) + " " + rows.front().text;
}

TEST(leave_game, q_asks_and_the_answer_decides) {
  const struct {
    const char* answer;
    bool over;
    const char* newest;
  } cases[] = {
      {"Y", true, "Leave this game? (y/n)"},
      // Y is also a step north-west by the key map; as the answer it is only the answer.
      {"N", false, "You stay in the game."},
      {"ESCAPE", false, "You stay in the game."},
      {"MOUSE 3 4\nRIGHT", false, "You stay in the game."},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.answer);
    played_game game(std::string("Q\nWAIT 2\nSNAPSHOT asked\n") + test.answer +
                     "\nWAIT 2\nSNAPSHOT answered\nWAIT 100\n");
    game.clear_level_and_place_player(5, 7);
    game.play(12);
    EXPECT_EQ(game.g().mOver, test.over);
    EXPECT_EQ(game.g().mMessages.back(), test.newest);
    // Neither the question nor the answer takes a turn or a step.
    EXPECT_EQ(game.g().mRound, 0);
    EXPECT_EQ(game.player().mPosition.cell(), tessel::vec(5, 7));
    game.finish();
    EXPECT_EQ(newest_row(game.dumped("asked")), "2 Leave this game? (y/n)");
  }
}

TEST(leave_game, a_key_after_the_answer_plays_again) {
  played_game game("Q\nN\nRIGHT\nWAIT 100\n");
  game.clear_level_and_place_player(5, 7);
  game.play(12);
  EXPECT_FALSE(game.g().mOver);
  EXPECT_EQ(game.player().mPosition.cell(), tessel::vec(6, 7));
}

TEST(leave_game, the_plain_view_has_no_such_command) {
  played_game game("Q\nY\nWAIT 100\n", 11, R"({"EXTENDED_UI": null})");
  game.clear_level_and_place_player(5, 7);
  game.play(12);
  EXPECT_FALSE(game.g().mOver);
  for (const std::string& line : game.g().mMessages)
    EXPECT_EQ(line.find("Leave"), std::string::npos) << line;
  // Y stays what the key map makes it: a step north-west.
  EXPECT_EQ(game.player().mPosition.cell(), tessel::vec(4, 6));
}

TEST(leave_game, yes_brings_back_the_title_and_a_new_game_can_start) {
  headless_session session("leave");
  session.use_script(
      "1\nWAIT 2\nQ\nY\nWAIT 2\nSNAPSHOT title\n2\nWAIT 2\nSNAPSHOT again\nCLOSE\nESCAPE\n");
  ASSERT_EQ(session.run_quota(QUOTA_SOURCE_DIR "/tests/view/workdir", "--seed 5"), 0)
      << session.read("err.txt");
  const frame title = parse_frame(session.read("title.txt"));
  EXPECT_EQ(printed_at(title, 0, 1), "Press 1 for easy mode.");
  EXPECT_TRUE(on_layer(title, 20).empty());
  EXPECT_GT(on_layer(parse_frame(session.read("again.txt")), 20).size(), 50u);
}

}  // namespace
}  // namespace quota_test
