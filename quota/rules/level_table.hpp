// quota/rules/level_table.hpp — the player's level for an amount of experience.
//
// A table of L levels has one entry per level i in 0 .. L − 1 at the threshold 10 × L × i²,
// ordered by decreasing threshold so that a lower-bound search finds the entry with the
// largest threshold not above the experience. Experience below every threshold (negative,
// or any experience when L < 1 leaves the table empty) gives level 0.
#pragma once

#include <functional>
#include <map>

namespace quota {

using level_table = std::map<int, int, std::greater<int>>;  // threshold → level

level_table make_level_table(int levels);

// The level of the entry with the largest threshold not above `xp`; 0 when there is none.
int level_in(const level_table& table, int xp);

}  // namespace quota
