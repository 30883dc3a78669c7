// quota/view/panel_colours.hpp — the colours that mark the player's specials on the panel, shared
// by the panel and the help page that explains them.
//
// Every colour reads at 4.5:1 or better against the panel tile (#161a24); the fixed rows' own
// colours need not.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace quota {

constexpr std::uint32_t BOTH_ABILITIES = 0xFF00FF00;
constexpr std::uint32_t LEFT_ABILITY = 0xFF6A8CFF;
// The left-click colour of the fixed rows, which need not read as well.
constexpr std::uint32_t STATED_LEFT_ABILITY = 0xFF4040FF;
constexpr std::uint32_t RIGHT_ABILITY = 0xFFFF4040;  // 5.0:1
// The right-click colour of the fixed rows (4.35:1).
constexpr std::uint32_t STATED_RIGHT_ABILITY = 0xFFFF0000;
constexpr std::uint32_t PASSIVE = 0xFF8A8A8A;

// `text` in `colour`, then white again, in the terminal's markup.
inline std::string coloured(const std::string& text, std::uint32_t colour) {
  char tag[32];
  std::snprintf(tag, sizeof tag, "[color=0x%08X]", static_cast<unsigned>(colour));
  return tag + text + "[color=white]";
}

}  // namespace quota
