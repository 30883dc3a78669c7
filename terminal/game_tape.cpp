#include "terminal/game_tape.hpp"

#include "terminal/key_codes.hpp"

namespace terminal_core {

void game_tape::record(const std::string& file, const std::vector<std::string>& header,
                       int frame_count, const input_event& mouse) {
  mRecorder = std::make_unique<recorder>(file, header);
  mRecorder->record_start(mouse);
  mFirstFrame = frame_count;
}

std::optional<input_event> take_tape_start(std::vector<script_event>& events) {
  // A recorded event always follows a CHECK: a first line that moves the mouse is the start.
  if (events.empty() || events.front().what != script_event::kind::mouse) return std::nullopt;
  const input_event start{terminal_keys::MOUSE_MOVE_CODE, events.front().x, events.front().y};
  events.erase(events.begin());
  return start;
}

std::optional<input_event> game_tape::replay(const std::string& file, bool shown) {
  std::vector<script_event> events = read_script_file(file);
  const std::optional<input_event> start = take_tape_start(events);
  mShown = shown;
  mPlayer = std::make_unique<script_player>(file, std::move(events), [](const std::string&) {});
  return start;
}

void game_tape::stop() {
  mRecorder.reset();
  mPlayer.reset();
}

// Reaching the end of the tape ends the replay, as does a mismatch.
template <class Take>
std::optional<input_event> game_tape::guarded(Take&& take) {
  try {
    if (!mPlayer || mPlayer->ended()) {
      mPlayer.reset();
      return std::nullopt;
    }
    return take();
  } catch (...) {
    mPlayer.reset();
    throw;
  }
}

void game_tape::refreshed(const frame_model& frame) {
  if (mPlayer) mPlayer->presented(frame);
}

std::optional<input_event> game_tape::poll() {
  return guarded([this] { return mPlayer->poll(); });
}

std::optional<input_event> game_tape::wait() {
  return guarded([this] { return std::optional<input_event>(mPlayer->wait()); });
}

void game_tape::delivered(const input_event& event, int frame_count, std::uint64_t shown_digest) {
  if (!mRecorder || event.code == terminal_keys::CLOSE) return;
  mRecorder->record(event, frame_count - mFirstFrame, shown_digest);
  // Mouse movement takes no turn: the next key makes it durable along with itself.
  if (event.code != terminal_keys::MOUSE_MOVE_CODE) mRecorder->sync();
}

}  // namespace terminal_core
