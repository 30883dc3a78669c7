#include "terminal/sdl/window_backend.hpp"

#include <algorithm>
#include <stdexcept>

#include "terminal/key_codes.hpp"
#include "terminal/sdl/renderer_choice.hpp"
#include "terminal/sdl/sdl_keys.hpp"

namespace terminal_core {

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;
// The longest a refresh of an untouched frame waits for input; any event ends it at once.
constexpr int IDLE_WAIT_MS = 100;

// Cells of the grid for a point of the picture; a point on the border maps to the nearest cell.
int cell_of(int pixel, int cell_size, int cells) {
  const int cell = pixel < 0 ? -1 : pixel / cell_size;
  return std::clamp(cell, 0, cells - 1);
}

// Integer scales keep the picture crisp while the window holds it whole; a smaller window
// shrinks it to fit instead of cutting it off. Either way the aspect is kept (bars fill the
// rest), and the logical size makes mouse positions picture coordinates.
void fit_picture(SDL_Renderer* renderer, const grid_geometry& grid) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const bool holds_it = width >= grid.pixel_width() && height >= grid.pixel_height();
  SDL_RenderSetIntegerScale(renderer, holds_it ? SDL_TRUE : SDL_FALSE);
  SDL_RenderSetLogicalSize(renderer, grid.pixel_width(), grid.pixel_height());
}

// The smallest window: half the picture each way, where text is still readable.
void limit_window(SDL_Window* window, const grid_geometry& grid) {
  SDL_SetWindowMinimumSize(window, std::max(1, grid.pixel_width() / 2),
                           std::max(1, grid.pixel_height() / 2));
}

// Whether the picture is scaled by a whole factor: then each picture pixel covers whole window
// pixels and a part of the picture drawn alone is what drawing all of it gives there.
bool whole_scale(SDL_Renderer* renderer) {
  float x = 0, y = 0;
  SDL_RenderGetScale(renderer, &x, &y);
  return x >= 1 && y >= 1 && x == static_cast<float>(static_cast<int>(x)) &&
         y == static_cast<float>(static_cast<int>(y));
}

// A rectangle of the picture in window pixels, a pixel wider each way against rounding, kept
// inside the window.
SDL_Rect in_window(SDL_Renderer* renderer, const SDL_Rect& area) {
  float scale_x = 1, scale_y = 1;
  SDL_RenderGetScale(renderer, &scale_x, &scale_y);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer, &viewport);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const int left = std::max(0, static_cast<int>((viewport.x + area.x) * scale_x) - 1);
  const int top = std::max(0, static_cast<int>((viewport.y + area.y) * scale_y) - 1);
  const int right = std::min(width, static_cast<int>((viewport.x + area.x + area.w) * scale_x) + 1);
  const int bottom =
      std::min(height, static_cast<int>((viewport.y + area.y + area.h) * scale_y) + 1);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

window_backend::window_backend(const grid_geometry& grid, const tile_assets& assets)
    : mGrid(grid), mAssets(assets) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  mWindow = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, grid.pixel_width(),
                             grid.pixel_height(),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (mWindow == nullptr)
    throw std::runtime_error(std::string("terminal: cannot open the window: ") + SDL_GetError());
  try {
    mRenderer = make_renderer(mWindow, requested_renderer(SDL_getenv("TERMINAL_RENDERER")));
  } catch (...) {
    SDL_DestroyWindow(mWindow);
    throw;
  }
  limit_window(mWindow, grid);
  fit_picture(mRenderer, grid);
  mPainter = std::make_unique<frame_renderer>(mRenderer, assets);
  if (software_renderer(mRenderer))
    if (const SDL_Surface* surface = SDL_GetWindowSurface(mWindow))
      mUpdates = std::make_unique<picture_updates>(mRenderer, *mPainter, surface->format->format);
  mLastPresent = SDL_GetPerformanceCounter();
}

window_backend::~window_backend() {
  mUpdates.reset();  // textures before their renderer
  mPainter.reset();
  SDL_DestroyRenderer(mRenderer);
  SDL_DestroyWindow(mWindow);
}

