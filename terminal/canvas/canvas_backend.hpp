// terminal/canvas/canvas_backend.hpp — frames on the page's canvas, input from the page.
//
// Contract: the window backend's behaviour in a browser tab. The picture has the grid's pixel
// size and the page scales it to the tab (terminal/canvas/canvas_glue.js). present() draws a
// frame whose items, assets or geometry changed since the last one shown and then waits until
// the browser has shown it or an event comes; a refresh with nothing drawn since the last is a
// program waiting for input, and waits for the next event instead, at most a tenth of a second.
// Keys (repeats included) give the codes of terminal/key_codes.hpp, the keypad its own; mouse
// buttons left 1, right 2, middle 7; each turn of the wheel one wheel event; leaving the page
// the close event; mouse movement an event only when the mouse enters another cell. While the
// backend lives, window.quota.frameText() gives the frame on screen as frame_to_text writes it.
// finish() tells the page that the program has closed its terminal.
#pragma once

#include <cstdint>
#include <string>

#include "terminal/backend.hpp"
#include "terminal/canvas/canvas_assets.hpp"
#include "terminal/grid_geometry.hpp"

namespace terminal_core {

class canvas_backend : public backend {
 public:
  canvas_backend(const grid_geometry& grid, const canvas_assets& assets);
  ~canvas_backend() override;
  canvas_backend(const canvas_backend&) = delete;
  canvas_backend& operator=(const canvas_backend&) = delete;

  void configure(const std::optional<std::string>& title) override;
  void present(const frame_model& frame, int frame_number) override;
  std::optional<input_event> poll() override;
  input_event wait() override;
  void finish() override;

 private:
  void draw_shown() const;
  void draw_code(int code, int x, int y, std::uint32_t argb) const;
  static const char* frame_text(const void* backend);

  const grid_geometry& mGrid;
  const canvas_assets& mAssets;
  frame_model mShown;
  int mShownNumber = 0;
  int mShownAssetsVersion = -1;
  std::uint64_t mPresentedRevision = ~std::uint64_t{0};  // of the frame last refreshed
  bool mGeometryChanged = true;
  std::string mText;  // the last text handed to the page
};

}  // namespace terminal_core
