/*
 * Installs a process-wide Xlib error handler that lets one kind of error pass and ends the program
 * on others, after printing the request's codes and Xlib's text.
 */
#include "terminal/sdl/x11_errors.hpp"

#include <cstdio>
#include <cstdlib>

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace terminal_core {

namespace {

int on_x11_error(Display* display, XErrorEvent* error) {
  // Returning lets the program go on; Xlib ignores the value.
  if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
  char reason[160] = "";
  XGetErrorText(display, error->error_code, reason, sizeof reason);
  std::fprintf(stderr, "terminal: the X server refused request %d.%d: %s\n", error->request_code,
               error->minor_code, reason);
  std::exit(1);
}

}  // namespace

void handle_x11_errors() { XSetErrorHandler(on_x11_error); }

}  // namespace terminal_core
