// quota/rules/licence.hpp — the wizard's licence to kill: how many registered kills it allows.
//
// Contract: the kill that takes the registered count above KILL_QUOTA breaks the licence and
// makes the player a poacher (as killing a ranger does); the panel counts against the same
// number.
#pragma once

namespace quota {

// Registered kills the licence allows; the next one breaks it.
constexpr int KILL_QUOTA = 20;

}  // namespace quota
