/*
 * Draws one frame into a surface in memory through a software renderer and saves that surface as a
 * PNG. A surface or renderer that cannot be made, or a failed save, throws with the file name and
 * SDL's error text.
 */
#include "terminal/sdl/offscreen.hpp"

#include <stdexcept>

#include <SDL_image.h>

namespace terminal_core {

namespace {

struct renderer_deleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

[[noreturn]] void fail(const std::string& file) {
  throw std::runtime_error("terminal: cannot write '" + file + "': " + SDL_GetError());
}

}  // namespace

void write_frame_png(const frame_model& frame, const grid_geometry& grid, const tile_assets& assets,
                     const std::string& file) {
  surface_ptr picture(SDL_CreateRGBSurfaceWithFormat(0, grid.pixel_width(), grid.pixel_height(), 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
  if (!picture) fail(file);
  // Declared after the surface it draws on, so it is destroyed before it.
  std::unique_ptr<SDL_Renderer, renderer_deleter> renderer(
      SDL_CreateSoftwareRenderer(picture.get()));
  if (!renderer) fail(file);
  {
    frame_renderer painter(renderer.get(), assets);  // its textures go before the renderer
    painter.draw(frame, grid);
    // Carries out the queued drawing, so the surface holds the pixels before it is saved.
    SDL_RenderFlush(renderer.get());
  }
  if (IMG_SavePNG(picture.get(), file.c_str()) != 0) fail(file);
}

}  // namespace terminal_core
