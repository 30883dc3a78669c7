#!/usr/bin/env bash
# The folders form layers that include only downward:
#   tessel, terminal  <  quota/common  <  quota/data  <  quota/dungeon  <  quota/rules  <  quota/view
#   <  quota/shell
# A file may include its own folder and the folders below it; of the game, only the data (for
# the key names), the view and the shell reach the terminal: the rules never draw or read it.
# The terminal's core includes no SDL; the SDL window and pictures live in terminal/sdl/.
# Fails naming every include that breaks this. Usage: bash tests/layers/include_directions.sh
# [BUILD_DIR] (from the repository root; the build folder is not needed).
set -euo pipefail

rank() {  # PATH: the layer's rank, or nothing for a file of no layer
  case "$1" in
    tessel/* | terminal/*) echo 0 ;;
    quota/common/*) echo 1 ;;
    quota/data/*) echo 2 ;;
    quota/dungeon/*) echo 3 ;;
    quota/rules/*) echo 4 ;;
    quota/view/*) echo 5 ;;
    quota/shell/*) echo 6 ;;
  esac
}

wrong="$(
  git ls-files 'tessel/*.hpp' 'terminal/*.[ch]pp' 'quota/*.[ch]pp' | while IFS= read -r file; do
    from="$(rank "$file")"
    sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file" | while IFS= read -r included; do
      to="$(rank "$included")"
      [ -n "$to" ] || continue
      # Two folders of one rank (tessel and terminal) know nothing of each other either.
      if [ "$to" -gt "$from" ] ||
        { [ "$to" -eq "$from" ] && [ "${included%%/*}" != "${file%%/*}" ]; } ||
        { [[ "$included" == terminal/* ]] && [[ "$file" =~ ^quota/(common/|dungeon/|rules/) ]]; }; then
        echo "$file -> $included"
      fi
    done
  done
)"
# The terminal's core and the game need no drawing library: SDL is reached only through
# terminal/sdl/, and of the game only the shell, which opens the window, reaches that.
wrong+="$(
  git ls-files 'terminal/*.[ch]pp' 'quota/*.[ch]pp' | while IFS= read -r file; do
    case "$file" in terminal/sdl/*) continue ;; esac
    sed -n 's/^#include [<"]\(SDL[^">]*\|terminal\/sdl\/[^">]*\)[">].*/\1/p' "$file" |
      while IFS= read -r included; do
        [[ "$file" == quota/shell/* && "$included" == terminal/sdl/* ]] || echo "$file -> $included"
      done
  done
)"
if [ -n "$wrong" ]; then
  echo "include_directions: includes against the layers:" >&2
  echo "$wrong" >&2
  exit 1
fi
echo "include_directions: every include points down a layer"
