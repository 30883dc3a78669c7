// The actors' sliding offsets: a step starts a slide, and every frame fades the slides that
// still move. Offsets at rest are left alone, so a quiet frame touches no actor.
#include <algorithm>

#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "quota/data/fading_offset.hpp"
#include "quota/rules/game.hpp"

namespace quota {

void game::animate() {
  // One clock read serves every slide: each still fades by exactly the time since its stamp.
  mAnimatedAt = mClock.now();
  if (mSliding.empty()) return;
  mFrameStale = true;
  std::size_t kept = 0;
  for (const std::int32_t id : mSliding) {
    const auto found = mTurnOrder.find(id);
    // Off the map an actor is not drawn, and its slide is not faded.
    if (found == mTurnOrder.end() || found->second->mPosition.none) continue;
    actor& a = *found->second;
    a.mOffsetX.fade(mAnimatedAt);
    a.mOffsetY.fade(mAnimatedAt);
    if (a.mOffsetX.value != 0.0f || a.mOffsetY.value != 0.0f) mSliding[kept++] = id;
  }
  mSliding.resize(kept);
}

void game::slide(actor& mover, tessel::vec step) {
  // An offset at rest was last faded when it came to rest; it fades on from the last frame's
  // fade, as if it had been faded with every frame since.
  for (fading_offset* offset : {&mover.mOffsetX, &mover.mOffsetY}) {
    if (offset->value == 0.0f) offset->stamp = mAnimatedAt;
  }
  mover.mOffsetX.value += static_cast<float>(config().TILE_PIXEL_WIDTH * step.x);
  mover.mOffsetY.value += static_cast<float>(config().TILE_PIXEL_HEIGHT * step.y);
  if (std::find(mSliding.begin(), mSliding.end(), mover.mId) == mSliding.end())
    mSliding.push_back(mover.mId);
  mFrameStale = true;
}

void game::note_change() {
  mViewStale = true;
  mFrameStale = true;
}

}  // namespace quota
