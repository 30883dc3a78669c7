// terminal/replay_backend.hpp — a recorded game played back in a live window.
//
// Contract: wraps the window's backend. Frames go to it as usual; input comes from the script
// (terminal/script_player.hpp) while it lasts. The window's own events are still taken, so the
// window stays responsive, and dropped, except its close event, which ends the replay and is
// delivered as it would be without one. Once the script has ended or the window was closed,
// input comes from the window again, so the player can go on from where the recording stopped.
//
// A watched replay shows itself to whoever watches it: while it plays, the bottom row says so
// with the frame ("Replay frame 120/2400, 1x. ...", counted from the replay's start, which may
// come after other frames of the run) and an arrow stands where the recording put the mouse;
// the window's keys are the spectator's: Space pauses and goes on (a paused replay blocks in
// present(), so no frame passes), + and - (the main row's = and - keys, or the keypad's) step
// the speed through 1/4x to 8x and "max", Esc skips to the end. At 2x and faster only every
// second (fourth, ...) frame is shown, at "max" one frame a sixtieth of a second; slower speeds
// sleep between frames. When the script has ended, the row says that the player is in control
// (or what end_with says comes next) until the first key or click; a program that then waits
// for a key, drawing nothing more, has the frame it stands on shown with that line before the
// wait, since the speed or a skip may have left it unshown. A fast replay (or a skip) shows
// one frame saying so and then none until the script ends. The game's own frames are never
// changed: what the spectator sees is drawn over a copy, so a recording's checks see the game's
// pictures.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "terminal/backend.hpp"
#include "terminal/grid_geometry.hpp"
#include "terminal/script_player.hpp"

namespace terminal_core {

// How a replay is shown; both off: as it always was.
struct replay_watch {
  bool watched = false;  // the line, the pointer and the spectator's keys
  bool fast = false;     // undrawn until the end
};

class replay_backend : public backend {
 public:
  // `source` names the script (read_script_file's events) in reports.
  replay_backend(std::unique_ptr<backend> window, const std::string& source,
                 std::vector<script_event> events, const grid_geometry& grid,
                 replay_watch watch = {});

  void configure(const std::optional<std::string>& title) override;
  void present(const frame_model& frame, int frame_number) override;
  std::optional<input_event> poll() override;
  input_event wait() override;
  void finish() override;

  // Until a read has found the script's end, or the window was closed.
  bool replaying_now() const { return !mOver; }
  // The line the end shows, when the one that hands over is not what comes next.
  void end_with(std::string line);
  // Ends the replay where it is, handing over without a line.
  void stop();

 private:
  // Whether input still comes from the script; takes the window's own events meanwhile.
  bool replaying();
  void spectator_key(int code);
  // The next event once the replay is over, which ends the line that hands over.
  input_event handed_over(input_event event);
  // A frame once the replay is over: with the end's line until the player's first key.
  void present_over(const frame_model& frame, int frame_number);
  // Shows the frame with the spectator's line (and the pointer while replaying).
  void show(const frame_model& frame, int frame_number, const std::string& line);
  std::string playing_line() const;
  // Whether the speed shows this frame; slow speeds sleep here.
  bool shown_at_speed();

  std::unique_ptr<backend> mWindow;
  int mLastFrame = 0;  // the frame of the script's last event
  script_player mScript;
  const grid_geometry& mGrid;
  const replay_watch mWatch;
  bool mOver = false;       // the script has ended, or the window was closed
  bool mAbandoned = false;  // the window was closed during the replay
  bool mCloseOwed = false;  // that close has not been delivered yet
  bool mPaused = false;
  bool mSkipping = false;     // Esc, or a fast replay: nothing drawn until the end
  bool mSkipNoticed = false;  // the frame that says so was shown
  bool mHandingOver = true;   // the end line shows until the player's first key
  bool mOverShown = false;    // a frame was shown since the replay ended
  // The session's frame (the same object at every present) and the number it was last given.
  const frame_model* mPresented = nullptr;
  int mPresentedNumber = 0;
  int mSpeed = 2;  // index into the speeds, 1x
  std::string mEnding = "The recording has ended: you are in control now.";
  int mMouseX = -1, mMouseY = -1;  // where the recording put the mouse; -1: nowhere yet
  std::uint64_t mComposedRevision = 0;
  frame_model mComposed;
  std::chrono::steady_clock::time_point mLastShown{};
};

}  // namespace terminal_core
