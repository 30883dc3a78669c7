#!/usr/bin/env bash
# "quota --help" prints the usage on stdout, nothing on stderr, and ends with status 0 without
# opening a window or running the generator. Usage: bash tests/shell/help_option.sh BUILD_DIR
set -euo pipefail
build_dir="$(cd "${1:?usage: help_option.sh BUILD_DIR}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
(cd "$work" && timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY "$build_dir/quota" --help \
  >"$work/out.txt" 2>"$work/err.txt") || status=$?
fail() { echo "help_option: $*" >&2; exit 1; }
[ "$status" -eq 0 ] || fail "status $status, expected 0"
grep -q '^usage: quota ' "$work/out.txt" || fail "no usage on stdout: $(cat "$work/out.txt")"
[ ! -s "$work/err.txt" ] || fail "stderr is not empty: $(cat "$work/err.txt")"
echo "help_option: ok"
