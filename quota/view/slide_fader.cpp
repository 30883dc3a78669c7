#include "quota/view/slide_fader.hpp"

#include "quota/data/actor.hpp"
#include "quota/data/fading_offset.hpp"
#include "quota/rules/game.hpp"

namespace quota {

namespace {

// An offset that left rest since the last frame starts fading from that frame.
void fade_offset(fading_offset& offset, bool was_moving, std::int64_t last_frame,
                 std::int64_t now) {
  if (offset.value == 0.0f) return;
  if (!was_moving) offset.stamp = last_frame;
  offset.fade(now);
}

}  // namespace

slide_fader::slide_fader(animation_clock clock) : mClock(clock), mLastFrame(mClock.now()) {}

bool slide_fader::fade(game& g) {
  // One clock read serves every slide: each fades by exactly the time since its stamp.
  const std::int64_t now = mClock.now();
  mNext.clear();
  bool any = false;
  auto before = mMoving.begin();  // both lists and the turn order run by increasing id
  for (const auto& [id, a] : g.mTurnOrder) {
    if (a->mPosition.none) continue;
    if (a->mOffsetX.value == 0.0f && a->mOffsetY.value == 0.0f) continue;
    any = true;
    while (before != mMoving.end() && before->id < id) ++before;
    const bool known = before != mMoving.end() && before->id == id;
    fade_offset(a->mOffsetX, known && before->x, mLastFrame, now);
    fade_offset(a->mOffsetY, known && before->y, mLastFrame, now);
    const bool x = a->mOffsetX.value != 0.0f;
    const bool y = a->mOffsetY.value != 0.0f;
    if (x || y) mNext.push_back({id, x, y});
  }
  mMoving.swap(mNext);
  mLastFrame = now;
  return any;
}

}  // namespace quota
