#!/usr/bin/env bash
# A seed names one dungeon whatever compiler built the generator: the generator is built again
# here with clang++ and must write, byte for byte, what the build's own generator writes for the
# same seeds (an order of random draws left to the compiler shows up as another dungeon).
# Usage: bash tests/dungeon_tool/same_dungeon_any_compiler.sh BUILD_DIR (from the repository root).
set -euo pipefail
build_dir="$(cd "${1:?usage: same_dungeon_any_compiler.sh BUILD_DIR}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

command -v clang++ >/dev/null || { echo "same_dungeon_any_compiler: clang++ is not installed" >&2; exit 1; }
clang++ -std=c++17 -O1 -I. tools/dungeon/*.cpp -o "$work/clang-dungeon"

status=0
for seed in 1 2 3 17 4242; do
  for size in "" "--levels 3 --width 120 --height 40"; do
    # shellcheck disable=SC2086 # the size options are words of their own
    "$build_dir/quota-dungeon" --seed "$seed" $size --output "$work/built.txt"
    # shellcheck disable=SC2086
    "$work/clang-dungeon" --seed "$seed" $size --output "$work/clang.txt"
    if ! cmp -s "$work/built.txt" "$work/clang.txt"; then
      echo "same_dungeon_any_compiler: seed $seed ${size:-(default size)}: the clang++ build writes another dungeon" >&2
      status=1
    fi
  done
done
exit "$status"
