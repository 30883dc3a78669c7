/*
 * Draws small scenes through the terminal calls with SDL's media behind the headless terminal,
 * then checks single pixels of the picture that is left behind. Each test opens a terminal with
 * the options from drawn(), applies its settings, puts tiles or prints text, refreshes and closes.
 * Only after the close does it load last.png into mPicture, which pixel() reads. Tiles are made on
 * the spot as PNG files in plain colours, so the expected values follow from cell sizes, offsets
 * and alpha alone.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>

#include "terminal/sdl/sdl_media.hpp"
#include "tests/terminal/headless_fixture.hpp"

namespace {

struct surface_deleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using surface_ptr = std::unique_ptr<SDL_Surface, surface_deleter>;

struct rgb {
  int r, g, b;
  bool operator==(const rgb& other) const { return r == other.r && g == other.g && b == other.b; }
};

// Lets a failed EXPECT_EQ print the colour as (r, g, b). It stands in the same namespace as rgb
// because that is where googletest's printer finds it.
std::ostream& operator<<(std::ostream& out, const rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class Picture : public Headless {
 protected:
  // The headless terminal with SDL's pictures.
  static terminal_options drawn() {
    terminal_options options;
    options.open_media = terminal_core::open_sdl_media;
    return options;
  }

  // A tileset of two 4x4 tiles side by side: opaque red, then opaque green with a blue corner.
  std::string make_tileset() {
    surface_ptr tiles(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32));
    // The corner lies at x = 4, the first column of the second tile, and is filled after the
    // green, which would otherwise cover it. That one pixel tells whether a tile landed exactly or
    // a pixel off.
    const SDL_Rect red{0, 0, 4, 4}, green{4, 0, 4, 4}, corner{4, 0, 1, 1};
    SDL_FillRect(tiles.get(), &red, SDL_MapRGBA(tiles->format, 255, 0, 0, 255));
    SDL_FillRect(tiles.get(), &green, SDL_MapRGBA(tiles->format, 0, 255, 0, 255));
    SDL_FillRect(tiles.get(), &corner, SDL_MapRGBA(tiles->format, 0, 0, 255, 255));
    const std::string file = path_of("tiles.png");
    EXPECT_EQ(IMG_SavePNG(tiles.get(), file.c_str()), 0) << SDL_GetError();
    return file;
  }

  void load(const std::string& png) {
    surface_ptr loaded(IMG_Load(path_of(png).c_str()));
    ASSERT_TRUE(loaded) << SDL_GetError();
    // Whatever format the PNG decodes to, RGBA32 puts the bytes in the order r, g, b, a on every
    // machine, which pixel() relies on.
    mPicture.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }

  // Rows are pitch bytes apart, which may be more than 4 * w. Nothing checks the range, so x and y
  // must lie inside the loaded picture; alpha is dropped.
  rgb pixel(int x, int y) const {
    const auto* bytes = static_cast<const Uint8*>(mPicture->pixels) + y * mPicture->pitch + x * 4;
    return {bytes[0], bytes[1], bytes[2]};
  }

  surface_ptr mPicture;
};

TEST_F(Picture, TilesAreDrawnTintedAndShiftedByTheirOffsets) {
  const std::string tiles = make_tileset();
  terminal_scope terminal(drawn());
  EXPECT_EQ(terminal_set8("window: size=4x2, cellsize=4x4, title='test'"), 1);
  EXPECT_EQ(terminal_set8(("0xE000: " + tiles + ", size=4x4, align=top-left").c_str()), 1);
  terminal_composition(1);
  terminal_layer(20);
  terminal_put(0, 0, 0xE000);
  terminal_color(0x40FFFFFF);  // remembered terrain: a quarter of the red over black
  terminal_put(1, 0, 0xE000);
  terminal_color(0xFFFFFFFF);
  // Cell (3, 0) starts at pixel (12, 0); the offset (-8, 4) moves the tile to pixel (4, 4).
  terminal_put_ext(3, 0, -8, 4, 0xE001, nullptr);  // lands on cell (1, 1)
  terminal_layer(19);                              // a lower layer stays below
  terminal_put(0, 0, 0xE001);
  terminal_refresh();
  terminal_close();

  load("last.png");
  ASSERT_EQ(mPicture->w, 16);
  ASSERT_EQ(mPicture->h, 8);
  // The green tile was put on this cell last but on layer 19, so red here shows that the layer
  // number decides, not the order of the calls. Were it on top, (0, 0) would be blue and (3, 3)
  // green.
  EXPECT_EQ(pixel(0, 0), (rgb{255, 0, 0}));
  EXPECT_EQ(pixel(3, 3), (rgb{255, 0, 0}));
  const rgb dimmed = pixel(5, 1);
  // Alpha 0x40 is 64 of 255, so red 255 over black gives about 64; the margin of 2 allows for
  // rounding in the blend.
  EXPECT_NEAR(dimmed.r, 64, 2);
  EXPECT_EQ(dimmed.g, 0);
  EXPECT_EQ(pixel(4, 4), (rgb{0, 0, 255}));  // the tile's corner pixel
  EXPECT_EQ(pixel(6, 6), (rgb{0, 255, 0}));
  EXPECT_EQ(pixel(12, 0), (rgb{0, 0, 0}));  // the put_ext's own cell stays empty
}

TEST_F(Picture, ALargeTileIsAnchoredByItsAlignment) {
  // 8x4 tiles in 4x4 cells: centred, a tile overhangs its cell by two pixels on each side.
  surface_ptr tiles(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(tiles.get(), nullptr, SDL_MapRGBA(tiles->format, 255, 255, 255, 255));
  ASSERT_EQ(IMG_SavePNG(tiles.get(), path_of("wide.png").c_str()), 0);
  terminal_scope terminal(drawn());
  terminal_set8("window: size=4x1, cellsize=4x4");
  terminal_set8(("0xE100: " + path_of("wide.png") + ", size=8x4, align=center").c_str());
  terminal_put(1, 0, 0xE100);
  terminal_refresh();
  terminal_close();
  load("last.png");
  // Cell 1 covers x 4 to 7 with its middle at 6, so the 8 pixel tile covers x 2 to 9. The four
  // checks sit just outside and just inside both edges.
  EXPECT_EQ(pixel(1, 1), (rgb{0, 0, 0}));
  EXPECT_EQ(pixel(2, 1), (rgb{255, 255, 255}));
  EXPECT_EQ(pixel(9, 1), (rgb{255, 255, 255}));
  EXPECT_EQ(pixel(10, 1), (rgb{0, 0, 0}));
}

TEST_F(Picture, TextIsDrawnWithTheFontInTheColoursOfItsMarkup) {
  terminal_scope terminal(drawn());
  terminal_set8("window: size=3x1, cellsize=16x32");
  EXPECT_EQ(terminal_set8("font: /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf, size=20"), 1);
  terminal_print8(0, 0, "\xE2\x96\x88[color=red]\xE2\x96\x88[color=0x800000FF]\xE2\x96\x88");
  terminal_refresh();
  terminal_close();
  load("last.png");
  // Cells are 16 by 32, so their middles are at x = 8, 24 and 40 with y = 16.
  EXPECT_EQ(pixel(8, 16), (rgb{255, 255, 255}));  // full blocks fill their cells' middles
  EXPECT_EQ(pixel(24, 16), (rgb{255, 0, 0}));
  const rgb half_blue = pixel(40, 16);
  // No red is left, so the second colour tag replaces the first although that was never closed.
  // Its alpha 0x80 makes blue 255 over black about 128.
  EXPECT_EQ(half_blue.r, 0);
  EXPECT_NEAR(half_blue.b, 128, 2);
}

// A missing file stops its caller with the file's name, since nothing drawn with it would show.
TEST_F(Picture, MissingFilesAreReportedAndChangeNothing) {
  terminal_scope terminal(drawn());
  const struct {
    std::string file, setting;
  } missing[] = {{path_of("none.png"), "0xE000: " + path_of("none.png") + ", size=4x4"},
                 {path_of("none.ttf"), "font: " + path_of("none.ttf") + ", size=10"}};
  for (const auto& m : missing) {
    try {
      terminal_set8(m.setting.c_str());
      // Reached only when the setting did not throw; it does not end the test, so the other file
      // is still tried.
      ADD_FAILURE() << "no report for " << m.setting;
    } catch (const std::runtime_error& failure) {
      EXPECT_THAT(failure.what(), testing::HasSubstr("'" + m.file + "'"));
    }
  }
  // A setting that makes no sense is refused by the return value, whereas a missing file throws.
  EXPECT_EQ(terminal_set8("nonsense"), 0);
  terminal_put(0, 0, 0xE000);
  terminal_print8(1, 0, "x");
  terminal_refresh();
  terminal_close();
  load("last.png");
  EXPECT_EQ(pixel(0, 0), (rgb{0, 0, 0}));
}

}  // namespace
