// game/rules/effect_support.hpp — small queries and the walking flood shared by the effect
// handlers.
//
// on_map tells whether a position may be used to read the map's containers and fields; every
// handler asks it before touching a cell. The flood fills a distance field over open floor up
// to "PATHING_MAX_DISTANCE"; a source off the map leaves the field empty.
#pragma once

#include "game/data/actor.hpp"
#include "game/dungeon/game_map.hpp"

namespace quota {

// Not none and a cell of the map's chart.
bool on_map(const game_map& map, const tessel::position<tessel::map_pos>& p);

// The player's last field-of-view pass gave the actor a view cell.
bool in_player_view(const actor& a);

// Resets the field and floods it from `source` through unblocked cells, without position
// transforms, as far as "PATHING_MAX_DISTANCE" allows.
void flood_walkable(const game_map& map, game_map::field_type& field,
                    const tessel::position<tessel::map_pos>& source);

}  // namespace quota
