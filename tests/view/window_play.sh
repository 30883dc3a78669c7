#!/usr/bin/env bash
# A played game in the window backend on a virtual X display: key 1 starts a game, a few
# direction keys step the wizard, a screenshot must show the map and the side panel drawn, then
# the window is closed as a window manager closes it (WM_DELETE_WINDOW), which ends the game,
# and Escape on the title screen ends the program with status 0.
# Usage: bash tests/view/window_play.sh BUILD_DIR (from the repository root); with
# SCREENSHOT_COPY=FILE.png the screenshot is kept for a look.
set -euo pipefail
build_dir="$(cd "${1:?usage: window_play.sh BUILD_DIR}" && pwd)"

if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null ||
   ! command -v import >/dev/null || ! command -v cc >/dev/null ||
   [ ! -f /usr/include/X11/Xlib.h ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "window_play: skipped, xvfb-run, xdotool, imagemagick or the X11 headers are missing"
    exit 0
  fi
  echo "window_play: xvfb-run, xdotool, imagemagick, cc and libx11-dev are needed" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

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

# Runs inside the virtual display: start a game, step, look, close the window, press Escape.
cat >"$work/inside.sh" <<'INSIDE'
set -u
build_dir="$1" work="$2"
env -u TERMINAL_BACKEND "$build_dir/quota" --seed 4 >"$work/out.txt" 2>"$work/err.txt" &
game=$!
window=""
for _ in $(seq 1 100); do
  window="$(xdotool search --name '^Quota$' 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "window_play: no window appeared" >&2
  cat "$work/err.txt" >&2
  kill "$game" 2>/dev/null
  exit 1
fi
sleep 0.5
xdotool key --window "$window" 1
sleep 3  # the dungeon is generated and the first frames drawn
for key in Right Down Left Up KP_5; do
  xdotool key --window "$window" "$key"
  sleep 0.3
done
sleep 0.5  # let the slide come to rest
xdotool getwindowgeometry --shell "$window" >"$work/geometry.txt"
import -window root "$work/screen.png"
"$work/close_window" "$window"
sleep 1  # back on the title screen
xdotool key --window "$window" Escape 2>/dev/null
status=""
for _ in $(seq 1 50); do
  if ! kill -0 "$game" 2>/dev/null; then
    wait "$game"
    status=$?
    break
  fi
  sleep 0.1
done
if [ -z "$status" ]; then
  echo "window_play: the game did not end after the window was closed and Escape pressed" >&2
  kill "$game" 2>/dev/null
  exit 1
fi
echo "$status" >"$work/status.txt"
INSIDE

xvfb-run -a -s "-screen 0 1600x1000x24" bash "$work/inside.sh" "$build_dir" "$work"

status="$(cat "$work/status.txt")"
if [ "$status" != 0 ]; then
  echo "window_play: the game ended with status $status" >&2
  cat "$work/err.txt" >&2
  exit 1
fi

# shellcheck disable=SC1091
. "$work/geometry.txt"
[ -n "${SCREENSHOT_COPY:-}" ] && cp "$work/screen.png" "$SCREENSHOT_COPY"
# Pixels of an area that differ from its top-left pixel (the background where nothing is drawn).
drawn_pixels() {  # WIDTHxHEIGHT+X+Y
  local area="$1" background
  background="$(convert "$work/screen.png" -crop "$area" +repage -format '%[pixel:p{0,0}]' info:)"
  convert "$work/screen.png" -crop "$area" +repage -fill black -opaque "$background" \
    -fill white +opaque black -colorspace Gray -format '%[fx:int(mean*w*h+0.5)]' info:
}
# Map area: tiles 1..20 across, 3..17 down (32-pixel tiles); panel: from x = 21 tiles, rows 0-6.
map="$(drawn_pixels "640x480+$((X + 32))+$((Y + 96))")"
panel="$(drawn_pixels "$((WIDTH - 672))x224+$((X + 672))+${Y}")"
if [ "$map" -lt 20000 ] || [ "$panel" -lt 1500 ]; then
  echo "window_play: too little drawn: $map pixels in the map area, $panel in the panel" >&2
  exit 1
fi
echo "window_play: map ($map pixels) and panel ($panel pixels) drawn, closed with status 0"
