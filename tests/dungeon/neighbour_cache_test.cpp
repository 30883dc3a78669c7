/*
 * Compares the neighbour cache with the map topology it wraps, for every cell of a small dungeon
 * with one doorway. Each question is put to both objects through the same helpers, and the answers
 * must agree in content and order.
 */
#include "game/dungeon/neighbour_cache.hpp"

#include <gtest/gtest.h>

#include "game/dungeon/game_map.hpp"
#include "tests/dungeon/map_fixture.hpp"

namespace quota {
namespace {

using tessel::map_pos;
using tessel::position;
using tessel::symN;

using neighbour_cache_test = testing::map_files;

std::vector<position<map_pos>> walk(const tessel::topology<map_pos, tessel::dirN<8>>& t,
                                    const position<map_pos>& p) {
  std::vector<position<map_pos>> out;
  t.append_neighbours(p, out);
  return out;
}

std::vector<position<map_pos>> visit(const tessel::topology<map_pos, tessel::dirN<8>>& t,
                                     const position<map_pos>& p) {
  std::vector<position<map_pos>> out;
  t.for_each_neighbour(p, [&](position<map_pos> q) { out.push_back(q); });
  return out;
}

// Compares element by element, so order counts. Two positions that are both none are equal
// whatever else they hold, which a plain comparison of the vectors would not ensure.
bool same(const std::vector<position<map_pos>>& a, const std::vector<position<map_pos>>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].none != b[i].none || (!a[i].none && a[i] != b[i])) return false;
  return true;
}

TEST_F(neighbour_cache_test, AnswersExactlyAsTheMapTopology) {
  std::string cells = filled('.');
  // The two markers join (row 4, column 5) of level 0 to (row 2, column 9) of level 1, so some
  // walks cross between levels. The file must be written before the map is built.
  cells[at(0, 4, 5)] = 'a';
  cells[at(1, 2, 9)] = 'a';
  write(config().DUNGEON_FILENAME, cells);
  const game_map map;
  // Only the even columns are remembered: both the replayed and the delegated walks are asked.
  const neighbour_cache cache(map.mTopology, map.mChart,
                              [](const map_pos& p) { return p.cell().x % 2 == 0; });
  for (const map_pos& cell : *map.mRange)
    for (const symN<8>& orientation : {symN<8>(), symN<8>(true, 3), symN<8>(false, 2)}) {
      const position<map_pos> p(map_pos(cell.location(), orientation));
      EXPECT_TRUE(same(walk(cache, p), walk(*map.mTopology, p)));
      EXPECT_TRUE(same(visit(cache, p), visit(*map.mTopology, p)));
      // Single answers are wrapped in one-element vectors to reuse the comparison that handles
      // none.
      EXPECT_TRUE(same({cache.neighbour(p, 2)}, {map.mTopology->neighbour(p, 2)}));
    }
  // A position that is none belongs to no cell, so the loop above cannot cover it.
  EXPECT_TRUE(same(walk(cache, position<map_pos>()), walk(*map.mTopology, position<map_pos>())));
}

}  // namespace
}  // namespace quota
