# tests/support/xvfb.sh — sourced by the checks that run the window backend: a virtual X display,
# the game's window on it, what its picture shows, its end and a screenshot.
#
# Callers set `check` (their name, for messages) and `build_dir` before sourcing, from the
# repository root. Sourcing makes the scratch folder `work`, where the game runs in a folder of
# its own (`$work/game`, so that no other check's game shares its dungeon file); leaving the
# script, however it leaves, stops the game and the display and removes the folder.
#
# Nothing here is timed: every wait polls for what it waits for and gives up only after
# `patience` seconds, which a machine loaded by other work needs and a hang still exceeds.

patience=30
work="$(mktemp -d)"
# The game keeps its own files (dungeon, morgue) under a HOME of the check's, not the user's.
export HOME="$work/home"
unset XDG_STATE_HOME XDG_DATA_HOME XDG_CONFIG_HOME
mkdir "$work/game"
ln -s "$PWD/Game" "$PWD/assets" "$PWD/config.json" "$work/game/"
game=""
xvfb_pid=""

# Job control: each child started in the background leads a process group of its own, which
# its stop reaches whole, and does not inherit an ignored SIGINT.
set -m

# Ends a child of this script and its process group: asked first, killed when it has not gone
# within 5 s.
stop_child() {  # PID
  kill -- -"$1" 2>/dev/null || kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL -- -"$1" 2>/dev/null || kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
stop_display_and_game() {
  if [ -n "$game" ]; then stop_child "$game"; fi
  if [ -n "$xvfb_pid" ]; then stop_child "$xvfb_pid"; fi
  rm -rf "$work"
}
trap stop_display_and_game EXIT
# A check interrupted (Ctrl-C, a runner's stop) still ends its children on the way out.
trap 'exit 1' HUP INT TERM

fail() {
  echo "$check: $*" >&2
  exit 1
}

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
  fail "missing:$missing; $hint"
}

# Runs CONDITION (a command) every tenth of a second until it holds; returns 1 when it still
# does not after `patience` seconds. While a game runs its end fails the check at once, with
# its status and errors, as nothing it was waited for can come any more.
wait_until() {  # CONDITION...
  local deadline=$((SECONDS + patience)) status=0
  until "$@"; do
    if [ -n "$game" ] && ! kill -0 "$game" 2>/dev/null; then
      wait "$game" || status=$?
      game=""
      echo "$check: the game ended with status $status while the check waited for $1" >&2
      cat "$work/err.txt" >&2
      exit 1
    fi
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

xvfb_ready() { grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; }
xvfb_settled() { xvfb_ready || ! kill -0 "$xvfb_pid" 2>/dev/null; }
takes_clients() { xdotool getmouselocation >/dev/null 2>&1; }

# Starts a virtual display with the screen WIDTHxHEIGHTxDEPTH and exports DISPLAY for it. Xvfb
# itself picks a display number nobody uses (-displayfd), and writes it once it listens. Without
# -noreset it starts afresh whenever its last client leaves (a probe, a game that ended), and
# refuses the next one while it does, which under load is long enough to fail a game's start.
start_display() {  # SCREEN
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$1" 3>"$work/display" 2>"$work/xvfb.txt" &
  xvfb_pid=$!
  wait_until xvfb_settled || fail "Xvfb gave no display number within $patience s"
  xvfb_ready || fail "Xvfb ended without a display: $(tail -n 1 "$work/xvfb.txt")"
  export DISPLAY=":$(cat "$work/display")"
  # Under load the display may take a moment to accept clients; a game started before then
  # finds no display at all.
  wait_until takes_clients || fail "the display $DISPLAY accepts no clients after $patience s"
}

game_window() {
  window="$(xdotool search --onlyvisible --name '^Quota$' 2>/dev/null | head -n 1)"
  [ -n "$window" ]
}

# Starts the built game on the window backend with the arguments, in the background in
# $work/game, and waits for its window to be shown; sets `game` (its process) and `window` (its
# id). The game's output goes to $work/out.txt and $work/err.txt.
start_game() {
  (cd "$work/game" && exec env -u TERMINAL_BACKEND "$build_dir/quota" "$@") \
    >"$work/out.txt" 2>"$work/err.txt" &
  game=$!
  wait_until game_window || fail "no window was shown within $patience s"
}

# Sends a key (an X key name) to the game's window.
send_key() {  # KEY
  xdotool key --window "$window" "$1" 2>/dev/null || fail "the key $1 could not be sent"
}

# Waits for the game to end; sets `status` to its exit status. Returns 1 when it still runs
# after `patience` seconds.
await_game_end() {
  local deadline=$((SECONDS + patience))
  while kill -0 "$game" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
  status=0
  wait "$game" || status=$?
  game=""
}

# Waits for the game to end with status 0; fails with its errors when it ends otherwise, with
# the message when it does not end.
expect_game_end() {  # MESSAGE
  await_game_end || fail "$1 (waited $patience s)"
  [ "$status" -eq 0 ] && return 0
  echo "$check: the game ended with status $status" >&2
  cat "$work/err.txt" >&2
  exit 1
}

# Takes a picture of the whole display into $work/screen.png and sets X, Y, WIDTH and HEIGHT to
# the window's place and size.
screenshot() {
  local geometry
  geometry="$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)" || return 1
  eval "$geometry"
  import -window root "$work/screen.png" 2>/dev/null
}

# Keeps the last screenshot as SCREENSHOT_COPY, when that is set, for a look.
keep_screenshot() {
  if [ -n "${SCREENSHOT_COPY:-}" ]; then cp "$work/screen.png" "$SCREENSHOT_COPY"; fi
}

# What the window shows, each from a new screenshot. The game draws 32-pixel cells.

# The title's lines, in rows 1-8: at least 2,000 bright pixels there. Sets `bright`.
title_text_drawn() {
  bright=0
  screenshot || return 1
  bright="$(convert "$work/screen.png" -crop "${WIDTH}x256+${X}+$((Y + 32))" +repage \
            -colorspace Gray -threshold 50% -format '%[fx:int(mean*w*h+0.5)]' info:)"
  [ "$bright" -ge 2000 ]
}

# The title screen: its lines drawn, and in grey alone, where a game's map and panel have colour.
title_shown() {
  local colour
  title_text_drawn || return 1
  colour="$(convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
            -colorspace HSL -channel G -separate +channel -format '%[fx:maxima]' info:)"
  [ "$colour" = 0 ]
}

# Pixels of an area of the last screenshot that differ from its top-left pixel (the background
# where nothing is drawn).
drawn_pixels() {  # WIDTHxHEIGHT+X+Y
  local area="$1" background
  background="$(convert "$work/screen.png" -crop "$area" +repage -format '%[pixel:p{0,0}]' info:)"
  convert "$work/screen.png" -crop "$area" +repage -fill black -opaque "$background" \
    -fill white +opaque black -colorspace Gray -format '%[fx:int(mean*w*h+0.5)]' info:
}

# A game: the map (tiles 1..20 across, 3..17 down) and the side panel (from 21 tiles across,
# rows 0-6) drawn. Sets `map` and `panel` to their drawn pixels.
game_drawn() {
  map=0
  panel=0
  screenshot || return 1
  map="$(drawn_pixels "640x480+$((X + 32))+$((Y + 96))")"
  panel="$(drawn_pixels "$((WIDTH - 672))x224+$((X + 672))+${Y}")"
  [ "$map" -ge 20000 ] && [ "$panel" -ge 1500 ]
}
