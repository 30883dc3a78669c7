// terminal/sdl/renderer.hpp — turns a frame model into pixels through an SDL_Renderer.
//
// Contract: draw() clears the target to opaque black and draws the layers in ascending order,
// each layer's items in drawing order, tinted by their colour (alpha included). Codes covered by
// a tileset draw that tile, aligned to the cell as the tileset says and shifted by the item's
// pixel offset; other codes draw the font's glyph centred in the cell. A print draws one code
// point per cell rightwards from its cell, colours from its markup. Nothing is presented.
// draw_layers() draws the codes of the layers from `first` up to `end` (excluded) alone, moved
// by (dx, dy) pixels, over what the target holds; given an area it draws only the codes whose
// box reaches it (clipping is the caller's). layers_box() is the rectangle that those codes
// cover, empty (w == 0) when they draw nothing. cell_digests() gives, per cell of the grid row by
// row, a digest of every code drawn whose box reaches the cell, with its place and colour, in
// drawing order: where two frames' digests of a cell agree, so do their pictures in that cell (the
// assets unchanged). The renderer and the assets must outlive the frame_renderer; it rebuilds its
// textures when the assets' version changes.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "terminal/frame_model.hpp"
#include "terminal/grid_geometry.hpp"
#include "terminal/sdl/tile_assets.hpp"

namespace terminal_core {

class frame_renderer {
 public:
  frame_renderer(SDL_Renderer* renderer, const tile_assets& assets);

  void draw(const frame_model& frame, const grid_geometry& grid);
  void draw_layers(const frame_model& frame, const grid_geometry& grid, int first, int end, int dx,
                   int dy, const SDL_Rect* area);
  SDL_Rect layers_box(const frame_model& frame, const grid_geometry& grid, int first, int end);
  std::vector<std::uint64_t> cell_digests(const frame_model& frame, const grid_geometry& grid);

 private:
  struct texture_deleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };
  using texture_ptr = std::unique_ptr<SDL_Texture, texture_deleter>;
  struct glyph {
    texture_ptr texture;  // nullptr for a code point the font cannot draw
    int width = 0, height = 0;
  };

  // What drawing a code does: the texture (nullptr: nothing shows), the part of it and where.
  struct placed_code {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{0, 0, 0, 0};  // w == 0: the whole texture
    SDL_Rect target{0, 0, 0, 0};
  };

  void rebuild_if_stale();
  placed_code place(int code, int pixel_x, int pixel_y, const grid_geometry& grid);
  void draw_code(const placed_code& placed, std::uint32_t argb);
  // Calls f(placed_code, argb) for every code of the layers from `first` up to `end`, in drawing
  // order.
  template <class F>
  void each_code(const frame_model& frame, const grid_geometry& grid, F&& f, int first = 0,
                 int end = frame_model::LAYER_COUNT);
  const glyph& glyph_of(char32_t code_point);

  SDL_Renderer* mRenderer;
  const tile_assets& mAssets;
  int mAssetsVersion = -1;
  std::vector<texture_ptr> mTilesetTextures;  // parallel to mAssets.tilesets()
  std::unordered_map<char32_t, glyph> mGlyphs;
};

}  // namespace terminal_core
