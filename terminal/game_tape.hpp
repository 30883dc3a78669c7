// terminal/game_tape.hpp — one game's own input tape, beside the run's recording: what a
// game keeps to be brought back later, and the playing back of such a tape.
//
// Contract: frames are counted from the moment record() or replay() is called, so a tape
// replays into any later run of the program. record() writes a recording (terminal/recorder.hpp)
// of every event delivered from then on except the window's close (a tape that closed its
// game would close the resumed one too); each other event is forced to the disk before the
// game goes on, so a game that is killed loses at most the event it was taking. replay()
// makes the tape's events the input, ahead of the backend's, while it lasts; meanwhile the
// frames are counted and checked, and shown only when the replay was asked to show them (a game
// watched again, headless without a spectator's script; elsewhere a watch plays over the backend
// as a recording's replay does, terminal/replay_backend.hpp). A CHECK whose picture
// differs throws std::runtime_error "FILE:LINE: ..." out of the read that met it, and the replay
// is dropped so that the terminal goes on from the backend. stop() ends both.
// The mouse cell when record() is called is part of what the game shows (the cell it looks
// at, where a click lands) but no event of the tape: it is the tape's first line ("MOUSE X Y"
// before any FRAME or CHECK), and replay() hands it back for the terminal to put the mouse
// there before the first frame, so that the replay starts from the picture the game did.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "terminal/backend.hpp"
#include "terminal/frame_model.hpp"
#include "terminal/recorder.hpp"
#include "terminal/script_player.hpp"

namespace terminal_core {

// The mouse's movement to the cell a tape started on, taken off the front of its events; none
// from a tape that does not say.
std::optional<input_event> take_tape_start(std::vector<script_event>& events);

class game_tape {
 public:
  // Throws as the recorder and read_script_file do. `mouse`: the mouse's movement to the cell
  // it stands on.
  void record(const std::string& file, const std::vector<std::string>& header, int frame_count,
              const input_event& mouse);
  // The mouse's movement to the cell the tape started on; none from a tape that does not say.
  std::optional<input_event> replay(const std::string& file, bool shown);
  void stop();

  bool recording() const { return mRecorder != nullptr; }
  // Until a read has found the tape's end (or its mismatch).
  bool replaying() const { return mPlayer != nullptr; }
  // Whether the frames of the replay under way are to be shown.
  bool shown() const { return mShown; }

  // A frame was refreshed.
  void refreshed(const frame_model& frame);
  // The tape's next event while it replays; none when it waits for a frame or has ended.
  std::optional<input_event> poll();
  // The same, blocking (no frame can pass meanwhile): none only when the tape has ended.
  std::optional<input_event> wait();
  // An event the terminal delivered, after `frame_count` frames of the run, the last of which
  // had the digest given.
  void delivered(const input_event& event, int frame_count, std::uint64_t shown_digest);

 private:
  template <class Take>
  std::optional<input_event> guarded(Take&& take);

  std::unique_ptr<recorder> mRecorder;
  int mFirstFrame = 0;  // the run's frame count when the recording started
  std::unique_ptr<script_player> mPlayer;
  bool mShown = false;
};

}  // namespace terminal_core
