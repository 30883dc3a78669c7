/*
 * Loads a script file and hands its events out as input, timed by the frames presented. presented
 * counts frames and shortens a running pause; poll, wait and ended first let run_directives carry
 * out what is due, so each of them may write a snapshot or throw on a failed check. mNext only
 * moves forward, past each event as it is dealt with.
 */
#include "terminal/script_player.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "terminal/frame_digest.hpp"
#include "terminal/key_codes.hpp"
#include "terminal/regular_file.hpp"

namespace terminal_core {

std::vector<script_event> read_script_file(const std::string& file) {
  file_text read;
  try {
    read = read_regular_file(file, MAX_SCRIPT_BYTES);
  } catch (const std::exception& failure) {
    throw std::runtime_error(file + ": " + failure.what());
  }
  if (!read.opened) throw std::runtime_error(file + ": cannot read: " + std::strerror(read.error));
  script parsed = parse_script(read.text);
  if (parsed.error_line != 0)
    throw std::runtime_error(file + ":" + std::to_string(parsed.error_line) + ": " + parsed.error);
  return std::move(parsed.events);
}

script_player::script_player(std::string source, std::vector<script_event> events,
                             snapshot_writer write)
    : mSource(std::move(source)), mEvents(std::move(events)), mWriteSnapshot(std::move(write)) {
  // Looks at mEvents because the parameter has already been moved from.
  mChecks = std::any_of(mEvents.begin(), mEvents.end(), [](const script_event& event) {
    return event.what == script_event::kind::check;
  });
}

void script_player::presented(const frame_model& frame) {
  if (mChecks) mShownDigest = frame_digest(frame);
  ++mShownNumber;
  if (mPausedRefreshes > 0) --mPausedRefreshes;
}

void script_player::run_directives() {
  while (mPausedRefreshes == 0 && mNext < mEvents.size()) {
    const script_event& event = mEvents[mNext];
    if (event.what == script_event::kind::wait) {
      // mNext still moves past the pause below, so it is not started again once it has run out.
      mPausedRefreshes = event.refreshes;
    } else if (event.what == script_event::kind::frame) {
      // FRAME counts from the player's start: with 100 frames presented, FRAME 120 pauses for 20,
      // and FRAME 90 does not pause at all.
      mPausedRefreshes = std::max(0, event.refreshes - mShownNumber);
    } else if (event.what == script_event::kind::snapshot) {
      mWriteSnapshot(event.name);
    } else if (event.what == script_event::kind::check) {
      if (event.digest != mShownDigest)
        throw std::runtime_error(mSource + ":" + std::to_string(event.line) +
                                 ": the game no longer matches the recording here (frame " +
                                 std::to_string(mShownNumber) + " shows another picture)");
    } else {
      // A key or mouse event stays at mNext for take_event to hand out.
      return;
    }
    ++mNext;
  }
}

// Call only after run_directives with no pause left: mNext then stands at a key, a mouse move or
// the end, where every further call gives CLOSE.
input_event script_player::take_event() {
  if (mNext == mEvents.size()) return {terminal_keys::CLOSE};
  const script_event& event = mEvents[mNext++];
  if (event.what == script_event::kind::mouse)
    return {terminal_keys::MOUSE_MOVE_CODE, event.x, event.y};
  return {event.code};
}

std::optional<input_event> script_player::poll() {
  run_directives();
  if (mPausedRefreshes > 0) return std::nullopt;
  return take_event();
}

// Snapshots and checks between pauses still run, against the last presented frame: "WAIT 5",
// "SNAPSHOT a", "WAIT 3", "UP" writes a and returns UP at once.
input_event script_player::wait() {
  do {  // no frame can pass while the game blocks, so every pause reached here ends at once
    mPausedRefreshes = 0;
    run_directives();
  } while (mPausedRefreshes > 0);
  return take_event();
}

bool script_player::ended() {
  run_directives();
  return mPausedRefreshes == 0 && mNext == mEvents.size();
}

}  // namespace terminal_core
