/*
 * Draws frames on the page's canvas and passes the page's input on. present() keeps a copy of the
 * frame it last drew, and both the drawing and the text offered to the page are made from that
 * copy, so they agree.
 */
#include "terminal/canvas/canvas_backend.hpp"

#include "terminal/canvas/page_calls.hpp"
#include "terminal/drawn_codes.hpp"
#include "terminal/frame_text.hpp"

namespace terminal_core {

namespace {

// The longest a refresh of an untouched frame waits for input; any event ends it at once.
constexpr int IDLE_WAIT_MS = 100;

}  // namespace

canvas_backend::canvas_backend(const grid_geometry& grid, const canvas_assets& assets)
    : mGrid(grid), mAssets(assets) {
  page::configure(mGrid, std::nullopt);
  // The page keeps this raw pointer, so the destructor has to withdraw the offer before the object
  // goes away.
  page::offer_frame_text(&canvas_backend::frame_text, this);
}

canvas_backend::~canvas_backend() { page::offer_frame_text(nullptr, nullptr); }

void canvas_backend::configure(const std::optional<std::string>& title) {
  page::configure(mGrid, title);
  mGeometryChanged = true;
}

void canvas_backend::present(const frame_model& frame, int frame_number) {
  const bool same_setup = !mGeometryChanged && mShownAssetsVersion == mAssets.version();
  if (same_setup && frame.revision() == mPresentedRevision) {
    page::wait_for_event(IDLE_WAIT_MS);
    return;
  }
  mPresentedRevision = frame.revision();
  mShownNumber = frame_number;
  // A frame with a new revision but the same items leaves the canvas as it is, yet still waits in
  // next_frame() below.
  if (!same_setup || !frame.same_items(mShown)) {
    mShown = frame;
    mShownAssetsVersion = mAssets.version();
    mGeometryChanged = false;
    draw_shown();
  }
  page::next_frame();
}

void canvas_backend::draw_shown() const {
  page::begin_frame();
  visit_drawn_codes(mShown, mGrid, [this](int code, int x, int y, std::uint32_t argb) {
    draw_code(code, x, y, argb);
  });
}

void canvas_backend::draw_code(int code, int x, int y, std::uint32_t argb) const {
  for (const canvas_tileset& set : mAssets.tilesets()) {
    if (!set.covers(code)) continue;
    const int index = code - set.setting.base_code;
    const int width = set.setting.tile_width, height = set.setting.tile_height;
    const pixel_point at = tile_origin(set.setting.align, x, y, width, height, mGrid);
    // The source corner follows from the index: with 16 columns of 8 by 8 tiles, index 35 is
    // column 3, row 2, at pixel (24, 16).
    page::draw_tile(set.image, index % set.columns * width, index / set.columns * height, width,
                    height, at.x, at.y, argb);
    return;
  }
  // Reached only by codes that no tileset covers, so a tileset can still draw a space or a code
  // beyond Unicode.
  if (code <= ' ' || code > 0x10FFFF || !mAssets.has_font()) return;  // nothing shows
  page::draw_glyph(static_cast<char32_t>(code), x, y, argb);
}

std::optional<input_event> canvas_backend::poll() { return page::take_event(); }

input_event canvas_backend::wait() {
  while (true) {
    // The queue is tried before each wait, so an event already queued is returned without a pause.
    if (auto event = page::take_event()) return *event;
    page::wait_for_event();
  }
}

void canvas_backend::finish() { page::closed(); }

const char* canvas_backend::frame_text(const void* backend) {
  // The pointer registered in the constructor was to a non-const object, so writing through it is
  // allowed. mText keeps the returned characters alive until the next call.
  auto& self = *const_cast<canvas_backend*>(static_cast<const canvas_backend*>(backend));
  self.mText = frame_to_text(self.mShown, self.mShownNumber);
  return self.mText.c_str();
}

}  // namespace terminal_core
