// Drawing only the cells that changed gives the picture that drawing everything gives: frames
// that change a little at a time, and frames whose map layers slide under actors and text, are
// drawn both ways through SDL's software renderer onto surfaces, and the two pictures are
// compared pixel by pixel after every frame; the rectangles to redraw cover exactly the runs of
// rows with changed cells; and the layers found to slide are those whose items all moved alike.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "terminal/sdl/changed_areas.hpp"
#include "terminal/sdl/layer_shift.hpp"
#include "terminal/sdl/picture_updates.hpp"
#include "terminal/sdl/renderer.hpp"
#include "terminal/sdl/sdl_runtime.hpp"
#include "terminal/sdl/tile_assets.hpp"

namespace {

using terminal_core::frame_model;
using terminal_core::grid_geometry;
using terminal_core::surface_ptr;

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(ChangedAreas, OneRectangleForEachRunOfRowsWithChangedCells) {
  const grid_geometry grid{5, 4, 8, 16};
  const std::vector<std::uint64_t> before(20, 1);
  const struct {
    std::vector<int> changed;  // cells, row by row
    std::vector<SDL_Rect> areas;
  } cases[] = {
      {{}, {}},
      {{7}, {{16, 16, 8, 16}}},
      {{0, 19}, {{0, 0, 8, 16}, {32, 48, 8, 16}}},
      {{6, 13}, {{8, 16, 24, 32}}},  // rows 1 and 2, columns 1 to 3
      {{4, 5, 15}, {{0, 0, 40, 32}, {0, 48, 8, 16}}},
  };
  for (const auto& c : cases) {
    std::vector<std::uint64_t> after = before;
    for (int cell : c.changed) after[static_cast<std::size_t>(cell)] = 2;
    const std::vector<SDL_Rect> areas = terminal_core::changed_areas(before, after, grid);
    ASSERT_EQ(areas.size(), c.areas.size()) << c.changed.size();
    for (std::size_t i = 0; i < areas.size(); ++i)
      EXPECT_TRUE(areas[i] == c.areas[i])
          << i << ": " << areas[i].x << " " << areas[i].y << " " << areas[i].w << " " << areas[i].h;
  }
}

class IncrementalDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    mFolder =
        std::filesystem::temp_directory_path() /
        ("quota-incremental-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(mFolder);
    // Cell-sized tiles with a translucent one, and larger centred tiles that reach into the
    // cells around theirs.
    ASSERT_EQ(mAssets.load_tileset(
                  {0x100, tiles(8, 8, "small.png"), 8, 8, terminal_core::tile_align::top_left}),
              "");
    ASSERT_EQ(mAssets.load_tileset(
                  {0x200, tiles(12, 20, "large.png"), 12, 20, terminal_core::tile_align::center}),
              "");
    ASSERT_EQ(mAssets.load_font({"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 13}), "");
  }
  void TearDown() override { std::filesystem::remove_all(mFolder); }

  // Four tiles of the size side by side: red, green with a blue corner, half-transparent white,
  // and a ring that is transparent inside.
  std::string tiles(int width, int height, const std::string& name) {
    surface_ptr image(
        SDL_CreateRGBSurfaceWithFormat(0, 4 * width, height, 32, SDL_PIXELFORMAT_RGBA32));
    const auto fill = [&](SDL_Rect area, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
      SDL_FillRect(image.get(), &area, SDL_MapRGBA(image->format, r, g, b, a));
    };
    fill({0, 0, width, height}, 255, 0, 0, 255);
    fill({width, 0, width, height}, 0, 255, 0, 255);
    fill({width, 0, 2, 2}, 0, 0, 255, 255);
    fill({2 * width, 0, width, height}, 255, 255, 255, 128);
    fill({3 * width, 0, width, height}, 255, 200, 0, 255);
    fill({3 * width + 2, 2, width - 4, height - 4}, 0, 0, 0, 0);
    const std::string file = (mFolder / name).string();
    EXPECT_EQ(IMG_SavePNG(image.get(), file.c_str()), 0) << SDL_GetError();
    return file;
  }

  terminal_core::sdl_runtime mRuntime{false};
  std::filesystem::path mFolder;
  terminal_core::tile_assets mAssets;
};

// A picture that a renderer draws into, with its frame_renderer and the updates drawn with it:
// `scale` times the grid's pixel size, the grid's picture scaled up as the window scales it.
struct canvas {
  canvas(const grid_geometry& grid, const terminal_core::tile_assets& assets,
         std::uint32_t format = SDL_PIXELFORMAT_RGBA32, int scale = 1)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, grid.pixel_width() * scale,
                                               grid.pixel_height() * scale, 32, format)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())),
        painter(std::make_unique<terminal_core::frame_renderer>(renderer, assets)),
        updates(std::make_unique<terminal_core::picture_updates>(renderer, *painter, format)) {
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    SDL_RenderSetLogicalSize(renderer, grid.pixel_width(), grid.pixel_height());
  }
  ~canvas() {
    updates.reset();
    painter.reset();
    SDL_DestroyRenderer(renderer);
  }
  canvas(const canvas&) = delete;
  canvas& operator=(const canvas&) = delete;

