// tests/support/settled_slides.hpp — a game's sliding offsets brought to rest, for frames that
// must not depend on the clock.
//
// Contract: afterwards every actor of the turn order has both offsets at 0 and fading no more,
// so each tile is drawn at its resting place and offsets set later stay as they are.
#pragma once

#include "quota/rules/game.hpp"

namespace quota_test {

void settle_slides(quota::game& g);

}  // namespace quota_test
