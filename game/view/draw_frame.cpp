// One whole frame, drawn the same way by the frame loop and before the player's turn.
#include "game/rules/game.hpp"
#include "terminal/terminal.hpp"

namespace quota {

void game::draw_frame() {
  animate();
  terminal_clear();
  draw_terrain();
  draw_items();
  draw_actors();
  draw_messages();
  draw_panel();
  draw_page();
  terminal_refresh();
}

}  // namespace quota
