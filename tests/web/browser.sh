# The browser build played in headless Chromium: bash browser.sh BUILD_DIR. Builds the site with
# scripts/web into BUILD_DIR/web, serves it on 127.0.0.1 and checks it against the desktop
# program of BUILD_DIR (tests/web/browser_test.py). Without emscripten, Chromium, its driver or
# selenium it says which is missing and is skipped (status 77); scripts/test installs them.
set -eu
build_dir="$(cd "$1" && pwd)"
skip() {
  echo "browser: SKIPPED: $1 is not installed (scripts/test installs it)"
  exit 77
}
command -v emcc >/dev/null || skip "emscripten (emcc)"
command -v chromium >/dev/null || skip "chromium"
command -v chromedriver >/dev/null || skip "chromium-driver (chromedriver)"
# Debian's selenium belongs to Debian's python, which another python3 on PATH may hide.
python=""
for candidate in python3 /usr/bin/python3; do
  if "$candidate" -c 'import selenium' 2>/dev/null; then python="$candidate"; break; fi
done
[ -n "$python" ] || skip "python3-selenium"
[ -x "$build_dir/quota" ] || { echo "browser: $build_dir/quota is not built" >&2; exit 1; }
QUOTA_WEB_BUILD="$build_dir/web" scripts/web >/dev/null
exec "$python" "$(dirname "${BASH_SOURCE[0]}")/browser_test.py" "$build_dir"
