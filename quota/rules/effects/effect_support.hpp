// quota/rules/effects/effect_support.hpp — small queries and the walking flood shared by the effect
// handlers.
//
// Every handler asks the map's `contains` before it reads a cell of its containers or fields.
// The flood fills a distance field over open floor up to "PATHING_MAX_DISTANCE"; a source off
// the map leaves the field empty.
#pragma once

#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "quota/dungeon/game_map.hpp"

namespace quota {

// The player's last field-of-view pass gave the actor a view cell.
bool in_player_view(const actor& a);

// Resets the field and floods it from `source` through unblocked cells, without position
// transforms, as far as the configuration's "PATHING_MAX_DISTANCE" allows.
void flood_walkable(const configuration& settings, const game_map& map, game_map::field_type& field,
                    const tessel::position<tessel::map_pos>& source);

}  // namespace quota
