#!/usr/bin/env bash
# SIGTERM and SIGINT end the program wherever they arrive, at the title screen or during a
# game: promptly, with status 0 or 128 + the signal. The window backend runs on a virtual X
# display. Usage: bash tests/shell/termination_signals.sh BUILD_DIR (from the repository root).
set -euo pipefail
build_dir="$(cd "${1:?usage: termination_signals.sh BUILD_DIR}" && pwd)"
check=termination_signals
# shellcheck source=tests/support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

require "xvfb, xdotool and imagemagick are needed (scripts/lib/setup.sh)" Xvfb xdotool import
start_display 1600x1000x24

# Waits for the game to end after SIGNAL; passes on status 0 or 128 + its number.
expect_signal_end() {  # SIGNAL PLACE
  local number
  number="$(kill -l "$1")"
  await_game_end || fail "the game still runs $patience s after SIG$1 $2"
  if [ "$status" -eq 0 ] || [ "$status" -eq $((128 + number)) ]; then return 0; fi
  echo "$check: SIG$1 $2 ended the game with status $status" >&2
  cat "$work/err.txt" >&2
  exit 1
}

for signal in TERM INT; do
  for place in "at the title" "during a game"; do
    start_game --seed 1
    wait_until title_text_drawn || fail "the title was not drawn within $patience s"
    if [ "$place" = "during a game" ]; then
      send_key 1
      # The dungeon is generated and the first frames are drawn.
      wait_until game_drawn || fail "no game was drawn within $patience s of the key 1"
    fi
    kill -s "$signal" "$game"
    expect_signal_end "$signal" "$place"
  done
done
echo "$check: SIGTERM and SIGINT end the game at the title and during a game"
