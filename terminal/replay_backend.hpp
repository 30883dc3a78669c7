// terminal/replay_backend.hpp — a recorded game played back in a live window.
//
// Contract: wraps the window's backend. Frames go to it as usual; input comes from the script
// (terminal/script_player.hpp) while it lasts. The window's own events are still taken, so the
// window stays responsive, and dropped, except its close event, which ends the replay and is
// delivered as it would be without one. Once the script has ended or the window was closed,
// input comes from the window again, so the player can go on from where the recording stopped.
#pragma once

#include <memory>
#include <string>

#include "terminal/backend.hpp"
#include "terminal/script_player.hpp"

namespace terminal_core {

class replay_backend : public backend {
 public:
  replay_backend(std::unique_ptr<backend> window, const std::string& script_file);

  void configure(const std::optional<std::string>& title) override;
  void present(const frame_model& frame, int frame_number) override;
  std::optional<input_event> poll() override;
  input_event wait() override;
  void finish() override;

 private:
  // Whether input still comes from the script; takes (and drops) the window's own events.
  bool replaying();

  std::unique_ptr<backend> mWindow;
  script_player mScript;
  bool mAbandoned = false;  // the window was closed during the replay
  bool mCloseOwed = false;  // that close has not been delivered yet
};

}  // namespace terminal_core
