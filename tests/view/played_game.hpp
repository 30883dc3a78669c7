// tests/view/played_game.hpp — a game of the two-room fixture dungeon (workdir/two_rooms.txt)
// played in this process on the headless terminal, and the frames it leaves behind.
//
// Contract: construct with the input script; the terminal is open from then on and closed by
// finish() or the destructor, which also deletes the dump folder. Cells are given in level
// coordinates of level 0 (the padding frame included): the west room spans x 3..10, the east
// room x 12..30, both y 3..12, joined by a door at (11, 7). East of the east room, the doorway
// (31, 7) leads onto level 1, an open room.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quota/data/actor.hpp"
#include "quota/rules/game.hpp"
#include "quota/view/game_view.hpp"
#include "terminal/terminal.hpp"
#include "tests/support/content_fixture.hpp"
#include "tests/support/headless_session.hpp"
#include "tests/support/scripted_random.hpp"

namespace quota_test {

// One line of a frame's text form.
struct frame_item {
  int layer = 0;
  bool put = false;  // else print
  int x = 0, y = 0, dx = 0, dy = 0;
  unsigned code = 0;
  std::uint32_t colour = 0;
  std::string text;
};

using frame = std::vector<frame_item>;

frame parse_frame(const std::string& text);
std::vector<frame_item> on_layer(const frame& f, int layer);
// The text printed at (column, row) of the panel or message layer, or "" when none.
std::string printed_at(const frame& f, int x, int y);

tessel::position<tessel::map_pos> cell(int x, int y, unsigned level = 0);

class played_game {
 public:
  // `config_changes` replaces top-level members of the folder's config.json (a JSON object).
  explicit played_game(const std::string& script, unsigned seed = 11,
                       const std::string& config_changes = "{}");
  ~played_game();

  quota::game& g() { return *mGame; }
  quota::game_view& view() { return *mView; }
  const quota::configuration& config() const { return mContent.config(); }
  const quota::content& content() const { return mContent.content; }
  quota::actor& player() { return *mGame->mPlayer; }
  scripted_random& random() { return mRandom; }

  // Takes every actor but the player off level 0 and lets them die, so that a test decides who
  // is around; then puts the player at (x, y) and runs its field of view.
  void clear_level_and_place_player(int x, int y);
  std::shared_ptr<quota::actor> add_monster(const std::string& name, int x, int y,
                                            quota::allegiance side = quota::allegiance::WILDLIFE);
  void add_item(const std::string& name, int x, int y);
  // Stops every slide and its fading, so a frame shows each tile at its resting place and
  // offsets that a test sets stay as they are.
  void settle();

  // Frame loop: draw_frame then step, until the game is over or `limit` steps were made.
  // `after_step` sees the game after every step.
  template <class F>
  int play(int limit, F after_step) {
    int steps = 0;
    while (!mGame->mOver && steps < limit) {
      mView->draw_frame();
      mGame->step(*mView);
      ++steps;
      after_step();
    }
    return steps;
  }
  int play(int limit = 200) {
    return play(limit, [] {});
  }

  // Closes the terminal (writing last.txt) and reads a dumped frame.
  void finish();
  frame dumped(const std::string& name) const;

  // The mouse cell that lies over view cell `view` (column, row of the terminal).
  // (It reads the working folder's configuration, which every played game reads.)
  static std::pair<int, int> mouse_over(tessel::vec view);
  // The view cell where the player sees level position (x, y), or none.
  tessel::position<tessel::vec> view_cell_of(tessel::position<tessel::map_pos> p) const;

 private:
  quota_test::headless_session mSession;    // first, so that it outlives the game and terminal
  const test_content mContent;              // of the working folder
  scripted_random mRandom;                  // before the game, which draws from it
  std::optional<terminal_scope> mTerminal;  // opened once the script is in place
  std::unique_ptr<quota::game> mGame;
  std::unique_ptr<quota::game_view> mView;
};

}  // namespace quota_test
