// quota/view/slide_fader.hpp — the wall clock of the actors' slides: every frame fades the
// sliding offsets that still move.
//
// A step adds to its actor's offsets (a rule of the game); the fader finds the offsets that have
// left rest since its last frame and fades them from that frame's time, so a slide starts where
// the last frame left it however long its actor rested. Offsets at rest are only read, so a
// quiet frame changes no actor; an actor off the map is not drawn and its offsets are left
// alone. The clock is read once when the fader is made and once a frame.
#pragma once

#include <cstdint>
#include <vector>

#include "quota/data/animation_clock.hpp"

namespace quota {

class game;

class slide_fader {
 public:
  explicit slide_fader(animation_clock clock);

  // Fades every moving offset of the actors on the map to now; true when any was moving.
  bool fade(game& g);

 private:
  struct moving {
    std::int32_t id;
    bool x;
    bool y;
  };

  animation_clock mClock;
  std::int64_t mLastFrame;
  // The actors whose offsets still moved after the last frame, by increasing id, and the list
  // the next frame fills.
  std::vector<moving> mMoving;
  std::vector<moving> mNext;
};

}  // namespace quota
