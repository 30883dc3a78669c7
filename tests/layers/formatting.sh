#!/usr/bin/env bash
# Every tracked C++ file is laid out as .clang-format says: the check fails naming the files
# that clang-format would change (scripts/format rewrites them). Usage:
# bash tests/layers/formatting.sh [BUILD_DIR] (the build folder is not needed).
set -euo pipefail
QUOTA_ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
source "$QUOTA_ROOT/scripts/lib/sources.sh"

if ! command -v clang-format >/dev/null; then
  echo "formatting: clang-format is not installed (Debian package clang-format)" >&2
  exit 1
fi

cd "$QUOTA_ROOT"
listed="$(quota_cxx_sources)"
mapfile -t sources <<<"$listed"
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
# With -Werror every difference is an "error:" line that starts with the file's name.
if quota_clang_format --dry-run -Werror "${sources[@]}" 2>"$report"; then
  echo "formatting: ${#sources[@]} files follow .clang-format"
  exit 0
fi
differing="$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
  "$report" | sort -u)"
if [ -z "$differing" ]; then
  echo "formatting: clang-format failed: $(head -n 1 "$report")" >&2
  exit 1
fi
echo "formatting: these files differ from .clang-format ($(clang-format --version));" \
  "scripts/format rewrites them:" >&2
echo "$differing" >&2
exit 1