  surface_ptr surface;
  SDL_Renderer* renderer;
  std::unique_ptr<terminal_core::frame_renderer> painter;
  std::unique_ptr<terminal_core::picture_updates> updates;
};

// The first differing pixel as "x,y", or "".
std::string first_difference(const SDL_Surface* a, const SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      const auto* p = static_cast<const std::uint32_t*>(a->pixels) + y * a->pitch / 4 + x;
      const auto* q = static_cast<const std::uint32_t*>(b->pixels) + y * b->pitch / 4 + x;
      if (*p != *q) return std::to_string(x) + "," + std::to_string(y);
    }
  return "";
}

// The frame of one step: a map layer of tiles that slides by whole and part cells, a layer of
// actors that come, go and move about with offsets, and a line of text that changes now and then.
void draw_step(frame_model& frame, int step, std::mt19937& random) {
  frame.clear();
  frame.set_composition(true);
  const int slide = step / 2 % 5 * 3 - 6;  // pixels, either way, every other step
  frame.set_layer(20);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) {
      frame.set_color(0xFF000000u | static_cast<std::uint32_t>((x * 37 + y * 11) % 256) << 8 |
                      0xA0);
      frame.put(x, y, slide, step / 2 % 3 - 1, 0x100 + (x + y + step / 4) % 4);
    }
  frame.set_layer(40);
  // Actors stand in a row; one of them (it changes each step) stands elsewhere with an offset,
  // now and then off the picture's edge.
  std::uniform_int_distribution<int> column(-1, 16), row(-1, 12), offset(-9, 9);
  const int actors = 3 + step % 4;
  for (int i = 0; i < actors; ++i) {
    frame.set_color(i % 2 == 0 ? 0xFFFFFFFFu : 0x80FF8080u);
    const int code = (i % 3 == 0 ? 0x200 : 0x100) + i % 4;
    if (i == step % actors) {
      frame.put(column(random), row(random), offset(random), offset(random), code);
    } else {
      frame.put(2 + 3 * i, 9, 0, 0, code);
    }
  }
  frame.set_layer(50);
  frame.set_color(0xFFFFFFFF);
  frame.print(0, 11, step % 3 == 0 ? "[color=red]HP[/color] 10" : "HP  9 ok");
  frame.print(12, 0, step % 2 == 0 ? "x" : "y");
}

