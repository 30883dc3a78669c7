// One whole frame, drawn the same way by the frame loop and before the player's turn; shown
// again as it is while nothing has changed since it was built.
#include "game/rules/game.hpp"
#include "terminal/terminal.hpp"

namespace quota {

namespace {

void build_frame(game& g) {
  terminal_clear();
  g.draw_terrain();
  g.draw_items();
  g.draw_actors();
  g.draw_messages();
  g.draw_panel();
  g.draw_page();
  g.mFrameStale = false;
}

}  // namespace

void game::draw_frame() {
  animate();
  build_frame(*this);
  terminal_refresh();
}

void game::show_frame() {
  animate();
  if (mFrameStale) build_frame(*this);
  // Refreshed all the same: the window paces the loop there, and scripts count refreshes.
  terminal_refresh();
}

}  // namespace quota
