#!/usr/bin/env bash
# A played game in the window backend on a virtual X display: key 1 starts a game, a few
# direction keys step the wizard, a screenshot must show the map and the side panel drawn, then
# the window is closed as a window manager closes it (WM_DELETE_WINDOW), which ends the game,
# and Escape on the title screen ends the program with status 0.
# Usage: bash tests/view/window_play.sh BUILD_DIR (from the repository root); with
# SCREENSHOT_COPY=FILE.png the screenshot is kept for a look.
set -euo pipefail
build_dir="$(cd "${1:?usage: window_play.sh BUILD_DIR}" && pwd)"

check=window_play
# shellcheck source=tests/support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

require "xvfb, xdotool, imagemagick, cc and libx11-dev are needed (scripts/lib/setup.sh)" \
  Xvfb xdotool import cc /usr/include/X11/Xlib.h

# xdotool can only destroy a window; a window manager asks it to close instead.
cat >"$work/close_window.c" <<'CLOSE'
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char** argv) {
  Display* display = XOpenDisplay(NULL);
  if (display == NULL || argc < 2) return 1;
  XEvent event = {0};
  event.xclient.type = ClientMessage;
  event.xclient.window = (Window)strtoul(argv[1], NULL, 0);
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XCloseDisplay(display);
  return 0;
}
CLOSE
cc -o "$work/close_window" "$work/close_window.c" -lX11

start_display 1600x1000x24
start_game --seed 4
wait_until title_text_drawn || fail "the title was not drawn within $patience s"
send_key 1
# The dungeon is generated and the first frames drawn.
wait_until game_drawn || fail "no game was drawn within $patience s of the key 1"
for key in Right Down Left Up KP_5; do
  send_key "$key"
  sleep 0.3  # a player's pace
done
wait_until game_drawn ||
  fail "too little drawn: $map pixels in the map area, $panel in the panel"
keep_screenshot
"$work/close_window" "$window" || fail "the window could not be asked to close"
wait_until title_shown || fail "the title did not come back after the window was closed"
xdotool key --window "$window" Escape 2>/dev/null || true
expect_game_end "the game did not end after the window was closed and Escape pressed"
echo "window_play: map ($map pixels) and panel ($panel pixels) drawn, closed with status 0"
