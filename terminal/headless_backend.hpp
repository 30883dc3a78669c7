// terminal/headless_backend.hpp — frames without a window, input from a script.
//
// Contract: the script is the file given, or else the one named by TERMINAL_SCRIPT (none: no
// input at all); the constructor throws std::runtime_error "FILE:LINE: message" for a bad line
// and "FILE: cannot read" for a missing file. The script plays as terminal/script_player.hpp
// says; SNAPSHOT NAME writes the last presented frame as NAME.txt and NAME.png into the folder
// named by TERMINAL_DUMP (the PNG drawn by the media, when it draws pictures). Past the script's
// end every poll and wait gives the close event. finish() writes last.txt and last.png there;
// without TERMINAL_DUMP nothing is written. Pictures are rendered only when written, and frames are
// kept only when they can be, so drawing and presenting stay cheap.
#pragma once

#include <string>

#include "terminal/backend.hpp"
#include "terminal/grid_geometry.hpp"
#include "terminal/media.hpp"
#include "terminal/script_player.hpp"

namespace terminal_core {

class headless_backend : public backend {
 public:
  headless_backend(const grid_geometry& grid, media& pictures, const std::string& script_file = "");

  void configure(const std::optional<std::string>&) override {}
  void present(const frame_model& frame, int frame_number) override;
  std::optional<input_event> poll() override;
  input_event wait() override;
  void finish() override;

 private:
  void write_frame(const std::string& name) const;

  const grid_geometry& mGrid;
  media& mPictures;
  std::string mDumpFolder;  // empty: frames are not written
  frame_model mShown;       // the last presented frame, kept only with a dump folder
  int mShownNumber = 0;
  script_player mScript;
};

}  // namespace terminal_core
