// terminal/sdl/window_backend.hpp — frames in an SDL window, input from its keyboard and mouse.
//
// Contract: the constructor opens the window or throws std::runtime_error with SDL's reason;
// the window stays hidden until the first present(), so settings that fail before it (a missing
// tileset or font) stop the program without a window ever showing.
// The picture has the grid's pixel size and is scaled by a whole factor to fit the window
// (nearest-neighbour, centred, black borders), so a maximised or high-DPI window stays crisp;
// a window smaller than the picture shrinks it whole instead, aspect kept. The window cannot
// be made smaller than half the picture each way.
// The renderer is the one terminal/sdl/renderer_choice.hpp picks (TERMINAL_RENDERER).
// present() renders, shows and paces to the display (vsync, and a sleep to about 60 frames a
// second when presenting returned sooner). Key presses (repeats included) give the codes of
// terminal/sdl/key_codes.hpp, unnamed keys nothing; mouse buttons left 1, right 2, middle 7;
// closing the window 3; mouse movement an event only when the mouse enters another cell.
// A frame with the same items, assets and geometry as the one shown is not drawn again, so a
// game that redraws an unchanged screen every frame costs little more than the pacing sleep;
// with the software renderer a frame that changes is drawn and shown only where its cells
// differ from the picture shown (SDL_UpdateWindowSurfaceRects), whole after any other change,
// and bottom layers that slide are copied from a picture of them drawn once (picture_updates).
// A refresh with nothing drawn since the last one is a program waiting for input: instead of
// the pacing it waits for the next event (left queued), at most a tenth of a second.
// A window that is uncovered or resized while the game waits shows the last frame again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "terminal/backend.hpp"
#include "terminal/sdl/picture_updates.hpp"
#include "terminal/sdl/renderer.hpp"

namespace terminal_core {

class window_backend : public backend {
 public:
  window_backend(const grid_geometry& grid, const tile_assets& assets);
  ~window_backend() override;

  void configure(const std::optional<std::string>& title) override;
  void present(const frame_model& frame, int frame_number) override;
  std::optional<input_event> poll() override;
  input_event wait() override;
  void finish() override {}

 private:
  std::optional<input_event> translate(const SDL_Event& event);
  void show_last_frame();
  // Draws and shows only the cells of mShown that differ from the picture shown before.
  void show_changes();
  void pace();

  const grid_geometry& mGrid;
  const tile_assets& mAssets;
  SDL_Window* mWindow = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  std::unique_ptr<frame_renderer> mPainter;
  frame_model mShown;
  // With the software renderer, which draws into the window's surface that keeps its pixels.
  std::unique_ptr<picture_updates> mUpdates;
  int mShownAssetsVersion = -1;
  std::uint64_t mPresentedRevision = ~std::uint64_t{0};  // of the frame last refreshed
  bool mGeometryChanged = true;
  int mMouseX = -1, mMouseY = -1;
  std::uint64_t mLastPresent = 0;
};

}  // namespace terminal_core
