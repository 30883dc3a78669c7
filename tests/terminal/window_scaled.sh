#!/usr/bin/env bash
# A window made smaller than the picture shows all of it, shrunk: on the title screen made half
# as large, the text lines stand in the window's top rows at half size and nothing is cut off
# below them. Usage: bash tests/terminal/window_scaled.sh BUILD_DIR (from the repository root);
# with SCREENSHOT_COPY=FILE.png the screenshot is kept for a look.
set -euo pipefail
build_dir="$(cd "${1:?usage: window_scaled.sh BUILD_DIR}" && pwd)"
check=window_scaled
# shellcheck source=tests/support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

require "xvfb, xdotool and imagemagick are needed (scripts/lib/setup.sh)" Xvfb xdotool import
start_display 1600x1000x24
start_game
sleep 1  # let the first frame be drawn
eval "$(xdotool getwindowgeometry --shell "$window")"
full_width=$WIDTH
full_height=$HEIGHT
xdotool windowsize "$window" $((full_width / 2)) $((full_height / 2))
sleep 1
screenshot
xdotool key --window "$window" Escape 2>/dev/null || true
expect_game_end "the game did not end within 5 seconds of Escape"

if [ "$WIDTH" -ne $((full_width / 2)) ] || [ "$HEIGHT" -ne $((full_height / 2)) ]; then
  echo "$check: the window is ${WIDTH}x${HEIGHT}, not half of ${full_width}x${full_height}" >&2
  exit 1
fi
# Which 16-pixel bands of the window hold text: the title's rows 0-3, 5-6, 8, 10, 12 and 13
# (32-pixel cells at full size) when the picture is shrunk whole; a cut-off picture shows other
# rows.
profile=""
for band in $(seq 0 $((HEIGHT / 16 - 1))); do
  bright="$(convert "$work/screen.png" -crop "${WIDTH}x16+${X}+$((Y + band * 16))" +repage \
            -colorspace Gray -threshold 50% -format '%[fx:int(mean*w*h+0.5)]' info:)"
  if [ "$bright" -gt 20 ]; then profile="${profile}1"; else profile="${profile}0"; fi
done
expected="11110110101011$(printf '0%.0s' $(seq 15 $((HEIGHT / 16))))"
if [ "$profile" != "$expected" ]; then
  echo "$check: text in the bands $profile of the window, expected $expected" >&2
  exit 1
fi
echo "$check: the picture is shrunk whole into the ${WIDTH}x${HEIGHT} window"
