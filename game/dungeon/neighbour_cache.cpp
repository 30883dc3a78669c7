/*
 * Copies the neighbour lists of the accepted chart cells into one flat array, with a start and a
 * count per chart index to find each list again. Both walking methods turn the position into a
 * slot and replay its stretch of the array; a position without a slot goes to the base. After
 * construction these tables are only read.
 */
#include "game/dungeon/neighbour_cache.hpp"

namespace quota {

using tessel::map_pos;
using tessel::position;

// The sizes and the finder come from mCells, since the parameter is empty once moved from; mCells
// must stay declared before them.
neighbour_cache::neighbour_cache(std::shared_ptr<const base_type> base,
                                 std::shared_ptr<const tessel::chart<map_pos>> cells,
                                 const std::function<bool(const map_pos&)>& keep)
    : mBase(std::move(base)), mCells(std::move(cells)),
      mFirst(static_cast<std::size_t>(mCells->size()), -1),
      mCount(static_cast<std::size_t>(mCells->size()), 0), mFind(mCells.get()) {
  std::vector<position<map_pos>> walk;
  mCells->for_each([&](position<map_pos> c) {
    if (!keep(c.value())) return true;
    const std::size_t i = static_cast<std::size_t>(mCells->index(c));
    walk.clear();
    mBase->append_neighbours(c, walk);
    // After lists of 8 and 5 neighbours the third starts at 13. A cell without neighbours still
    // gets a start, with count 0, and so replays as an empty walk.
    mFirst[i] = static_cast<int>(mNeighbours.size());
    mCount[i] = static_cast<int>(walk.size());
    mNeighbours.insert(mNeighbours.end(), walk.begin(), walk.end());
    return true;
  });
}

int neighbour_cache::slot_of(const position<map_pos>& p) const {
  // Chart membership ignores orientation; the memo holds the identity orientation only.
  if (p.none || p.orientation() != tessel::symN<8>::identity()) return -1;
  const int i = mFind(p.value());
  // A chart cell that keep refused still has start -1, so it counts as not remembered.
  return i < 0 || mFirst[static_cast<std::size_t>(i)] < 0 ? -1 : i;
}

void neighbour_cache::for_each_neighbour(position<map_pos> p, visitor f) const {
  const int slot = slot_of(p);
  if (slot < 0) return mBase->for_each_neighbour(p, f);
  const int first = mFirst[static_cast<std::size_t>(slot)];
  const int count = mCount[static_cast<std::size_t>(slot)];
  for (int i = first; i < first + count; ++i)
    if (!f(mNeighbours[static_cast<std::size_t>(i)])) return;
}

position<map_pos> neighbour_cache::neighbour(position<map_pos> p, tessel::dirN<8> d) const {
  return mBase->neighbour(p, d);
}

void neighbour_cache::append_neighbours(position<map_pos> p,
                                        std::vector<position<map_pos>>& out) const {
  const int slot = slot_of(p);
  if (slot < 0) return mBase->append_neighbours(p, out);
  const int first = mFirst[static_cast<std::size_t>(slot)];
  const int count = mCount[static_cast<std::size_t>(slot)];
  out.insert(out.end(), mNeighbours.begin() + first, mNeighbours.begin() + first + count);
}

}  // namespace quota
