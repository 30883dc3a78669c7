// The per-frame fading of the actors' sliding offsets.
#include "game/data/actor.hpp"
#include "game/data/fading_offset.hpp"
#include "game/rules/game.hpp"

namespace quota {

void game::animate() {
  for (const auto& entry : mTurnOrder) {
    actor& a = *entry.second;
    if (a.mPosition.none) continue;
    // Each offset reads the clock itself, so each fades by exactly the time since its stamp.
    a.mOffsetX.fade(monotonic_ticks());
    a.mOffsetY.fade(monotonic_ticks());
  }
}

}  // namespace quota
