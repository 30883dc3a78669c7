// terminal/session.hpp — one open terminal: drawing state, assets, geometry, input and backend.
//
// Contract: tiles, fonts, pictures and the window come from the media that the options open
// (terminal/media.hpp), a plain one when they name none. The backend is the one the options
// name, else the one TERMINAL_BACKEND names: "window", "headless" or "text" (any other value
// throws std::runtime_error, as do the backends' own start-up failures). Named by neither, it
// is the text terminal when there is no display (DISPLAY and WAYLAND_DISPLAY unset) and
// standard input and output are a terminal, which a line on standard error says, otherwise
// the window. "glyph:" settings fill the text backend's glyph table. Drawing goes to frame() and
// becomes a picture at refresh(). Input: events pass the filter of the "input:" setting (key
// presses on, mouse movement off until enabled); the mouse cell of terminal_state changes when a
// movement event is read (or dropped by the filter). With sticky-close=true, every read after the
// close event gives it again. A replay file is played as the headless backend's script, or over the
// window (replay_backend.hpp), as the options' watch asks; headless, a watched replay is played
// over the headless backend too when TERMINAL_SCRIPT names the spectator's keys. A game's tape
// watched later in the run is played over the backend the same way; a record file
// receives every event the backend delivers, before the filter, so that a replay meets the filter
// with the same events.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "terminal/backend.hpp"
#include "terminal/frame_model.hpp"
#include "terminal/game_tape.hpp"
#include "terminal/grid_geometry.hpp"
#include "terminal/media.hpp"
#include "terminal/recorder.hpp"
#include "terminal/replay_backend.hpp"
#include "terminal/terminal.hpp"
#include "terminal/text_cells.hpp"

namespace terminal_core {

enum class backend_kind { window, headless, text };

class terminal_session {
 public:
  explicit terminal_session(const terminal_options& options);

  // 1 when understood and applied, 0 when not understood; throws std::runtime_error naming the
  // file when a tileset or font cannot be loaded.
  int configure(const char* setting);
  frame_model& frame() { return mFrame; }
  void refresh();
  bool has_input();
  int read();
  int mouse_state(int slot) const;  // 208: column, 209: row; other slots 0
  void close();
  // The tape of the game being played (terminal/game_tape.hpp); recorded from, and replayed
  // onto, the mouse cell of the game's start.
  game_tape& tape() { return mTape; }
  void record_tape(const std::string& file, const std::vector<std::string>& header);
  void replay_tape(const std::string& file, bool shown);
  // A game's tape shown as a replay is (terminal_tape_watch): over the backend when replays
  // are, else as the tape's own shown replay.
  void watch_tape(const std::string& file, bool fast);
  void end_watch_with(const std::string& line);
  // Whether the tape, or the tape watched, still gives the input.
  bool tape_replaying() const;
  void stop_tape();
  int frame_count() const { return mFrameCount; }

 private:
  // The mouse stands where the tape's game started, before its first frame.
  void set_tape_start(const std::optional<input_event>& start);
  // The next event: the tape's while it replays, else the backend's.
  std::optional<input_event> next_polled();
  input_event next_waited();
  // The tape has just ended: an undrawn replay shows the picture the game stands on.
  void tape_ended();
  std::optional<input_event> filtered(input_event event);
  // The backend's event, written to the recording when there is one.
  input_event delivered(const input_event& event);
  int take(const input_event& event);

  const backend_kind mKind;
  std::unique_ptr<media> mMedia;  // first in, last out: the backends draw with it
  glyph_table mGlyphs;            // what the text backend shows for each tile
  grid_geometry mGrid;
  frame_model mFrame;
  int mFrameCount = 0;
  bool mKeypressEvents = true, mMouseMoveEvents = false, mStickyClose = false;
  bool mClosed = false;                 // the close event was read
  std::optional<input_event> mPending;  // polled by has_input, not read yet
  int mMouseX = 0, mMouseY = 0;
  const bool mWatched;             // replays show themselves to a spectator
  const bool mReplaysOverBackend;  // else headless, a replay is the backend's script
  std::unique_ptr<backend> mBackend;
  replay_backend* mWatch = nullptr;  // in mBackend: the game's tape being watched
  std::unique_ptr<recorder> mRecorder;
  game_tape mTape;
  std::uint64_t mShownDigest = 0;  // of the last refreshed frame, kept only when recording
};

}  // namespace terminal_core
