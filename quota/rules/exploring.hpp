// quota/rules/exploring.hpp — the walks that one key asks for: exploring the level the player
// stands on, and going down or up through the nearest doorway he has seen.
//
// Each starts a walk as a chosen travel destination does (the scheduler's continue_travel takes
// the steps and stops it as it stops any walk), or says in one line why there is none. Goals
// are looked for on the player's level only: the search passes through no doorway, but a
// doorway that leads off the level is a cell of it. Nothing here uses a turn.
#pragma once

namespace quota {

class game;

// Walks to the nearest cell of the player's level that he has never seen and can reach; the
// scheduler calls it again on arrival, or once that cell has come into sight, until none is
// left. False, with a line saying so, when there is none; the walk then stops.
bool explore(game& g);
// Walks to the nearest doorway that the player has seen and that leads `step` levels on (1
// down, -1 up), and through it onto that level.
void start_doorway_walk(game& g, int step);

}  // namespace quota
