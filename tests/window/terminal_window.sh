# Runs the window backend's tests on a virtual display: bash terminal_window.sh BUILD_DIR
# (test_window skips them where there is no display).
set -eu
build_dir="$1"
program="$build_dir/test_window"
[ -x "$program" ] || { echo "terminal_window: $program is not built" >&2; exit 1; }
for needed in Xvfb xdotool; do
  command -v "$needed" >/dev/null || { echo "terminal_window: $needed is not installed" >&2; exit 1; }
done

check=terminal_window
# shellcheck source=tests/support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
start_display 640x480x24

TERMINAL_BACKEND=window \
  timeout 60 "$program" --gtest_filter='Window.*:X11Errors.*' 2>&1 |
  tee /dev/stderr | grep -q '\[  PASSED  \] 4 tests'
