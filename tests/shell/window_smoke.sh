#!/usr/bin/env bash
# The window backend on a virtual X display: the title text is drawn and Escape ends the game
# with status 0. Usage: bash tests/shell/window_smoke.sh BUILD_DIR (from the repository root);
# with SCREENSHOT_COPY=FILE.png the screenshot is kept for a look.
set -euo pipefail
build_dir="$(cd "${1:?usage: window_smoke.sh BUILD_DIR}" && pwd)"
check=window_smoke
# shellcheck source=tests/support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

require "xvfb, xdotool and imagemagick are needed (scripts/lib/setup.sh)" Xvfb xdotool import
start_display 1600x1000x24
start_game
# The title lines stand in rows 1-8 of the window: bright pixels there, once the first frame is in.
wait_until title_text_drawn ||
  fail "only $bright bright pixels where the title text should be, after $patience s"
keep_screenshot
xdotool key --window "$window" Escape 2>/dev/null || true
expect_game_end "the game did not end after Escape"
echo "window_smoke: title drawn ($bright bright pixels), Escape ended the game with status 0"
