// terminal/headless_backend.hpp — frames without a window, input from a script.
//
// Contract: the script is the file named by TERMINAL_SCRIPT (none: no input at all); the
// constructor throws std::runtime_error "FILE:LINE: message" for a bad line and
// "FILE: cannot read" for a missing file. Script directives act when input is next asked for:
// WAIT N makes poll() report nothing until N more frames are presented (a blocking wait()
// ends the pause at once, since no frame can pass while it blocks); SNAPSHOT NAME writes the
// last presented frame as NAME.txt and NAME.png into the folder named by TERMINAL_DUMP. Past
// the script's end every poll and wait gives the close event. finish() writes last.txt and
// last.png there; without TERMINAL_DUMP nothing is written. Pictures are rendered only when
// written, and frames are kept only when they can be, so drawing and presenting stay cheap.
#pragma once

#include <string>

#include "terminal/backend.hpp"
#include "terminal/renderer.hpp"
#include "terminal/script.hpp"

namespace terminal_core {

class headless_backend : public backend {
 public:
  headless_backend(const grid_geometry& grid, const tile_assets& assets);

  void configure(const std::optional<std::string>&) override {}
  void present(const frame_model& frame, int frame_number) override;
  std::optional<input_event> poll() override;
  input_event wait() override;
  void finish() override;

 private:
  void run_directives();
  input_event take_event();
  void write_frame(const std::string& name) const;

  const grid_geometry& mGrid;
  const tile_assets& mAssets;
  std::vector<script_event> mEvents;
  std::size_t mNext = 0;
  int mPausedRefreshes = 0;
  std::string mDumpFolder;  // empty: frames are not written
  frame_model mShown;       // the last presented frame, kept only with a dump folder
  int mShownNumber = 0;
};

}  // namespace terminal_core
