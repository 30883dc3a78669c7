/*
 * Carries calls from C++ into the page's Module.quotaCanvas object. The functions at the end turn
 * C++ types into the plain numbers and pointers that the js_ functions accept, and results come
 * back as return values or through pointers into the program's memory. Bodies declared with
 * EM_ASYNC_JS suspend the program until what they await is done; the EM_JS ones run straight
 * through.
 */
#include "terminal/canvas/page_calls.hpp"

#include <emscripten.h>

#include <cstdint>

namespace terminal_core::page {

namespace {

// clang-format off
EM_JS(void, js_configure, (int columns, int rows, int cell_width, int cell_height,
                           const char* title), {
  Module.quotaCanvas.configure(columns, rows, cell_width, cell_height,
                               title ? UTF8ToString(title) : null);
});

// slice() copies the bytes, so the page's decoding does not depend on the program's memory while
// it is awaited. On failure width and height are not written and keep the caller's values.
EM_ASYNC_JS(int, js_load_image, (const char* bytes, int size, int* width, int* height,
                                 char* error, int error_size), {
  const loaded = await Module.quotaCanvas.loadTileset(HEAPU8.slice(bytes, bytes + size));
  if ('error' in loaded) {
    stringToUTF8(loaded.error, error, error_size);
    return -1;
  }
  HEAP32[width >> 2] = loaded.width;
  HEAP32[height >> 2] = loaded.height;
  return loaded.id;
});

EM_ASYNC_JS(void, js_load_font, (const char* bytes, int size, int font_size, char* error,
                                 int error_size), {
  const failure = await Module.quotaCanvas.loadFont(HEAPU8.slice(bytes, bytes + size),
                                                    font_size);
  stringToUTF8(failure, error, error_size);
});

EM_JS(void, js_begin_frame, (), { Module.quotaCanvas.begin(); });

// A 32-bit value reaches JavaScript as a signed number, so 0xFF000000 would arrive as -16777216;
// the unsigned shift by 0 turns it back into 4278190080.
EM_JS(void, js_draw_tile, (int image, int source_x, int source_y, int width, int height, int x,
                           int y, unsigned argb), {
  Module.quotaCanvas.tile(image, source_x, source_y, width, height, x, y, argb >>> 0);
});

EM_JS(void, js_draw_glyph, (int code_point, int x, int y, unsigned argb), {
  Module.quotaCanvas.glyph(code_point, x, y, argb >>> 0);
});

// Returns 0 and leaves x and y alone when nothing is queued. Pointers are byte addresses while
// HEAP32 counts 32-bit words, hence the shift by 2: address 1024 is element 256.
EM_JS(int, js_take_event, (int* x, int* y), {
  const event = Module.quotaCanvas.take();
  if (!event) return 0;
  HEAP32[x >> 2] = event[1];
  HEAP32[y >> 2] = event[2];
  return event[0];
});

EM_ASYNC_JS(void, js_wait_for_event, (int milliseconds), {
  await Module.quotaCanvas.waitForEvent(milliseconds);
});

EM_ASYNC_JS(void, js_next_frame, (), { await Module.quotaCanvas.nextFrame(); });

// The function travels as its index in the function table.
EM_JS(void, js_offer_frame_text, (std::uintptr_t text, const void* source), {
  Module.quotaCanvas.offerFrameText(text ? () => UTF8ToString(wasmTable.get(text)(source))
                                         : () => "");
});

EM_JS(void, js_closed, (), { Module.quotaCanvas.closed(); });
// clang-format on

constexpr int ERROR_SIZE = 512;

}  // namespace

// A missing title crosses as null, which stays distinct from an empty one.
void configure(const grid_geometry& grid, const std::optional<std::string>& title) {
  js_configure(grid.columns, grid.rows, grid.cell_width, grid.cell_height,
               title ? title->c_str() : nullptr);
}

image load_image(const std::string& bytes) {
  image loaded;
  // Starts empty and is written only on failure, so success gives an empty error. Messages are cut
  // to fit, with the closing zero included in the 512 bytes.
  char error[ERROR_SIZE] = "";
  loaded.id = js_load_image(bytes.data(), static_cast<int>(bytes.size()), &loaded.width,
                            &loaded.height, error, ERROR_SIZE);
  loaded.error = error;
  return loaded;
}

std::string load_font(const std::string& bytes, int size) {
  char error[ERROR_SIZE] = "";
  js_load_font(bytes.data(), static_cast<int>(bytes.size()), size, error, ERROR_SIZE);
  return error;
}

void begin_frame() { js_begin_frame(); }

void draw_tile(int image, int source_x, int source_y, int width, int height, int x, int y,
               std::uint32_t argb) {
  js_draw_tile(image, source_x, source_y, width, height, x, y, argb);
}

void draw_glyph(char32_t code_point, int x, int y, std::uint32_t argb) {
  js_draw_glyph(static_cast<int>(code_point), x, y, argb);
}

std::optional<input_event> take_event() {
  input_event event;
  event.code = js_take_event(&event.mouse_x, &event.mouse_y);
  // Code 0 means an empty queue, so no real event may use it.
  if (event.code == 0) return std::nullopt;
  return event;
}

void wait_for_event(int milliseconds) { js_wait_for_event(milliseconds); }

// The negative time stands for no limit.
void wait_for_event() { js_wait_for_event(-1); }

void next_frame() { js_next_frame(); }

void offer_frame_text(const char* (*text)(const void* source), const void* source) {
  // A null function becomes 0, for which the page's side installs a function returning an empty
  // text. Otherwise `source` is held until the next offer and must stay valid that long.
  js_offer_frame_text(reinterpret_cast<std::uintptr_t>(text), source);
}

void closed() { js_closed(); }

}  // namespace terminal_core::page
