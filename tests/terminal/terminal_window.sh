# Runs the window backend's tests on a virtual display: bash terminal_window.sh BUILD_DIR
# (test_terminal skips them where there is no display).
set -eu
build_dir="$1"
program="$build_dir/test_terminal"
[ -x "$program" ] || { echo "terminal_window: $program is not built" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "terminal_window: Xvfb is not installed" >&2; exit 1; }

display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 640x480x24 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 50); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
[ -s "$display_file" ] || { echo "terminal_window: Xvfb did not start" >&2; exit 1; }

DISPLAY=":$(cat "$display_file")" TERMINAL_BACKEND=window \
  timeout 60 "$program" --gtest_filter='Window.*' 2>&1 |
  tee /dev/stderr | grep -q '\[  PASSED  \] 1 test'