TEST_F(IncrementalDrawing, ChangedCellsAloneGiveTheWholePicture) {
  const grid_geometry grid{16, 12, 8, 8};
  canvas whole(grid, mAssets);
  canvas changed(grid, mAssets);
  std::mt19937 random(5);
  frame_model frame;
  draw_step(frame, 0, random);
  changed.updates->draw_whole(frame, grid);
  int redrawn = 0;
  for (int step = 1; step < 40; ++step) {
    draw_step(frame, step, random);
    whole.painter->draw(frame, grid);
    for (const SDL_Rect& area : changed.updates->update(frame, grid)) redrawn += area.w * area.h;
    SDL_RenderFlush(whole.renderer);
    SDL_RenderFlush(changed.renderer);
    ASSERT_EQ(first_difference(whole.surface.get(), changed.surface.get()), "") << "step " << step;
  }
  // The steps that move only the actors and the text redraw far less than the picture.
  EXPECT_GT(redrawn, 0);
  EXPECT_LT(redrawn, 39 * grid.pixel_width() * grid.pixel_height() * 3 / 4);
}

TEST(LayerShift, CountsTheBottomLayersWhoseItemsAllMovedAlike) {
  const grid_geometry grid{10, 10, 8, 16};
  // Each case draws layers 1 and 3 of the frame before and after; `moved` draws the after one.
  struct layer_puts {
    int x, dx, dy;
    std::uint32_t color;
  };
  const auto draw = [](frame_model& frame, int layer, std::vector<layer_puts> puts) {
    frame.set_layer(layer);
    for (const layer_puts& p : puts) {
      frame.set_color(p.color);
      frame.put(p.x, 2, p.dx, p.dy, 0x100);
    }
  };
  const std::vector<layer_puts> terrain{{0, 0, 0, ~0u}, {1, 0, 0, 0x40FFFFFF}};
  const std::vector<layer_puts> items{{1, 0, 0, ~0u}};
  const struct {
    const char* what;
    std::vector<layer_puts> terrain, items;
    bool print;  // a print on layer 3 after
    int layers, filled, dx, dy;
  } cases[] = {
      {"both moved alike",
       {{0, 5, -3, ~0u}, {1, 5, -3, 0x40FFFFFF}},
       {{1, 5, -3, ~0u}},
       false,
       256,
       4,
       5,
       -3},
      {"a cell and offsets that make the same shift",
       {{1, -3, 0, ~0u}, {2, -3, 0, 0x40FFFFFF}},
       {{0, 13, 0, ~0u}},
       false,
       256,
       4,
       5,
       0},
      {"items moved otherwise",
       {{0, 5, 0, ~0u}, {1, 5, 0, 0x40FFFFFF}},
       {{1, 4, 0, ~0u}},
       false,
       3,
       2,
       5,
       0},
      {"one terrain put moved otherwise",
       {{0, 5, 0, ~0u}, {1, 6, 0, 0x40FFFFFF}},
       items,
       false,
       1,
       0,
       0,
       0},
      {"a colour changed", {{0, 5, 0, ~0u}, {1, 5, 0, ~0u}}, items, false, 1, 0, 0, 0},
      {"an item more", terrain, {{1, 0, 0, ~0u}, {2, 0, 0, ~0u}}, false, 3, 2, 0, 0},
      {"a print", terrain, {}, true, 3, 2, 0, 0},
      {"nothing moved", terrain, items, false, 256, 4, 0, 0},
  };
  for (const auto& c : cases) {
    frame_model before, after;
    draw(before, 1, terrain);
    draw(before, 3, items);
    draw(after, 1, c.terrain);
    draw(after, 3, c.items);
    if (c.print) after.print(0, 0, "x");
    const terminal_core::layer_shift found = terminal_core::shifted_layers(before, after, grid);
    EXPECT_EQ(found.layers, c.layers) << c.what;
    EXPECT_EQ(found.filled, c.filled) << c.what;
    EXPECT_EQ(found.dx, c.dx) << c.what;
    EXPECT_EQ(found.dy, c.dy) << c.what;
  }
}

