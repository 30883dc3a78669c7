#!/usr/bin/env bash
# SIGTERM and SIGINT end the program wherever they arrive, at the title screen or during a
# game: within 5 s, with status 0 or 128 + the signal. The window backend runs on a virtual X
# display. Usage: bash tests/shell/termination_signals.sh BUILD_DIR (from the repository root).
set -euo pipefail
# Job control, so that the game started in the background does not inherit an ignored SIGINT.
set -m
build_dir="$(cd "${1:?usage: termination_signals.sh BUILD_DIR}" && pwd)"
check=termination_signals
# shellcheck source=tests/support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

require "xvfb and xdotool are needed (scripts/lib/setup.sh)" Xvfb xdotool
# A working folder of its own.
mkdir "$work/game"
ln -s "$PWD/Game" "$PWD/assets" "$PWD/config.json" "$work/game/"
cd "$work/game"
start_display 1600x1000x24

# Waits up to 5 s for the game to end after SIGNAL; passes on status 0 or 128 + its number.
expect_signal_end() {  # SIGNAL PLACE
  local number status=0
  number="$(kill -l "$1")"
  for _ in $(seq 1 50); do
    if ! kill -0 "$game" 2>/dev/null; then
      wait "$game" || status=$?
      game=""
      if [ "$status" -eq 0 ] || [ "$status" -eq $((128 + number)) ]; then return 0; fi
      echo "$check: SIG$1 $2 ended the game with status $status" >&2
      cat "$work/err.txt" >&2
      exit 1
    fi
    sleep 0.1
  done
  echo "$check: the game still runs 5 s after SIG$1 $2" >&2
  exit 1
}

for signal in TERM INT; do
  for place in "at the title" "during a game"; do
    start_game --seed 1
    sleep 0.5  # let the title be drawn
    if [ "$place" = "during a game" ]; then
      xdotool key --window "$window" 1 2>/dev/null
      sleep 2  # the dungeon is generated and the first frames are drawn
    fi
    kill -s "$signal" "$game"
    expect_signal_end "$signal" "$place"
  done
done
echo "$check: SIGTERM and SIGINT end the game at the title and during a game"
