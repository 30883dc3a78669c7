#include "game/shell/frame_loop.hpp"

namespace quota {

std::unique_ptr<game> play_through(random_source& random, int mode, const std::tm& today) {
  auto played = std::make_unique<game>(random, mode, today);
  // No pacing: one frame per step, as fast as refresh and input allow; the step never blocks.
  while (!played->mOver) {
    played->draw_frame();
    played->step();
  }
  return played;
}

}  // namespace quota
