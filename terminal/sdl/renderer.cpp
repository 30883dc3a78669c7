/*
 * Walks the codes of a frame in drawing order, resolves each to a texture, a source part and a
 * target box, and hands the result to the job at hand: drawing, measuring or digesting. The jobs
 * share this walk and placement, so the boxes measured and digested are the ones drawn. Tile
 * textures and glyphs are cached, and each walk first checks whether the assets' version has made
 * them stale.
 */
#include "terminal/sdl/renderer.hpp"

#include <algorithm>
#include <cstdint>

#include <SDL_ttf.h>

#include "terminal/drawn_codes.hpp"

namespace terminal_core {

namespace {

// Alpha is the top byte, then red, green and blue: 0x80FF0000 is red at alpha 128. The settings
// stay on the texture, so draw_code sets them before each copy.
void tint(SDL_Texture* texture, std::uint32_t argb) {
  SDL_SetTextureColorMod(texture, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
  SDL_SetTextureAlphaMod(texture, argb >> 24);
}

// Rounds towards minus infinity, for pixels left of or above the picture.
int floor_div(int value, int divisor) {
  // Integer division drops towards zero: -1 / 16 gives 0 with a remainder and becomes -1, while
  // -16 / 16 is exact and stays -1. The divisor must be positive.
  const int quotient = value / divisor;
  return value % divisor != 0 && value < 0 ? quotient - 1 : quotient;
}

// Going through 32 unsigned bits keeps a negative b from spilling into a's half: pack(1, -1) is
// 0x00000001FFFFFFFF.
std::uint64_t pack(int a, int b) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
         static_cast<std::uint32_t>(b);
}

// Folds a value into a digest so that both the values and their order count.
std::uint64_t mix(std::uint64_t digest, std::uint64_t value) {
  // The digest is multiplied before the value is added, which makes order count; the added
  // constant keeps a value of 0 on a digest of 0 from giving 0 again.
  std::uint64_t z = digest * 0x9E3779B97F4A7C15ULL + value + 0x632BE59BD9B4E019ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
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
    // A texture that could not be made is stored as null all the same, since place uses one index
    // for the tilesets and their textures.
    mTilesetTextures.push_back(std::move(texture));
  }
}

// Failures are cached too, as a glyph without a texture, so a code point is tried once until the
// next rebuild. The reference survives later insertions into the map, but not the clear in
// rebuild_if_stale.
const frame_renderer::glyph& frame_renderer::glyph_of(char32_t code_point) {
  auto found = mGlyphs.find(code_point);
  if (found != mGlyphs.end()) return found->second;
  glyph made;
  if (TTF_Font* font = mAssets.font()) {
    // Rendered white because the tint multiplies: white times a colour gives that colour, so one
    // texture serves every colour.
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

// The first tileset that covers the code decides, even if its texture is null; later sets and the
// font are then not tried.
frame_renderer::placed_code frame_renderer::place(int code, int pixel_x, int pixel_y,
                                                  const grid_geometry& grid) {
  const auto& sets = mAssets.tilesets();
  for (std::size_t i = 0; i < sets.size(); ++i) {
    if (!sets[i].covers(code)) continue;
    const SDL_Rect source = sets[i].source_of(code);
    const pixel_point at =
        tile_origin(sets[i].setting.align, pixel_x, pixel_y, source.w, source.h, grid);
    return {mTilesetTextures[i].get(), source, {at.x, at.y, source.w, source.h}};
  }
  if (code <= ' ' || code > 0x10FFFF) return {};  // controls and spaces show nothing
  const glyph& shape = glyph_of(static_cast<char32_t>(code));
  if (!shape.texture) return {};
  // A glyph 9 wide in a cell 16 wide starts 3 pixels in; one 20 wide starts at -2 and overhangs
  // both sides. The zero source stands for the whole texture.
  return {shape.texture.get(),
          {0, 0, 0, 0},
          {pixel_x + (grid.cell_width - shape.width) / 2,
           pixel_y + (grid.cell_height - shape.height) / 2, shape.width, shape.height}};
}

void frame_renderer::draw_code(const placed_code& placed, std::uint32_t argb) {
  if (placed.texture == nullptr) return;
  tint(placed.texture, argb);
  SDL_RenderCopy(mRenderer, placed.texture, placed.source.w == 0 ? nullptr : &placed.source,
                 &placed.target);
}

template <class F>
void frame_renderer::each_code(const frame_model& frame, const grid_geometry& grid, F&& f,
                               int first, int end) {
  // Must come before the first place call, which indexes the tile textures; a rebuild destroys the
  // textures that earlier placements point to.
  rebuild_if_stale();
  visit_drawn_codes(
      frame, grid,
      [&](int code, int x, int y, std::uint32_t argb) { f(place(code, x, y, grid), argb); }, first,
      end);
}

void frame_renderer::draw(const frame_model& frame, const grid_geometry& grid) {
  SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
  SDL_RenderClear(mRenderer);
  each_code(frame, grid,
            [this](const placed_code& placed, std::uint32_t argb) { draw_code(placed, argb); });
}

void frame_renderer::draw_layers(const frame_model& frame, const grid_geometry& grid, int first,
                                 int end, int dx, int dy, const SDL_Rect* area) {
  each_code(
      frame, grid,
      [&](placed_code placed, std::uint32_t argb) {
        placed.target.x += dx;
        placed.target.y += dy;
        // The box is tested after the move, so the area is in the target's pixels.
        if (area == nullptr || SDL_HasIntersection(&placed.target, area)) draw_code(placed, argb);
      },
      first, end);
}

SDL_Rect frame_renderer::layers_box(const frame_model& frame, const grid_geometry& grid, int first,
                                    int end) {
  SDL_Rect box{0, 0, 0, 0};
  each_code(
      frame, grid,
      [&](const placed_code& placed, std::uint32_t) {
        if (placed.texture == nullptr || placed.target.w <= 0 || placed.target.h <= 0) return;
        // Width 0 marks a box not begun yet. Codes without a positive size were turned away above,
        // so the mark cannot come back.
        if (box.w == 0) {
          box = placed.target;
        } else {
          SDL_UnionRect(&box, &placed.target, &box);
        }
      },
      first, end);
  return box;
}

// Texture addresses go into the digests, so these compare only while the same textures are kept. A
// cell that no code reaches stays 0.
std::vector<std::uint64_t> frame_renderer::cell_digests(const frame_model& frame,
                                                        const grid_geometry& grid) {
  std::vector<std::uint64_t> digests(
      static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows), 0);
  each_code(frame, grid, [&](const placed_code& placed, std::uint32_t argb) {
    if (placed.texture == nullptr || placed.target.w <= 0 || placed.target.h <= 0) return;
    const SDL_Rect& box = placed.target;
    // With cells 16 wide, a box at x = -3 of width 20 ends at pixel 16: it spans columns -1 to 1,
    // cut to 0 and 1. A box wholly left of the grid gets a last column of -1 and is skipped below.
    const int first_x = std::max(0, floor_div(box.x, grid.cell_width));
    const int last_x = std::min(grid.columns - 1, floor_div(box.x + box.w - 1, grid.cell_width));
    const int first_y = std::max(0, floor_div(box.y, grid.cell_height));
    const int last_y = std::min(grid.rows - 1, floor_div(box.y + box.h - 1, grid.cell_height));
    if (first_x > last_x || first_y > last_y) return;
    const std::uint64_t drawn = mix(mix(mix(mix(reinterpret_cast<std::uintptr_t>(placed.texture),
                                                pack(placed.source.x, placed.source.y)),
                                            pack(placed.source.w, placed.source.h)),
                                        pack(box.x, box.y)),
                                    pack(box.w, box.h)) ^
                                argb;
    for (int y = first_y; y <= last_y; ++y)
      for (int x = first_x; x <= last_x; ++x) {
        std::uint64_t& digest = digests[static_cast<std::size_t>(y) * grid.columns + x];
        digest = mix(digest, drawn);
      }
  });
  return digests;
}

}  // namespace terminal_core
