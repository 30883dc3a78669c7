/*
 * Shows composed frames in a text terminal and turns the bytes it sends back into input events.
 * present composes a new frame into mPicture and show sends it; read_input gathers bytes in
 * mPendingBytes, and add queues the resulting events in mEvents for poll and wait. Both paths call
 * redraw_if_asked, which refreshes mSize, so drawing and mouse mapping use the same screen size.
 */
#include "terminal/text_backend.hpp"

#include <algorithm>
#include <cstdlib>

#include "terminal/key_codes.hpp"

namespace terminal_core {

namespace {

constexpr auto FRAME_TIME = std::chrono::microseconds(1000000 / 60);

}  // namespace

// The grid and the glyph table are kept by reference and must outlive this object. mTty is
// declared before mSize, so it exists when asked for its size.
text_backend::text_backend(const grid_geometry& grid, const glyph_table& glyphs, bool replayed)
    : mGrid(grid), mGlyphs(glyphs), mIdleWaitMs(replayed ? REPLAY_IDLE_MS : -1),
      mScreen(colour_depth_of(std::getenv("COLORTERM"))), mSize(mTty.size()) {}

void text_backend::configure(const std::optional<std::string>& title) {
  if (title) mTty.set_title(*title);
  mScreen.forget();
}

void text_backend::show() {
  const bool too_small = mSize.columns < mGrid.columns || mSize.rows < mGrid.rows;
  if (too_small) {
    // Written once on entering this state; redraw_if_asked clears the flag, so another resize
    // writes the notice again with the new size.
    if (!mTooSmall) {
      mScreen.forget();
      mTty.write("\x1b[0m\x1b[2J\x1b[1;1HThe game needs a terminal of " +
                 std::to_string(mGrid.columns) + " x " + std::to_string(mGrid.rows) +
                 " characters or more; this one is " + std::to_string(mSize.columns) + " x " +
                 std::to_string(mSize.rows) + ".");
    }
    mTooSmall = true;
    return;
  }
  mTooSmall = false;
  if (mPicture.cells.empty()) return;
  // add computes the same origin from mGrid, so the two must change together.
  const int origin_x = (mSize.columns - mPicture.columns) / 2;
  const int origin_y = (mSize.rows - mPicture.rows) / 2;
  mTty.write(mScreen.update(mPicture, origin_x, origin_y));
}

bool text_backend::redraw_if_asked() {
  if (!mTty.take_redraw()) return false;
  mSize = mTty.size();
  mTooSmall = false;
  mScreen.forget();
  show();
  return true;
}

void text_backend::present(const frame_model& frame, int) {
  redraw_if_asked();
  if (frame.revision() == mPresentedRevision) {
    // Nothing drawn since the last refresh: the program waits for input.
    while (mEvents.empty() && mPendingBytes.empty() && !mTty.wait(mIdleWaitMs)) {
      // After a redraw, or with no time limit, the wait goes round again. Arriving bytes are left
      // for read_input.
      if (!redraw_if_asked() && mIdleWaitMs >= 0) return;  // a replay's time is up
    }
    return;
  }
  mPresentedRevision = frame.revision();
  mPicture = compose_cells(frame, mGrid, mGlyphs);
  show();
  const auto now = std::chrono::steady_clock::now();
  const auto spent = now - mLastPresent;
  if (spent < FRAME_TIME && mEvents.empty()) {
    // Rounds down to whole milliseconds: after 10 ms spent, 6.666 ms remain and the wait is 6.
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(FRAME_TIME - spent);
    mTty.wait(static_cast<int>(rest.count()));
  }
  mLastPresent = std::chrono::steady_clock::now();
}

void text_backend::add(const text_event& event) {
  if (event.code == SUSPEND_CODE) {
    mTty.suspend();
    redraw_if_asked();
    return;
  }
  if (!event.mouse) {
    mEvents.push_back({event.code});
    return;
  }
  if (mTooSmall) return;
  const int origin_x = (mSize.columns - mGrid.columns) / 2;
  const int origin_y = (mSize.rows - mGrid.rows) / 2;
  // With 100 columns and a grid of 80 the origin is 10, so a report at 5 becomes cell 0 and one at
  // 95 cell 79.
  const int x = std::clamp(event.x - origin_x, 0, mGrid.columns - 1);
  const int y = std::clamp(event.y - origin_y, 0, mGrid.rows - 1);
  if (x != mMouseX || y != mMouseY) {
    mMouseX = x;
    mMouseY = y;
    mEvents.push_back({terminal_keys::MOUSE_MOVE_CODE, x, y});
  }
  if (event.code != terminal_keys::MOUSE_MOVE_CODE) mEvents.push_back({event.code});
}

void text_backend::read_input(bool block) {
  while (true) {
    redraw_if_asked();
    std::string bytes = mTty.read_available();
    if (bytes.empty() && !mPendingBytes.empty() && !mTty.wait(ESC_WAIT_MS)) {
      // Nothing more came: what is left is complete as it stands (a lone Esc).
      std::vector<text_event> events;
      parse_text_input(mPendingBytes, true, events);
      mPendingBytes.clear();
      for (const text_event& event : events) add(event);
    } else if (!bytes.empty()) {
      mPendingBytes += bytes;
      std::vector<text_event> events;
      // The parser returns how many bytes it used up; an unfinished sequence stays for the next
      // pass.
      mPendingBytes.erase(0, parse_text_input(mPendingBytes, false, events));
      for (const text_event& event : events) add(event);
      continue;  // the rest of a sequence may follow at once
    }
    if (!mEvents.empty() || !block) return;
    // Waits without limit only when nothing is pending; otherwise the next pass applies
    // ESC_WAIT_MS.
    if (mPendingBytes.empty()) mTty.wait(-1);
  }
}

std::optional<input_event> text_backend::poll() {
  if (mEvents.empty()) read_input(false);
  if (mEvents.empty()) return std::nullopt;
  const input_event event = mEvents.front();
  mEvents.pop_front();
  return event;
}

input_event text_backend::wait() {
  if (mEvents.empty()) read_input(true);
  // The queue cannot be empty here: a blocking read_input returns only once it holds an event.
  const input_event event = mEvents.front();
  mEvents.pop_front();
  return event;
}

}  // namespace terminal_core
