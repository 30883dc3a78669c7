// tests/soak/invariants.hpp — what must hold in a running game after every round.
//
// Contract: round_faults gives one line per broken rule (empty when all hold):
// - every actor on the map stands in the actor container where its position says, and in no
//   other cell; every occupant of the container is in the turn order;
// - no item pile holds more than ten items;
// - every living actor's health lies in 0 .. its maximum health;
// - the player's view records hold only none, the unlit position or cells of the map.
// dead_off_map lists the turn-order entries that the next step's purge must drop; after that
// step, purge_faults names any of them still there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "quota/rules/game.hpp"

namespace soak {

std::vector<std::string> round_faults(const quota::game& g);

std::vector<std::int32_t> dead_off_map(const quota::game& g);
std::vector<std::string> purge_faults(const quota::game& g,
                                      const std::vector<std::int32_t>& purged);

}  // namespace soak
