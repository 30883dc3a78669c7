#include "terminal/sdl/renderer.hpp"

#include <SDL_ttf.h>

#include "terminal/drawn_codes.hpp"

namespace terminal_core {

namespace {

void tint(SDL_Texture* texture, std::uint32_t argb) {
  SDL_SetTextureColorMod(texture, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
  SDL_SetTextureAlphaMod(texture, argb >> 24);
}

}  // namespace

frame_renderer::frame_renderer(SDL_Renderer* renderer, const tile_assets& assets)
    : mRenderer(renderer), mAssets(assets) {}

void frame_renderer::rebuild_if_stale() {
  if (mAssetsVersion == mAssets.version()) return;
  mAssetsVersion = mAssets.version();
  mGlyphs.clear();
  mTilesetTextures.clear();
  for (const tileset& set : mAssets.tilesets()) {
    texture_ptr texture(SDL_CreateTextureFromSurface(mRenderer, set.image.get()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    mTilesetTextures.push_back(std::move(texture));
  }
}

const frame_renderer::glyph& frame_renderer::glyph_of(char32_t code_point) {
  auto found = mGlyphs.find(code_point);
  if (found != mGlyphs.end()) return found->second;
  glyph made;
  if (TTF_Font* font = mAssets.font()) {
    surface_ptr surface(TTF_RenderGlyph32_Blended(font, code_point, SDL_Color{255, 255, 255, 255}));
    if (surface) {
      made.texture.reset(SDL_CreateTextureFromSurface(mRenderer, surface.get()));
      made.width = surface->w;
      made.height = surface->h;
      if (made.texture) SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    }
  }
  return mGlyphs.emplace(code_point, std::move(made)).first->second;
}

void frame_renderer::draw_code(int code, int pixel_x, int pixel_y, std::uint32_t argb,
                               const grid_geometry& grid) {
  const auto& sets = mAssets.tilesets();
  for (std::size_t i = 0; i < sets.size(); ++i) {
    if (!sets[i].covers(code)) continue;
    SDL_Texture* texture = mTilesetTextures[i].get();
    if (texture == nullptr) return;
    const SDL_Rect source = sets[i].source_of(code);
    const pixel_point at =
        tile_origin(sets[i].setting.align, pixel_x, pixel_y, source.w, source.h, grid);
    const SDL_Rect target{at.x, at.y, source.w, source.h};
    tint(texture, argb);
    SDL_RenderCopy(mRenderer, texture, &source, &target);
    return;
  }
  if (code <= ' ' || code > 0x10FFFF) return;  // controls and spaces show nothing
  const glyph& shape = glyph_of(static_cast<char32_t>(code));
  if (!shape.texture) return;
  const SDL_Rect target{pixel_x + (grid.cell_width - shape.width) / 2,
                        pixel_y + (grid.cell_height - shape.height) / 2, shape.width, shape.height};
  tint(shape.texture.get(), argb);
  SDL_RenderCopy(mRenderer, shape.texture.get(), nullptr, &target);
}

void frame_renderer::draw(const frame_model& frame, const grid_geometry& grid) {
  rebuild_if_stale();
  SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
  SDL_RenderClear(mRenderer);
  visit_drawn_codes(frame, grid, [&](int code, int x, int y, std::uint32_t argb) {
    draw_code(code, x, y, argb, grid);
  });
}

}  // namespace terminal_core
