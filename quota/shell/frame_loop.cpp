#include "quota/shell/frame_loop.hpp"

#include "quota/view/game_view.hpp"

namespace quota {

std::unique_ptr<game> play_through(const content& data, random_source& random, game_mode mode,
                                   const dungeon_text& dungeon, const std::tm& today,
                                   animation_clock clock) {
  auto played = std::make_unique<game>(data, random, mode, dungeon, today);
  game_view view(*played, clock);
  // No pacing: one frame per step, as fast as refresh and input allow; the step never blocks.
  // A frame is built only when something changed; otherwise the one shown is refreshed.
  while (!played->mOver) {
    view.show_frame();
    played->step(view);
  }
  return played;
}

}  // namespace quota
