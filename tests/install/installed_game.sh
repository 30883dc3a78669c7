#!/usr/bin/env bash
# The installed game plays as the checkout does: the build is installed into a temporary prefix,
# a seeded game is recorded by the checkout's program, and the installed program, started from
# an empty folder with a HOME of its own, replays it picture for picture to the same last frame.
# The installed one finds its data, runs its own generator (no report on stderr, so not the
# fallback) and leaves the working folder empty and no dungeon file behind.
# Usage: bash tests/install/installed_game.sh BUILD_DIR (from the repository root).
set -euo pipefail
build_dir="$(cd "${1:?usage: installed_game.sh BUILD_DIR}" && pwd)"
check=installed_game
root="$(pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
mkdir "$work/empty" "$work/home" "$work/checkout-home"

# Easy mode, a few steps and rests, a look at the help page, then the close and the title's quit.
printf '%s\n' "WAIT 2" 1 "WAIT 5" RIGHT RIGHT DOWN PERIOD LEFT UP "WAIT 10" F1 "WAIT 2" ESCAPE \
  "WAIT 20" "SNAPSHOT end" CLOSE ESCAPE >"$work/script.txt"
# Nothing of the user's environment reaches either run.
plain=(env -u XDG_RUNTIME_DIR -u XDG_STATE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME
       -u QUOTA_DATA_DIR -u TERMINAL_SCRIPT TERMINAL_BACKEND=headless)

(cd "$root" && "${plain[@]}" HOME="$work/checkout-home" TERMINAL_SCRIPT="$work/script.txt" \
  TERMINAL_DUMP="$work/played" "$build_dir/quota" --seed 7 --record "$work/game.txt")
grep -q "^print .* HP: " "$work/played/end.txt" ||
  { echo "$check: the checkout's game did not reach the map" >&2; exit 1; }
sed '0,/^CLOSE$/s//SNAPSHOT end\nCLOSE/' "$work/game.txt" >"$work/snapshot.txt"

status=0
(cd "$work/empty" && "${plain[@]}" HOME="$work/home" TERMINAL_DUMP="$work/replayed" \
  "$work/prefix/bin/quota" --replay "$work/snapshot.txt" 2>"$work/err.txt") || status=$?
if [ "$status" -ne 0 ] || [ -s "$work/err.txt" ]; then
  echo "$check: the installed game ended with status $status and: $(cat "$work/err.txt")" >&2
  exit 1
fi
if ! cmp -s "$work/played/end.txt" "$work/replayed/end.txt"; then
  echo "$check: the installed game ends on another frame than the checkout's:" >&2
  diff "$work/played/end.txt" "$work/replayed/end.txt" | head -n 20 >&2
  exit 1
fi
if [ -n "$(ls -A "$work/empty")" ]; then
  echo "$check: the installed game left files in its working folder: $(ls -A "$work/empty")" >&2
  exit 1
fi
left="$(find "$work/home" -type f)"
if [ -n "$left" ]; then
  echo "$check: the installed game left files behind: $left" >&2
  exit 1
fi
echo "$check: the installed game replayed the checkout's seeded game from an empty folder"
