// terminal/ansi_screen.hpp — the escape sequences that bring a text terminal's screen from the
// picture it shows to the next one.
//
// Contract: an ansi_screen remembers the cells it has sent. update() returns the bytes that
// change only the cells that differ, with the picture's top-left cell at the screen's
// (origin_x, origin_y) (0-based): cursor moves only where the next changed cell is not the one
// the cursor stands on, colour changes only where the colour differs from the last one sent.
// After forget() (a new screen size, a resumed program) the next update clears the screen to
// black and sends every cell that is not blank. Colours go as 24-bit values or as the nearest
// entry of the 256-colour palette's cube and grey ramp. Text is UTF-8; every character is
// taken to fill one cell. Nothing here touches a terminal; the caller writes the bytes.
#pragma once

#include <cstdint>
#include <string>

#include "terminal/text_cells.hpp"

namespace terminal_core {

enum class colour_depth { palette_256, direct_24_bit };

// 24-bit when COLORTERM (given here, may be null) says "truecolor" or "24bit".
colour_depth colour_depth_of(const char* colorterm);

// The palette entry (16..255) nearest to an RGB colour.
int palette_index(std::uint32_t rgb);

class ansi_screen {
 public:
  explicit ansi_screen(colour_depth depth) : mDepth(depth) {}

  std::string update(const text_picture& picture, int origin_x, int origin_y);
  void forget() { mShown = {}; }

 private:
  void pen(std::string& out, const text_cell& cell);
  void colour(std::string& out, bool background, std::uint32_t rgb) const;

  colour_depth mDepth;
  text_picture mShown;  // empty: the screen's content is unknown
  int mOriginX = 0, mOriginY = 0;
  bool mPenKnown = false;
  std::uint32_t mPenColor = 0, mPenBackground = 0;
};

}  // namespace terminal_core
