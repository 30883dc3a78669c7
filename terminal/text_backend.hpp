// terminal/text_backend.hpp — frames as characters in the text terminal the program runs in,
// input from its keyboard and mouse.
//
// Contract: takes the terminal for its life (terminal/tty_mode.hpp) and gives it back as it
// was on every way out. A frame becomes cells (terminal/text_cells.hpp) centred on the screen,
// and only the cells that changed since the last frame are sent (terminal/ansi_screen.hpp), in
// 24-bit colour when COLORTERM says the terminal has it, else in the 256-colour palette.
// A screen smaller than the grid shows one line naming the size needed until it is large
// enough. A resize, and a resume after Ctrl-Z, redraw the whole screen.
// Input (terminal/text_input.hpp): Ctrl-C is the close event, Ctrl-Z suspends the program;
// mouse reports are mapped to the grid's cells (cells off the grid to the nearest one) and
// give a movement event only when the mouse enters another cell, before a click elsewhere.
// A lone Esc is told from the start of a sequence by waiting ESC_WAIT_MS for more bytes.
// Pacing: a refresh that follows another within a sixtieth of a second waits for the rest of
// it (input ends the wait); a refresh with nothing drawn since the last one blocks until input
// comes, leaving it to be read, so a waiting game uses no CPU. Under a replay, whose input
// comes from its script, that wait ends after REPLAY_IDLE_MS, so the script's frames pass.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

#include "terminal/ansi_screen.hpp"
#include "terminal/backend.hpp"
#include "terminal/grid_geometry.hpp"
#include "terminal/text_cells.hpp"
#include "terminal/text_input.hpp"
#include "terminal/tty_mode.hpp"

namespace terminal_core {

class text_backend : public backend {
 public:
  static constexpr int ESC_WAIT_MS = 30;
  static constexpr int REPLAY_IDLE_MS = 100;

  text_backend(const grid_geometry& grid, const glyph_table& glyphs, bool replayed);

  void configure(const std::optional<std::string>& title) override;
  void present(const frame_model& frame, int frame_number) override;
  std::optional<input_event> poll() override;
  input_event wait() override;
  void finish() override { mTty.leave(); }

 private:
  // Sends what changed of the last composed picture, or the too-small notice.
  void show();
  bool redraw_if_asked();  // true when it redrew
  // Reads what the terminal sent into mEvents; blocks for the first byte when asked to.
  void read_input(bool block);
  void add(const text_event& event);

  const grid_geometry& mGrid;
  const glyph_table& mGlyphs;
  const int mIdleWaitMs;  // -1: until input comes
  tty_mode mTty;
  ansi_screen mScreen;
  text_picture mPicture;  // the last composed frame
  screen_size mSize;
  bool mTooSmall = false;
  std::uint64_t mPresentedRevision = ~std::uint64_t{0};
  std::chrono::steady_clock::time_point mLastPresent;
  std::string mPendingBytes;  // the start of a sequence not complete yet
  std::deque<input_event> mEvents;
  int mMouseX = -1, mMouseY = -1;
};

}  // namespace terminal_core
