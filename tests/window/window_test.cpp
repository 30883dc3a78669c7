// The window backend end to end: needs a display, so it is skipped without one
// (terminal_window.sh runs it under Xvfb). Input is pushed into SDL's queue, through the same
// translation as the events of a real keyboard and mouse.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "terminal/sdl/sdl_media.hpp"
#include "terminal/terminal.hpp"
#include "tests/window/sdl_window_fixture.hpp"

namespace {

void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

// Each test opens the SDL window.
using Window = SdlWindowTest;

TEST_F(Window, OpensDrawsReadsInputAndCloses) {
  terminal_scope terminal(mOptions);
  EXPECT_EQ(terminal_set8("window: size=4x2, cellsize=8x8, title='window test'"), 1);
  terminal_set8("input: events=keypress+mousemove, sticky-close=false");
  terminal_put(0, 0, 'Q');
  terminal_print8(1, 1, "[color=red]ok");
  terminal_refresh();
  terminal_refresh();  // an untouched frame waits for input, which lets the display's own
                       // events in (the pointer over the new window): not this test's input
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_KP_8;
  push(key);
  SDL_Event unnamed = key;
  unnamed.key.keysym.scancode = SDL_SCANCODE_KP_ENTER;  // no name: no event
  push(unnamed);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 20;
  motion.motion.y = 12;
  push(motion);
  motion.motion.x = 23;  // the same cell: no event
  push(motion);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_MIDDLE;
  push(click);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -2;
  push(wheel);
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // a flipped wheel reports turns upside down
  push(wheel);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);

  EXPECT_TRUE(terminal_has_input());
  EXPECT_EQ(terminal_read(), 104);
  EXPECT_EQ(terminal_read(), 1000);
  EXPECT_EQ(terminal_state(TK_MOUSE_X), 2);
  EXPECT_EQ(terminal_state(TK_MOUSE_Y), 1);
  EXPECT_EQ(terminal_read(), 7);
  EXPECT_EQ(terminal_read(), 1002);
  EXPECT_EQ(terminal_read(), 1001);
  EXPECT_EQ(terminal_read(), 3);
  terminal_close();
}

// The program's one window (the tests open one at a time), found by its id.
SDL_Window* the_window() {
  for (Uint32 id = 1; id < 64; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  }
  return nullptr;
}

TEST_F(Window, CannotBeMadeSmallerThanHalfThePicture) {
  terminal_scope terminal(mOptions);
  struct case_t {
    const char* setting;
    int width, height;  // the smallest window
  };
  // Each setting after the first changes the picture of the open window, and its bound with it.
  const case_t cases[] = {
      {"window: size=4x2, cellsize=8x8", 16, 8},
      {"window: size=5x3, cellsize=7x9", 17, 13},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(test.setting);
    ASSERT_EQ(terminal_set8(test.setting), 1);
    terminal_refresh();
    SDL_Window* window = the_window();
    ASSERT_NE(window, nullptr);
    int width = 0, height = 0;
    SDL_GetWindowMinimumSize(window, &width, &height);
    EXPECT_EQ(width, test.width);
    EXPECT_EQ(height, test.height);
    SDL_SetWindowSize(window, 1, 1);
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(width, test.width);
    EXPECT_EQ(height, test.height);
  }
  terminal_close();
}

}  // namespace
