// terminal/script_player.hpp — plays an input script against the frames as they are presented.
//
// Contract: directives act when input is next asked for: WAIT N makes poll() report nothing
// until N more frames are presented, FRAME N until N frames have been presented since the
// player was made (a blocking wait() ends either pause at once, since no frame can pass while
// it blocks); SNAPSHOT NAME calls the snapshot writer; CHECK DIGEST compares the
// digest of the last presented frame and throws std::runtime_error "SOURCE:LINE: ..." when it
// differs. Past the script's end, ended() is true and poll() and wait() give the close event.
// read_script_file throws "FILE: cannot read: REASON", "FILE: is a folder" (or another reason
// of terminal/regular_file.hpp; a script is at most 64 MiB) or "FILE:LINE: message" for a bad
// line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "terminal/backend.hpp"
#include "terminal/frame_model.hpp"
#include "terminal/script.hpp"

namespace terminal_core {

// Far beyond the recording of the longest game; a device that never ends stops here.
inline constexpr std::size_t MAX_SCRIPT_BYTES = 64 << 20;

std::vector<script_event> read_script_file(const std::string& file);

class script_player {
 public:
  using snapshot_writer = std::function<void(const std::string& name)>;

  // `source` names the script in reports.
  script_player(std::string source, std::vector<script_event> events, snapshot_writer write);

  void presented(const frame_model& frame);
  std::optional<input_event> poll();
  input_event wait();
  bool ended();
  // The frames presented since the player was made.
  int presented_count() const { return mShownNumber; }

 private:
  void run_directives();
  input_event take_event();

  std::string mSource;
  std::vector<script_event> mEvents;
  snapshot_writer mWriteSnapshot;
  std::size_t mNext = 0;
  int mPausedRefreshes = 0;
  bool mChecks = false;  // digests are computed only for a script that checks them
  std::uint64_t mShownDigest = 0;
  int mShownNumber = 0;
};

}  // namespace terminal_core