// The frames of a walk: each leg starts with a step that shows other terrain, then its slide
// fades frame by frame towards rest, one way or the other, by whole and part cells. The map
// (terrain over a ring of cells round the picture, some of them remembered and dim, tiles that
// reach into the cells round theirs, and items) slides as one; the walker stays in the middle,
// another actor moves with the map and slides on its own, and the text changes. Now and then a
// frame changes a tile or adds an item in the middle of a slide.
void draw_walk(frame_model& frame, int leg, int at) {
  static constexpr int DIRECTIONS[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}};
  const int* direction = DIRECTIONS[leg % 6];
  const int sx = direction[0] * (17 >> at), sy = direction[1] * (21 >> at);
  frame.clear();
  frame.set_composition(true);
  frame.set_layer(20);
  for (int y = -1; y < 13; ++y)
    for (int x = -1; x < 17; ++x) {
      const bool remembered = (x * 7 + y * 3 + leg) % 5 == 0;
      const bool changed = at == 4 && leg % 3 == 0 && x == 5 && y == 5;
      frame.set_color((remembered ? 0x40000000u : 0xFF000000u) |
                      static_cast<std::uint32_t>((x * 37 + y * 11 + leg * 5) % 256) << 8 |
                      (changed ? 0x10 : 0xA0));
      frame.put(0, 0, x * 8 + sx, y * 8 + sy, (x + y + leg) % 7 == 0 ? 0x200 : 0x100 + (x + y) % 4);
    }
  frame.set_layer(30);
  frame.set_color(0xC0FFFFFF);
  for (int i = 0; i < 3 + (at == 3 && leg % 2 == 1); ++i)
    frame.put(0, 0, (3 + 4 * i) * 8 + sx, (2 + i + leg % 4) * 8 + sy, 0x101 + i % 3);
  frame.set_layer(40);
  frame.set_color(0xFFFFFFFF);
  frame.put(8, 6, 0, 0, 0x200);
  frame.set_color(0x80FF8080u);
  frame.put(0, 0, (4 + leg % 3) * 8 + sx - (13 >> at), 3 * 8 + sy + (9 >> at), 0x103);
  frame.set_layer(50);
  frame.set_color(0xFFFFFFFF);
  frame.print(0, 11, at % 2 == 0 ? "[color=red]HP[/color] 10" : "HP  9 ok");
}

TEST_F(IncrementalDrawing, SlidingLayersCopiedFromTheirCacheGiveTheWholePicture) {
  const grid_geometry grid{16, 12, 8, 8};
  constexpr int LEGS = 12, FRAMES = 7;  // the slide is at rest by a leg's last frame
  for (const std::uint32_t format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32})
    for (const int scale : {1, 2, 3}) {
      const std::string what =
          std::string(SDL_GetPixelFormatName(format)) + " scale " + std::to_string(scale);
      canvas whole(grid, mAssets, format, scale);
      canvas changed(grid, mAssets, format, scale);
      frame_model frame;
      draw_walk(frame, 0, 0);
      changed.updates->draw_whole(frame, grid);
      int copied = 0;
      for (int leg = 0; leg < LEGS; ++leg)
        for (int at = 0; at < FRAMES; ++at) {
          draw_walk(frame, leg, at);
          whole.painter->draw(frame, grid);
          changed.updates->update(frame, grid);
          SDL_RenderFlush(whole.renderer);
          SDL_RenderFlush(changed.renderer);
          ASSERT_EQ(first_difference(whole.surface.get(), changed.surface.get()), "")
              << what << ", leg " << leg << ", frame " << at;
          // The step and a frame that changes a tile draw the map item by item; the slide's
          // first frames copy terrain and items, the layers below the actors, and a frame with
          // an item more copies the terrain alone.
          const int cached = changed.updates->cached_layers();
          const std::string where =
              what + ", leg " + std::to_string(leg) + ", frame " + std::to_string(at);
          if (at == 0 || (at == 4 && leg % 3 == 0)) {
            EXPECT_EQ(cached, 0) << where;
          } else if (at == 1 || at == 2) {
            EXPECT_EQ(cached, 31) << where;
          } else if (at == 3 && leg % 2 == 1) {
            EXPECT_EQ(cached, 21) << where;
          }
          copied += cached > 0;
        }
      EXPECT_GT(copied, LEGS * 2) << what;
    }
}

}  // namespace
