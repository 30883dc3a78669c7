/*
 * Sends frames to the window and then to the script, and takes input from the script until it ends
 * or the window reports a close. poll() and wait() both ask replaying() first, which empties the
 * window's event queue as a side effect.
 */
#include "terminal/replay_backend.hpp"

#include "terminal/key_codes.hpp"

namespace terminal_core {

replay_backend::replay_backend(std::unique_ptr<backend> window, const std::string& script_file)
    : mWindow(std::move(window)),
      mScript(script_file, read_script_file(script_file), [](const std::string&) {}) {}

void replay_backend::configure(const std::optional<std::string>& title) {
  mWindow->configure(title);
}

void replay_backend::present(const frame_model& frame, int frame_number) {
  mWindow->present(frame, frame_number);
  mScript.presented(frame);
}

bool replay_backend::replaying() {
  if (mAbandoned || mScript.ended()) return false;
  while (auto event = mWindow->poll()) {
    if (event->code == terminal_keys::CLOSE) mAbandoned = mCloseOwed = true;
  }
  return !mAbandoned;
}

std::optional<input_event> replay_backend::poll() {
  if (replaying()) return mScript.poll();
  // Several closes drained in one go are handed out as one; clearing the flag lets later calls
  // reach the window.
  if (mCloseOwed) {
    mCloseOwed = false;
    return input_event{terminal_keys::CLOSE};
  }
  return mWindow->poll();
}

input_event replay_backend::wait() {
  if (replaying()) return mScript.wait();
  if (mCloseOwed) {
    mCloseOwed = false;
    return {terminal_keys::CLOSE};
  }
  return mWindow->wait();
}

void replay_backend::finish() { mWindow->finish(); }

}  // namespace terminal_core
