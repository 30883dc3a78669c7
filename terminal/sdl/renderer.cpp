#include "terminal/sdl/renderer.hpp"

#include <cstdlib>

#include <SDL_ttf.h>

#include "terminal/markup.hpp"

namespace terminal_core {

namespace {

constexpr long long FAR_AWAY = 1 << 24;

void tint(SDL_Texture* texture, std::uint32_t argb) {
  SDL_SetTextureColorMod(texture, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
  SDL_SetTextureAlphaMod(texture, argb >> 24);
}

// Where a tile of the given size goes for a cell whose top-left pixel is (x, y).
SDL_Point aligned(tile_align align, int x, int y, int width, int height,
                  const grid_geometry& grid) {
  const int spare_x = grid.cell_width - width, spare_y = grid.cell_height - height;
  switch (align) {
    case tile_align::top_left: return {x, y};
    case tile_align::top_right: return {x + spare_x, y};
    case tile_align::bottom_left: return {x, y + spare_y};
    case tile_align::bottom_right: return {x + spare_x, y + spare_y};
    case tile_align::center: break;
  }
  return {x + spare_x / 2, y + spare_y / 2};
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
    const SDL_Point at = aligned(sets[i].setting.align, pixel_x, pixel_y, source.w, source.h, grid);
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
  for (int layer = 0; layer < frame_model::LAYER_COUNT; ++layer) {
    for (const drawn_item& item : frame.layer(layer)) {
      const long long pixel_x = static_cast<long long>(item.x) * grid.cell_width + item.dx;
      const long long pixel_y = static_cast<long long>(item.y) * grid.cell_height + item.dy;
      // Far outside the picture nothing shows, and pixel sums there could overflow.
      if (std::llabs(pixel_x) > FAR_AWAY || std::llabs(pixel_y) > FAR_AWAY) continue;
      if (item.what == drawn_item::kind::put) {
        draw_code(item.code, static_cast<int>(pixel_x), static_cast<int>(pixel_y), item.color,
                  grid);
        continue;
      }
      int text_x = static_cast<int>(pixel_x);
      for (const text_run& run : parse_markup(frame.text(layer, item), item.color)) {
        for (char32_t code_point : run.code_points) {
          if (text_x >= grid.pixel_width()) break;  // the rest of the line is off the picture
          draw_code(static_cast<int>(code_point), text_x, static_cast<int>(pixel_y), run.color,
                    grid);
          text_x += grid.cell_width;
        }
      }
    }
  }
}

}  // namespace terminal_core
