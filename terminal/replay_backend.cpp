#include "terminal/replay_backend.hpp"

#include <algorithm>
#include <thread>
#include <utility>

#include "terminal/key_codes.hpp"

namespace terminal_core {

namespace {

// The speeds in steps; 0 frames a step is "max".
struct speed {
  const char* label;
  int frames_a_step;  // shown: one frame of this many
  int slower;         // each frame lasts this many frames' time
};
constexpr speed SPEEDS[] = {{"1/4x", 1, 4}, {"1/2x", 1, 2}, {"1x", 1, 1}, {"2x", 2, 1},
                            {"4x", 4, 1},   {"8x", 8, 1},   {"max", 0, 1}};
constexpr int SPEED_COUNT = sizeof SPEEDS / sizeof SPEEDS[0];
constexpr std::chrono::microseconds FRAME_TIME{16667};

constexpr int SPACE = 32, ESCAPE = 27;
constexpr int EQUALS = 187, ADD = 107, MINUS = 189, SUBTRACT = 109;
constexpr int LINE_BACKING = 0x2588;  // a full block under every cell of the line
constexpr int POINTER = 0x2196;       // an arrow pointing up and left
constexpr int BACK_LAYER = 254, LINE_LAYER = 255;

int last_frame_of(const std::vector<script_event>& events) {
  int last = 0;
  for (const script_event& event : events)
    if (event.what == script_event::kind::frame) last = std::max(last, event.refreshes);
  return last;
}

}  // namespace

replay_backend::replay_backend(std::unique_ptr<backend> window, const std::string& source,
                               std::vector<script_event> events, const grid_geometry& grid,
                               replay_watch watch)
    : mWindow(std::move(window)), mLastFrame(last_frame_of(events)),
      mScript(source, std::move(events), [](const std::string&) {}), mGrid(grid), mWatch(watch),
      mSkipping(watch.fast) {}

void replay_backend::configure(const std::optional<std::string>& title) {
  mWindow->configure(title);
}

std::string replay_backend::playing_line() const {
  // The script's own count: a game's tape starts after frames the run showed before it. The
  // frame after the last event is shown before a read finds the end: it is the last one too.
  const std::string where = std::to_string(std::min(mScript.presented_count(), mLastFrame)) + "/" +
                            std::to_string(mLastFrame);
  if (mPaused)
    return "Replay paused at frame " + where + ", " + SPEEDS[mSpeed].label +
           ". Space: go on, +/-: speed, Esc: skip";
  return "Replay frame " + where + ", " + SPEEDS[mSpeed].label +
         ". Space: pause, +/-: speed, Esc: skip to the end";
}

void replay_backend::show(const frame_model& frame, int frame_number, const std::string& line) {
  mComposed = frame;
  mComposed.set_composition(true);
  const int row = std::max(0, mGrid.rows - 1);
  mComposed.set_layer(BACK_LAYER);
  mComposed.clear_area(0, row, mGrid.columns, 1);
  mComposed.set_color(0xFF000000);
  for (int column = 0; column < mGrid.columns; ++column)
    mComposed.put(column, row, 0, 0, LINE_BACKING);
  mComposed.set_layer(LINE_LAYER);
  mComposed.clear_area(0, 0, mGrid.columns, mGrid.rows);
  mComposed.set_color(0xFFFFFF60);
  mComposed.print(0, row, line.c_str());
  if (!mOver && mMouseX >= 0) mComposed.put(mMouseX, mMouseY, 0, 0, POINTER);
  // The window takes an unchanged revision for a program waiting for input: a new line over
  // the same game frame must still count as drawn, so the copy's revision moves on.
  if (mComposed.revision() == mComposedRevision) mComposed.clear_area(-1, -1, 1, 1);
  mComposedRevision = mComposed.revision();
  mWindow->present(mComposed, frame_number);
  mLastShown = std::chrono::steady_clock::now();
}

bool replay_backend::shown_at_speed() {
  const speed& chosen = SPEEDS[mSpeed];
  if (chosen.frames_a_step == 0) return std::chrono::steady_clock::now() - mLastShown >= FRAME_TIME;
  if (chosen.slower > 1) std::this_thread::sleep_for(FRAME_TIME * (chosen.slower - 1));
  return mScript.presented_count() % chosen.frames_a_step == 0;
}

void replay_backend::present(const frame_model& frame, int frame_number) {
  // The script moves on only where input is asked for, as it always did.
  mScript.presented(frame);
  mPresented = &frame;
  mPresentedNumber = frame_number;
  if (mOver) return present_over(frame, frame_number);
  if (!mWatch.watched) {
    if (!mSkipping) mWindow->present(frame, frame_number);
    return;
  }
  if (mSkipping) {
    if (!mSkipNoticed)
      show(frame, frame_number, "Skipping to the end of the recording, undrawn...");
    mSkipNoticed = true;
    return;
  }
  if (!mPaused && !shown_at_speed()) return;
  show(frame, frame_number, playing_line());
  // Paused, nothing goes on until the spectator says so; the line follows each key.
  while (mPaused && !mAbandoned) {
    const input_event event = mWindow->wait();
    if (event.code == terminal_keys::CLOSE) {
      mAbandoned = mCloseOwed = mOver = true;
      mPaused = false;
    } else {
      spectator_key(event.code);
    }
    show(frame, frame_number,
         mSkipping ? "Skipping to the end of the recording, undrawn..." : playing_line());
    mSkipNoticed = mSkipping;
  }
}

void replay_backend::present_over(const frame_model& frame, int frame_number) {
  mOverShown = true;
  if (mWatch.watched && !mAbandoned && mHandingOver) return show(frame, frame_number, mEnding);
  mWindow->present(frame, frame_number);
}

void replay_backend::spectator_key(int code) {
  if (!mWatch.watched) return;
  if (code == SPACE) mPaused = !mPaused;
  if (code == ESCAPE) {
    mSkipping = true;
    mPaused = false;
  }
  if (code == EQUALS || code == ADD) mSpeed = std::min(mSpeed + 1, SPEED_COUNT - 1);
  if (code == MINUS || code == SUBTRACT) mSpeed = std::max(mSpeed - 1, 0);
}

bool replay_backend::replaying() {
  if (!mOver && mScript.ended()) mOver = true;
  if (mOver) return false;
  while (auto event = mWindow->poll()) {
    if (event->code == terminal_keys::CLOSE) {
      mAbandoned = mCloseOwed = mOver = true;
      return false;
    }
    spectator_key(event->code);
  }
  return true;
}

input_event replay_backend::handed_over(input_event event) {
  if (event.code != terminal_keys::MOUSE_MOVE_CODE) mHandingOver = false;
  return event;
}

std::optional<input_event> replay_backend::poll() {
  if (replaying()) {
    std::optional<input_event> event = mScript.poll();
    if (event && event->code == terminal_keys::MOUSE_MOVE_CODE) {
      mMouseX = event->mouse_x;
      mMouseY = event->mouse_y;
    }
    return event;
  }
  if (mCloseOwed) {
    mCloseOwed = false;
    return input_event{terminal_keys::CLOSE};
  }
  std::optional<input_event> event = mWindow->poll();
  if (event) handed_over(*event);
  return event;
}

input_event replay_backend::wait() {
  if (replaying()) {
    const input_event event = mScript.wait();
    if (event.code == terminal_keys::MOUSE_MOVE_CODE) {
      mMouseX = event.mouse_x;
      mMouseY = event.mouse_y;
    }
    return event;
  }
  if (mCloseOwed) {
    mCloseOwed = false;
    return {terminal_keys::CLOSE};
  }
  // A game that waits for a key draws no frame first: the one it stands on, which the speed or
  // a skip may have left unshown, is shown with the end's line before the wait.
  if (!mOverShown && mPresented != nullptr) present_over(*mPresented, mPresentedNumber);
  return handed_over(mWindow->wait());
}

void replay_backend::end_with(std::string line) { mEnding = std::move(line); }

void replay_backend::stop() {
  mOver = true;
  mHandingOver = false;
}

void replay_backend::finish() { mWindow->finish(); }

}  // namespace terminal_core
