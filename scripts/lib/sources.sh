# The C++ sources that .clang-format governs (every tracked .cpp, .hpp and .h) and the one way
# both scripts/format and the formatting check run clang-format on them. Sourced, not run;
# needs QUOTA_ROOT.

# quota_cxx_sources: the tracked C++ files, one a line, relative to QUOTA_ROOT; fails when git
# lists none, as outside a git checkout (clang-format given no file would wait on its input).
quota_cxx_sources() {
  local listed
  listed="$(git -C "$QUOTA_ROOT" ls-files -- '*.cpp' '*.hpp' '*.h' 2>/dev/null)" || listed=""
  [ -n "$listed" ] || { echo "git lists no C++ files in $QUOTA_ROOT" >&2; return 1; }
  echo "$listed"
}

# quota_clang_format ARG...: clang-format with the repository's style file named outright, so
# that a missing or broken .clang-format is an error rather than a silent fallback style.
quota_clang_format() {
  clang-format --style="file:$QUOTA_ROOT/.clang-format" "$@"
}
