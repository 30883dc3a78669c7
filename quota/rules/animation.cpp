// A step's slide: the actor's offsets take the step back, and the view fades them to rest.
#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "quota/rules/game.hpp"

namespace quota {

void game::slide(actor& mover, tessel::vec step) {
  mover.mOffsetX.value += static_cast<float>(config().TILE_PIXEL_WIDTH * step.x);
  mover.mOffsetY.value += static_cast<float>(config().TILE_PIXEL_HEIGHT * step.y);
}

void game::note_change() {
  mViewStale = true;
  ++mChanges;
}

}  // namespace quota
