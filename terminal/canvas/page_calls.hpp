// terminal/canvas/page_calls.hpp — the calls from the canvas backend into the page's half of it
// (terminal/canvas/canvas_glue.js), for a program built for the browser.
//
// Contract: the calls marked "waits" hand control back to the browser until what they wait
// for has happened (the program is built with asynchronous calls unwound, ASYNCIFY), so the page
// keeps drawing and taking input meanwhile; the others return at once. Images and fonts are
// given as the bytes of their files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "terminal/backend.hpp"
#include "terminal/grid_geometry.hpp"

namespace terminal_core::page {

// The canvas takes the grid's pixel size and the page is fitted to the tab again.
void configure(const grid_geometry& grid, const std::optional<std::string>& title);

struct image {
  int id = -1;  // -1: not an image; `error` says why
  int width = 0, height = 0;
  std::string error;
};
image load_image(const std::string& bytes);                 // waits until decoded
std::string load_font(const std::string& bytes, int size);  // waits; "" or what went wrong

void begin_frame();  // the canvas cleared to opaque black
void draw_tile(int image, int source_x, int source_y, int width, int height, int x, int y,
               std::uint32_t argb);
void draw_glyph(char32_t code_point, int x, int y, std::uint32_t argb);

std::optional<input_event> take_event();
void wait_for_event(int milliseconds);  // waits until an event is queued or the time is up
void wait_for_event();                  // waits until an event is queued
void next_frame();  // waits until the browser has shown the canvas, or an event comes

// window.quota.frameText() asks `text(source)` for the frame on screen; a null `text` takes the
// offer back.
void offer_frame_text(const char* (*text)(const void* source), const void* source);

void closed();  // the page says that the game has ended

}  // namespace terminal_core::page
