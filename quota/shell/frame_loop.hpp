// quota/shell/frame_loop.hpp — one play-through: the game and its frame loop.
//
// Contract: the terminal is open and "Loading..." is showing. play_through returns when the
// window-close event has ended the game; the finished game is handed back so that the caller
// can keep it alive until the next title choice has been read.
#pragma once

#include <ctime>
#include <memory>

#include "quota/data/animation_clock.hpp"
#include "quota/rules/game.hpp"

namespace quota {

// Builds a game of `data` in `mode` on the dungeon read for it, started on `today`, drawing
// from the run's `random` and with its slides timed by `clock`, and draws and steps it, frame
// after frame, until it is over.
std::unique_ptr<game> play_through(const content& data, random_source& random, game_mode mode,
                                   const dungeon_text& dungeon, const std::tm& today,
                                   animation_clock clock);

}  // namespace quota
