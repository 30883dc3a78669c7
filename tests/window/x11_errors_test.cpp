// What an X error does to a program with an open window (terminal/sdl/x11_errors.hpp): needs a
// display, so it is skipped without one (terminal_window.sh runs it under Xvfb).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "terminal/sdl/sdl_media.hpp"
#include "terminal/sdl/x11_errors.hpp"
#include "terminal/terminal.hpp"
#include "tests/window/sdl_window_fixture.hpp"

#include <X11/Xlib.h>

namespace {

// A connection of the test's own and a window on it that is already destroyed.
class X11Errors : public SdlWindowTest {
 protected:
  void SetUp() override {
    SdlWindowTest::SetUp();
    if (IsSkipped()) return;
    mDisplay = XOpenDisplay(nullptr);
    ASSERT_NE(mDisplay, nullptr);
    mGone = XCreateSimpleWindow(mDisplay, DefaultRootWindow(mDisplay), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(mDisplay, mGone);
  }
  // The refusal comes back at the sync, to the program's handler.
  void send_to_the_gone_window() {
    XEvent wakeup{};
    wakeup.xclient.type = ClientMessage;
    wakeup.xclient.window = mGone;
    wakeup.xclient.format = 32;
    XSendEvent(mDisplay, mGone, False, NoEventMask, &wakeup);
    XSync(mDisplay, False);
  }
  void TearDown() override {
    if (mDisplay != nullptr) XCloseDisplay(mDisplay);
    SdlWindowTest::TearDown();
  }

  Display* mDisplay = nullptr;
  ::Window mGone = 0;
};

// SDL wakes its own wait with an event sent to its window; one that reaches the window just
// after the program destroyed it is refused, and must not end the program: neither while the
// window is open nor when SDL, stopping, closes its connections and hears of it only then.
TEST_F(X11Errors, AnEventSentToAWindowAlreadyGoneIsIgnored) {
  terminal_scope terminal(mOptions);
  terminal_refresh();
  send_to_the_gone_window();
  terminal_put(0, 0, 'Q');
  terminal_refresh();  // the window goes on working
  terminal_close();
  send_to_the_gone_window();
}

// The handler alone: an open window would be left behind by the exit, which a leak checker
// counts against the test.
TEST_F(X11Errors, AnyOtherErrorEndsTheProgramWithOneLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        terminal_core::handle_x11_errors();
        XMapWindow(mDisplay, mGone);
        XSync(mDisplay, False);
      },
      ::testing::ExitedWithCode(1),
      "^terminal: the X server refused request 8\\.0: BadWindow \\(invalid Window parameter\\)\n");
}

}  // namespace
