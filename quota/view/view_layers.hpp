// quota/view/view_layers.hpp — the terminal layers the view draws on, bottom first, and what the
// panel and the pages lay under their text.
//
// Contract: a higher layer covers a lower one; pages cover everything else.
#pragma once

#include <cstdint>

namespace quota {

constexpr int TERRAIN_LAYER = 20;
constexpr int ITEM_LAYER = 30;
constexpr int ACTOR_LAYER = 40;
constexpr int PANEL_LAYER = 50;
constexpr int MESSAGE_LAYER = 51;
constexpr int PAGE_BACKGROUND_LAYER = 60;
constexpr int PAGE_TEXT_LAYER = 61;

// The tile-table key of the background under the panel and the pages.
constexpr int BACKGROUND_TILE = 3000;
// Their plain text colour.
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

}  // namespace quota
