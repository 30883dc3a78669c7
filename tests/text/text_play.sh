#!/usr/bin/env bash
# The game in a text terminal, end to end: run in a pseudo-terminal of 80 x 24 read by pyte, it
# shows the title, starts a game, steps, opens a page, looks with the mouse, follows resizes
# (and says when the terminal is too small), closes the game with Ctrl-C and quits with Esc,
# leaving the terminal as it found it; the run's recording replays there; SIGTERM and SIGHUP
# restore the terminal too.
# Usage: bash tests/text/text_play.sh BUILD_DIR (from the repository root).
set -euo pipefail
build_dir="$(cd "${1:?usage: text_play.sh BUILD_DIR}" && pwd)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
/usr/bin/python3 -c 'import pyte' 2>/dev/null ||
  { echo "text_play: python3-pyte is needed (scripts/lib/setup.sh)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ln -s "$PWD/Game" "$PWD/assets" "$PWD/config.json" "$work/"
# The game keeps its own files (dungeon, morgue) under a HOME of the check's, not the user's.
export HOME="$work/home"
unset XDG_STATE_HOME XDG_DATA_HOME XDG_CONFIG_HOME
cd "$work"
/usr/bin/python3 "$here/text_play.py" "$build_dir/quota"
