#!/usr/bin/env bash
# Recorded games replay exactly: games of random keys, mouse moves and clicks in both modes are
# recorded headless and replayed from their recordings alone; the replay shows the same last
# game frame and records itself event for event, frame for frame and picture for picture as
# the recording. A recording whose seed was changed stops at its first differing picture with
# status 1.
# Usage: bash tests/shell/replay.sh BUILD_DIR (from the repository root).
set -euo pipefail
build_dir="$(cd "${1:?usage: replay.sh BUILD_DIR}" && pwd)"
root="$(pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The game keeps its own files (dungeon, morgue) under a HOME of the check's, not the user's.
export HOME="$work/home"
unset XDG_STATE_HOME XDG_DATA_HOME XDG_CONFIG_HOME
# A folder of its own, so that no other test's game shares its dungeon file.
cd "$work"
ln -s "$root/config.json" "$root/Game" "$root/assets" .
ln -s "$build_dir" build
export TERMINAL_BACKEND=headless

# A random game: the mode, then KEYS events of walking, resting, pointing and clicking.
random_script() {  # SEED MODE EVENTS
  RANDOM=$1
  local keys=(UP DOWN LEFT RIGHT HOME END PRIOR NEXT PERIOD NUMPAD5 LBUTTON RBUTTON)
  echo "WAIT 2"
  echo "$2"
  for _ in $(seq "$3"); do
    case $((RANDOM % 4)) in
      0) echo "MOUSE $((RANDOM % 40)) $((RANDOM % 19))" ;;
      1) echo "WAIT $((RANDOM % 20))" ;;
      *) echo "${keys[RANDOM % ${#keys[@]}]}" ;;
    esac
  done
  echo "WAIT 30"
  echo "SNAPSHOT end"
  echo CLOSE
  echo ESCAPE
}

for game in "11 1" "12 2" "13 2"; do
  set -- $game
  random_script "$1" "$2" 300 >"script-$1.txt"
  TERMINAL_SCRIPT="script-$1.txt" TERMINAL_DUMP="played-$1" "$build_dir/quota" --seed "$1" \
    --record "recording-$1.txt"
  # The game's last frame, before the close that ends it, is taken where the script took it.
  sed '0,/^CLOSE$/s//SNAPSHOT end\nCLOSE/' "recording-$1.txt" >"snapshot-$1.txt"
  TERMINAL_DUMP="replayed-$1" "$build_dir/quota" --replay "snapshot-$1.txt" \
    --record "again-$1.txt"
  grep -q "^print .* HP: " "played-$1/end.txt" ||
    { echo "replay: game $1 did not reach the map" >&2; exit 1; }
  # Recorded and replayed runs time the slides by the frames: even the offsets are the same.
  if ! cmp -s "played-$1/end.txt" "replayed-$1/end.txt"; then
    echo "replay: the replay of game $1 ends on another frame:" >&2
    diff "played-$1/end.txt" "replayed-$1/end.txt" | head -n 20 >&2
    exit 1
  fi
  if ! cmp -s "recording-$1.txt" "again-$1.txt"; then
    echo "replay: the replay of game $1 went otherwise than the recording:" >&2
    diff "recording-$1.txt" "again-$1.txt" | head -n 20 >&2
    exit 1
  fi
done

sed 's/^# seed .*/# seed 99/' recording-11.txt >changed.txt
status=0
"$build_dir/quota" --replay changed.txt 2>err.txt || status=$?
if [ "$status" -ne 1 ] || ! grep -q "^changed.txt:[0-9]*: the game no longer matches the recording here" err.txt; then
  echo "replay: a recording with another seed gave status $status and: $(cat err.txt)" >&2
  exit 1
fi
echo "replay: three recorded games replayed to the same last frame; a changed one stopped: $(cat err.txt)"
