#!/usr/bin/env bash
# Without a display the window backend stops at once with one line that says so and how to run
# headless, instead of opening an invisible window and waiting for ever; a driver without a
# display that the user asks for by name is still taken. Usage: bash tests/shell/no_display.sh
# BUILD_DIR (from the repository root).
set -euo pipefail
build_dir="$(cd "${1:?usage: no_display.sh BUILD_DIR}" && pwd)"
check=no_display
work="$(mktemp -d)"
# The game keeps its own files (dungeon, morgue) under a HOME of the check's, not the user's.
export HOME="$work/home"
unset XDG_STATE_HOME XDG_DATA_HOME XDG_CONFIG_HOME
game=""
cleanup() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"

# Each case: its name, then the variables it sets; nothing else names a display or a backend.
cases=(
  "no variables at all|"
  "a runtime folder without a compositor|XDG_RUNTIME_DIR=$work/runtime"
  "an X display that does not exist|DISPLAY=:987"
)
for entry in "${cases[@]}"; do
  name="${entry%%|*}"
  read -r -a settings <<<"${entry#*|}"
  status=0
  timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR \
    -u SDL_VIDEODRIVER -u TERMINAL_BACKEND "${settings[@]}" "$build_dir/quota" --seed 1 \
    >"$work/out.txt" 2>"$work/err.txt" || status=$?
  if [ "$status" -eq 124 ]; then
    echo "$check: $name: the game still waited after 10 s" >&2
    exit 1
  fi
  if [ "$status" -eq 0 ] || [ "$status" -gt 128 ]; then
    echo "$check: $name: status $status, expected a failure status" >&2
    exit 1
  fi
  lines="$(wc -l <"$work/err.txt")"
  if [ "$lines" -ne 1 ] || ! grep -q 'no display' "$work/err.txt" ||
     ! grep -q 'TERMINAL_BACKEND=headless' "$work/err.txt"; then
    echo "$check: $name: expected one line on no display and the headless backend, got:" >&2
    cat "$work/err.txt" >&2
    exit 1
  fi
done

# Asked for by name, the offscreen driver opens its invisible window and the title waits.
env -u DISPLAY -u TERMINAL_BACKEND SDL_VIDEODRIVER=offscreen "$build_dir/quota" --seed 1 \
  >"$work/out.txt" 2>"$work/err.txt" &
game=$!
sleep 1
if ! kill -0 "$game" 2>/dev/null; then
  echo "$check: the offscreen driver asked for by name was refused:" >&2
  cat "$work/err.txt" >&2
  exit 1
fi
echo "$check: each case without a display stopped with one line; the offscreen driver still runs"
