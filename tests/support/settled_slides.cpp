/*
 * Brings actors' slides to rest by zeroing both the value and the rate of their two offsets.
 */
#include "tests/support/settled_slides.hpp"

#include "quota/data/actor.hpp"

namespace quota_test {

void settle_slides(quota::game& g) {
  for (const auto& [id, a] : g.mTurnOrder) {
    for (quota::fading_offset* offset : {&a->mOffsetX, &a->mOffsetY}) {
      offset->value = 0;
      offset->rate = 0;
    }
  }
}

}  // namespace quota_test
