# Shared set-up of scripts/play, scripts/test, scripts/bench and scripts/fuzz: installs the
# Debian packages a task needs (as root) or names the one apt-get line to run, then configures
# and builds. Sourced, not run.

QUOTA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
QUOTA_JOBS="$(nproc 2>/dev/null || echo 2)"

QUOTA_BUILD_PACKAGES=(cmake g++ make pkg-config picojson-dev libsdl2-dev libsdl2-image-dev
                      libsdl2-ttf-dev libx11-dev fonts-dejavu-core)
# scripts/package: the package tools that work out the package's dependencies.
QUOTA_PACKAGE_PACKAGES=(dpkg-dev file)
# scripts/format and the formatting check, which compares with what clang-format 14 (Debian
# 12's) writes.
QUOTA_FORMAT_PACKAGES=(clang-format)
QUOTA_TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xauth xdotool imagemagick python3 python3-pyte
                     clang "${QUOTA_FORMAT_PACKAGES[@]}")
# The idle figure runs the game's window on a virtual display and presses a key in it.
QUOTA_BENCH_PACKAGES=(libbenchmark-dev libtcod-dev xvfb xauth xdotool)
QUOTA_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# scripts/web: the browser build, compiled by emscripten (its own clang and node) and served by
# python3.
QUOTA_WEB_PACKAGES=(cmake make picojson-dev fonts-dejavu-core emscripten nodejs python3)
# The browser test drives the site in headless Chromium.
QUOTA_BROWSER_TEST_PACKAGES=("${QUOTA_WEB_PACKAGES[@]}" chromium chromium-driver
                             python3-selenium)

# quota_require PACKAGE...: makes sure the packages are installed.
quota_require() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq "${missing[@]}" >/dev/null ||
      { echo "apt-get could not install: ${missing[*]}" >&2; exit 1; }
  else
    echo "Quota needs these Debian packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

# quota_build DIR [CMAKE OPTION...] -- [TARGET...]: configures DIR and builds the targets
# (everything when none are given).
quota_build() {
  local dir="$1"; shift
  local options=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift
  cmake -S "$QUOTA_ROOT" -B "$QUOTA_ROOT/$dir" "${options[@]}" >/dev/null ||
    { echo "cmake could not configure $dir" >&2; exit 1; }
  local targets=()
  local target
  for target in "$@"; do targets+=(--target "$target"); done
  cmake --build "$QUOTA_ROOT/$dir" -j "$QUOTA_JOBS" "${targets[@]}" ||
    { echo "the build in $dir failed" >&2; exit 1; }
}