void window_backend::configure(const std::optional<std::string>& title) {
  if (title) SDL_SetWindowTitle(mWindow, title->c_str());
  limit_window(mWindow, mGrid);
  if ((SDL_GetWindowFlags(mWindow) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) == 0) {
    SDL_SetWindowSize(mWindow, mGrid.pixel_width() * mGrid.window_scale,
                      mGrid.pixel_height() * mGrid.window_scale);
    // The window was centred for its first size; centre it again for the configured one.
    SDL_SetWindowPosition(mWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  fit_picture(mRenderer, mGrid);
  mGeometryChanged = true;
}

void window_backend::present(const frame_model& frame, int) {
  SDL_ShowWindow(mWindow);  // hidden until now, so that a failed start-up never shows it
  const bool same_setup = !mGeometryChanged && mShownAssetsVersion == mAssets.version();
  if (same_setup && frame.revision() == mPresentedRevision) {
    // Nothing was drawn since the last refresh: the program waits for input, and the shown
    // frame stays right until some comes (an uncovered window is redrawn when polled).
    SDL_WaitEventTimeout(nullptr, IDLE_WAIT_MS);
    mLastPresent = SDL_GetPerformanceCounter();
    return;
  }
  mPresentedRevision = frame.revision();
  if (!same_setup || !frame.same_items(mShown)) {
    mShown = frame;
    mShownAssetsVersion = mAssets.version();
    mGeometryChanged = false;
    if (same_setup && mUpdates && mUpdates->ready() && whole_scale(mRenderer)) {
      show_changes();
    } else {
      show_last_frame();
    }
  }
  pace();
}

void window_backend::show_last_frame() {
  // The software renderer's window surface keeps its pixels, so the next frame can be drawn
  // over this one where it differs.
  if (mUpdates) {
    mUpdates->draw_whole(mShown, mGrid);
  } else {
    mPainter->draw(mShown, mGrid);
  }
  SDL_RenderPresent(mRenderer);
}

void window_backend::show_changes() {
  const std::vector<SDL_Rect> areas = mUpdates->update(mShown, mGrid);
  if (areas.empty()) return;
  std::vector<SDL_Rect> shown;
  for (const SDL_Rect& area : areas) shown.push_back(in_window(mRenderer, area));
  SDL_RenderFlush(mRenderer);
  SDL_UpdateWindowSurfaceRects(mWindow, shown.data(), static_cast<int>(shown.size()));
}

void window_backend::pace() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double elapsed = (SDL_GetPerformanceCounter() - mLastPresent) / frequency;
  if (elapsed < FRAME_SECONDS) SDL_Delay(static_cast<Uint32>((FRAME_SECONDS - elapsed) * 1000.0));
  mLastPresent = SDL_GetPerformanceCounter();
}

std::optional<input_event> window_backend::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return input_event{terminal_keys::CLOSE};
    case SDL_KEYDOWN:
      if (int code =
              key_code_of(event.key.keysym.scancode, (event.key.keysym.mod & KMOD_SHIFT) != 0))
        return input_event{code};
      return std::nullopt;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) return input_event{1};
      if (event.button.button == SDL_BUTTON_RIGHT) return input_event{2};
      if (event.button.button == SDL_BUTTON_MIDDLE) return input_event{7};
      return std::nullopt;
    case SDL_MOUSEWHEEL: {
      // One event per turn of the wheel, however many notches it reports.
      const bool flipped = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED;
      const int y = flipped ? -event.wheel.y : event.wheel.y;
      if (y > 0) return input_event{terminal_keys::WHEEL_UP_CODE};
      if (y < 0) return input_event{terminal_keys::WHEEL_DOWN_CODE};
      return std::nullopt;
    }
    case SDL_MOUSEMOTION: {
      // The renderer's logical size makes these picture coordinates, whatever the scale.
      const int x = cell_of(event.motion.x, mGrid.cell_width, mGrid.columns);
      const int y = cell_of(event.motion.y, mGrid.cell_height, mGrid.rows);
      if (x == mMouseX && y == mMouseY) return std::nullopt;
      mMouseX = x;
      mMouseY = y;
      return input_event{terminal_keys::MOUSE_MOVE_CODE, x, y};
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fit_picture(mRenderer, mGrid);
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        show_last_frame();
      return std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<input_event> window_backend::poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (auto translated = translate(event)) return translated;
  return std::nullopt;
}

input_event window_backend::wait() {
  SDL_Event event;
  while (true) {
    if (SDL_WaitEvent(&event) == 0) return {terminal_keys::CLOSE};  // the event queue broke
    if (auto translated = translate(event)) return *translated;
  }
}

}  // namespace terminal_core
