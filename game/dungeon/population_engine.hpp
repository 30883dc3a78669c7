// game/dungeon/population_engine.hpp — the one random engine behind the choice of creatures and
// items, separate from the C library generator that every other random decision uses.
//
// The engine is a standard 32-bit Mersenne Twister, process-wide, seeded once from the
// platform's random device when it is first used. seed_population_engine restarts it from a
// given seed (start-up does so only when a seed was given on the command line, for repeatable
// games). Single-threaded use only.
#pragma once

#include <random>

namespace quota {

std::mt19937& population_engine();

void seed_population_engine(unsigned seed);

}  // namespace quota
