// terminal/sdl/renderer.hpp — turns a frame model into pixels through an SDL_Renderer.
//
// Contract: draw() clears the target to opaque black and draws the layers in ascending order,
// each layer's items in drawing order, tinted by their colour (alpha included). Codes covered by
// a tileset draw that tile, aligned to the cell as the tileset says and shifted by the item's
// pixel offset; other codes draw the font's glyph centred in the cell. A print draws one code
// point per cell rightwards from its cell, colours from its markup. Nothing is presented.
// The renderer and the assets must outlive the frame_renderer; it rebuilds its textures when
// the assets' version changes.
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

 private:
  struct texture_deleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };
  using texture_ptr = std::unique_ptr<SDL_Texture, texture_deleter>;
  struct glyph {
    texture_ptr texture;  // nullptr for a code point the font cannot draw
    int width = 0, height = 0;
  };

  void rebuild_if_stale();
  void draw_code(int code, int pixel_x, int pixel_y, std::uint32_t argb, const grid_geometry& grid);
  const glyph& glyph_of(char32_t code_point);

  SDL_Renderer* mRenderer;
  const tile_assets& mAssets;
  int mAssetsVersion = -1;
  std::vector<texture_ptr> mTilesetTextures;  // parallel to mAssets.tilesets()
  std::unordered_map<char32_t, glyph> mGlyphs;
};

}  // namespace terminal_core
