#!/usr/bin/env bash
# The folders form layers that include only downward:
#   tessel, terminal  <  game/common  <  game/data  <  game/dungeon  <  game/rules  <  game/view
#   <  game/shell
# A file may include its own folder and the folders below it; of the game, only the data (for
# the key names), the view and the shell reach the terminal: the rules never draw or read it. The includes that still point
# upward are listed, one "FILE -> INCLUDED" a line, in tests/layers/upward_includes.txt: the
# check fails on an upward include that is not listed (a new one) and on a listed one that is
# gone (the list only shrinks). Usage: bash tests/layers/include_directions.sh [BUILD_DIR]
# (from the repository root; the build folder is not needed).
set -euo pipefail
known="tests/layers/upward_includes.txt"

rank() {  # PATH: the layer's rank, or nothing for a file of no layer
  case "$1" in
    tessel/* | terminal/*) echo 0 ;;
    game/common.*) echo 1 ;;
    game/data/*) echo 2 ;;
    game/dungeon/*) echo 3 ;;
    game/rules/*) echo 4 ;;
    game/view/*) echo 5 ;;
    game/shell/*) echo 6 ;;
  esac
}

found="$(mktemp)"
trap 'rm -f "$found"' EXIT
while IFS= read -r file; do
  from="$(rank "$file")"
  while IFS= read -r included; do
    to="$(rank "$included")"
    [ -n "$to" ] || continue
    # Two folders of one rank (tessel and terminal) know nothing of each other either.
    if [ "$to" -gt "$from" ] || { [ "$to" -eq "$from" ] && [ "${included%%/*}" != "${file%%/*}" ]; } ||
      { [[ "$included" == terminal/* ]] && [[ "$file" =~ ^game/(common\.|dungeon/|rules/) ]]; }; then
      echo "$file -> $included"
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(git ls-files 'tessel/*.hpp' 'terminal/*.[ch]pp' 'game/*.[ch]pp') | sort >"$found"

status=0
if new="$(comm -23 "$found" <(sort "$known"))" && [ -n "$new" ]; then
  echo "include_directions: includes that point up a layer:" >&2
  echo "$new" >&2
  status=1
fi
if gone="$(comm -13 "$found" <(sort "$known"))" && [ -n "$gone" ]; then
  echo "include_directions: these upward includes are gone; take them off $known:" >&2
  echo "$gone" >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "include_directions: $(wc -l <"$found") upward includes, all known"
exit "$status"
