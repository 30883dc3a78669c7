# tests/support/xvfb.sh — sourced by the checks that run the window backend: a virtual X display,
# the game's window on it, its end and a screenshot.
#
# Callers set `check` (their name, for messages) and `build_dir` before sourcing. Sourcing makes
# the scratch folder `work`; leaving the script stops the game and the display and removes it.

work="$(mktemp -d)"
# The game keeps its own files (dungeon, morgue) under a HOME of the check's, not the user's.
export HOME="$work/home"
unset XDG_STATE_HOME XDG_DATA_HOME XDG_CONFIG_HOME
game=""
xvfb_pid=""
stop_display_and_game() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap stop_display_and_game EXIT

# Leaves the check when a command (or a file, given by its absolute path) is missing: skipped
# where nothing can be installed (not root), failed otherwise. Usage: require HINT NEEDED...
require() {
  local hint="$1" missing="" needed
  shift
  for needed in "$@"; do
    case "$needed" in
      /*) [ -e "$needed" ] || missing="$missing $needed" ;;
      *) command -v "$needed" >/dev/null || missing="$missing $needed" ;;
    esac
  done
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "$check: skipped, missing:$missing (not root)"
    exit 0
  fi
  echo "$check: missing:$missing; $hint" >&2
  exit 1
}

# Starts a virtual display with the screen WIDTHxHEIGHTxDEPTH and exports DISPLAY for it.
start_display() {
  Xvfb -displayfd 3 -screen 0 "$1" 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "$check: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
  # Under load the display may take a moment to accept clients; a game started before then
  # finds no display at all.
  for _ in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "$check: the display $DISPLAY accepts no clients" >&2
  exit 1
}

# Starts the built game on the window backend with the arguments, in the background, and waits
# up to 10 s for its window; sets `game` (its process) and `window` (its id). The game's output
# goes to $work/out.txt and $work/err.txt.
start_game() {
  env -u TERMINAL_BACKEND "$build_dir/quota" "$@" >"$work/out.txt" 2>"$work/err.txt" &
  game=$!
  window=""
  for _ in $(seq 1 100); do
    window="$(xdotool search --name '^Quota$' 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "$check: no window appeared" >&2
    cat "$work/err.txt" >&2
    exit 1
  fi
}

# Waits up to 5 s for the game to end with status 0; fails with its errors when it ends
# otherwise, with the message when it does not end.
expect_game_end() {  # MESSAGE
  local status=0
  for _ in $(seq 1 50); do
    if ! kill -0 "$game" 2>/dev/null; then
      wait "$game" || status=$?
      game=""
      [ "$status" -eq 0 ] && return 0
      echo "$check: the game ended with status $status" >&2
      cat "$work/err.txt" >&2
      exit 1
    fi
    sleep 0.1
  done
  echo "$check: $1" >&2
  exit 1
}

# Takes a picture of the whole display into $work/screen.png (copied to SCREENSHOT_COPY when
# that is set) and sets X, Y, WIDTH and HEIGHT to the window's place and size.
screenshot() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root "$work/screen.png"
  if [ -n "${SCREENSHOT_COPY:-}" ]; then cp "$work/screen.png" "$SCREENSHOT_COPY"; fi
}
