/*
 * Builds and searches the threshold table; with 10 levels, 399 experience gives level 1 and 400
 * level 2.
 */
#include "quota/rules/level_table.hpp"

namespace quota {

level_table make_level_table(int levels) {
  level_table table;
  for (int i = 0; i < levels; ++i) table[10 * levels * i * i] = i;
  return table;
}

int level_in(const level_table& table, int xp) {
  const auto entry = table.lower_bound(xp);
  return entry == table.end() ? 0 : entry->second;
}

}  // namespace quota
