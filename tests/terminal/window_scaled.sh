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
wait_until title_text_drawn || fail "the title was not drawn within $patience s"
full_width=$WIDTH
full_height=$HEIGHT
xdotool windowsize "$window" $((full_width / 2)) $((full_height / 2)) ||
  fail "the window could not be resized"

# Which 16-pixel bands of the window hold text: the title's rows 0-3, 5-6, 8 and 10-14
# (32-pixel cells at full size) when the picture is shrunk whole; a cut-off picture shows other
# rows.
shrunk_whole() {
  screenshot || return 1
  [ "$WIDTH" -eq $((full_width / 2)) ] && [ "$HEIGHT" -eq $((full_height / 2)) ] || return 1
  profile=""
  for band in $(seq 0 $((HEIGHT / 16 - 1))); do
    bright="$(convert "$work/screen.png" -crop "${WIDTH}x16+${X}+$((Y + band * 16))" +repage \
              -colorspace Gray -threshold 50% -format '%[fx:int(mean*w*h+0.5)]' info:)"
    if [ "$bright" -gt 20 ]; then profile="${profile}1"; else profile="${profile}0"; fi
  done
  expected="111101101011111$(printf '0%.0s' $(seq 16 $((HEIGHT / 16))))"
  [ "$profile" = "$expected" ]
}
profile=""
if ! wait_until shrunk_whole; then
  if [ "$WIDTH" -ne $((full_width / 2)) ] || [ "$HEIGHT" -ne $((full_height / 2)) ]; then
    fail "the window is ${WIDTH}x${HEIGHT}, not half of ${full_width}x${full_height}"
  fi
  fail "text in the bands $profile of the window, expected $expected"
fi
keep_screenshot
xdotool key --window "$window" Escape 2>/dev/null || true
expect_game_end "the game did not end after Escape"
echo "$check: the picture is shrunk whole into the ${WIDTH}x${HEIGHT} window"
