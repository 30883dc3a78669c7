// quota/rules/player_controller.hpp — the seam between the scheduler and whoever plays.
//
// The rules never draw or read the terminal: at the player's turn the scheduler asks the
// controller to present the game and to take the turn. The view implements it; the shell hands
// it to game::step. Every call returns at once (none waits for input but after_death, which the
// scheduler calls only once the player is dead), and each may change the game it was made for
// through that game's events, as the player's own actions do.
#pragma once

#include <memory>

namespace quota {

class actor;

class player_controller {
 public:
  virtual ~player_controller() = default;

  // Shows the game as it stands (cheaply when nothing changed since the last call).
  virtual void present() = 0;
  // Takes what input is waiting for the player's turn: true when it used the turn.
  virtual bool take_turn(const std::shared_ptr<actor>& player) = 0;
  // Once the player is dead: one event, which may end the game or work a page.
  virtual void after_death() = 0;
};

}  // namespace quota
