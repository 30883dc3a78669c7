#!/usr/bin/env bash
# The window backend on a virtual X display: the title text is drawn and Escape ends the game
# with status 0. Usage: bash tests/shell/window_smoke.sh BUILD_DIR (from the repository root);
# with SCREENSHOT_COPY=FILE.png the screenshot is kept for a look.
set -euo pipefail
build_dir="$(cd "${1:?usage: window_smoke.sh BUILD_DIR}" && pwd)"

if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null ||
   ! command -v import >/dev/null; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "window_smoke: skipped, xvfb-run, xdotool or imagemagick is missing (not root)"
    exit 0
  fi
  echo "window_smoke: xvfb-run, xdotool and imagemagick are needed (scripts/lib/setup.sh)" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Runs inside the virtual display: start the game, find its window, look, press Escape.
cat >"$work/inside.sh" <<'INSIDE'
set -u
build_dir="$1" work="$2"
env -u TERMINAL_BACKEND "$build_dir/quota" >"$work/out.txt" 2>"$work/err.txt" &
game=$!
window=""
for _ in $(seq 1 100); do
  window="$(xdotool search --name '^Quota$' 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "window_smoke: no window appeared" >&2
  cat "$work/err.txt" >&2
  kill "$game" 2>/dev/null
  exit 1
fi
sleep 1  # let the first frame be drawn
xdotool getwindowgeometry --shell "$window" >"$work/geometry.txt"
import -window root "$work/screen.png"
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
  echo "window_smoke: the game did not end within 5 seconds of Escape" >&2
  kill "$game" 2>/dev/null
  exit 1
fi
echo "$status" >"$work/status.txt"
INSIDE

xvfb-run -a -s "-screen 0 1600x1000x24" bash "$work/inside.sh" "$build_dir" "$work"

status="$(cat "$work/status.txt")"
if [ "$status" != 0 ]; then
  echo "window_smoke: the game ended with status $status" >&2
  cat "$work/err.txt" >&2
  exit 1
fi

# The title lines stand in rows 1-8 of 32-pixel cells of the window: count bright pixels there.
# shellcheck disable=SC1091
. "$work/geometry.txt"
[ -n "${SCREENSHOT_COPY:-}" ] && cp "$work/screen.png" "$SCREENSHOT_COPY"
bright="$(convert "$work/screen.png" -crop "${WIDTH}x256+${X}+$((Y + 32))" +repage -colorspace Gray \
          -threshold 50% -format '%[fx:int(mean*w*h+0.5)]' info:)"
if [ "$bright" -lt 2000 ]; then
  echo "window_smoke: only $bright bright pixels where the title text should be" >&2
  exit 1
fi
echo "window_smoke: title drawn ($bright bright pixels), Escape ended the game with status 0"
