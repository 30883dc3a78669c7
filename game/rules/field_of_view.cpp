// The player's field of view: one straight line through the glued space to every view cell
// within sight range. Lines that begin with the same steps share the walk of those steps (see
// sight_lines); whether a cell is seen still depends on its own line alone.
#include "game/data/actor.hpp"
#include "game/rules/events.hpp"
#include "game/rules/game.hpp"
#include "game/rules/sight_lines.hpp"
#include "game/shell/config.hpp"
#include "game/view/view_geometry.hpp"

namespace quota {

namespace {

using tessel::map_pos;
using tessel::position;

// A line being walked: the cell it has reached and whether it has passed through a wall (which
// is itself seen; nothing behind it is). Kept small: the walk copies it at every branch.
struct sight_walk {
  const game_map::topology_type* topology;
  const game_map* map;
  position<map_pos> at;
  bool wall = false;

  bool step(tessel::dirN<8> d) {
    at = topology->neighbour(at, d);
    // Open floor is always a cell of the map, so only a blocked answer needs the chart.
    if (!map->is_blocked(at)) return !wall;
    if (wall || !map->contains(at)) return false;
    wall = true;
    return true;
  }
};

// Within sight range but not seen now: (INT_MAX, INT_MAX) on level 0, not none.
position<map_pos> unlit() { return position<map_pos>(game_map::outside()); }

// The view's lines depend only on the view frame, the range and the pather's steps, all fixed
// for the run: they are laid out once, on the first pass, and never change.
const sight_lines& view_lines(const tessel::bresenham_pather_8<map_pos>& pather) {
  const configuration& settings = config();
  static const sight_lines lines(*settings.mViewGrid, *settings.mViewCells,
                                 settings.FOV_MAX_RANGE, pather);
  return lines;
}

}  // namespace

void game::field_of_view(const std::shared_ptr<actor>& viewer) {
  for (const auto& entry : mTurnOrder) entry.second->mViewCell = position<tessel::vec>();
  viewer->mViewCell = position<tessel::vec>(tessel::vec(0, 0));

  const configuration& settings = config();
  const tessel::aligned_grid& grid = *settings.mViewGrid;
  view_record& view = *viewer->mView;
  view_record& memory = *viewer->mMemory;
  const position<map_pos> origin = viewer->mPosition;
  // From off the map no line leads anywhere; every cell in range is then unlit.
  const bool placed = mMap.contains(origin);

  const position<map_pos> dark = unlit();
  for (const tessel::vec cell : *settings.mViewCells) {
    if (view_distance(grid, cell) > settings.FOV_MAX_RANGE) continue;
    const tessel::vec offset = view_offset(grid, cell);
    view[cell] = offset.x == 0 && offset.y == 0 ? origin : dark;
  }
  // The lines only look at the terrain, which nothing in a pass changes, so they are all
  // walked before the seen cells are handled in the view's order.
  if (placed) {
    view_lines(mPather).trace(sight_walk{mMap.mTopology.get(), &mMap, origin},
                              [&](tessel::vec cell, const sight_walk& walk) {
                                view[cell] = walk.at;
                                memory[cell] = walk.at;
                              });
  }

  for (const tessel::vec cell : *settings.mViewCells) {
    const tessel::vec offset = view_offset(grid, cell);
    const int distance = view_distance(grid, cell);
    if (!placed || distance > settings.FOV_MAX_RANGE || (offset.x == 0 && offset.y == 0)) continue;
    const position<map_pos>& seen_at = view[cell];
    // A seen cell holds a position of the map, which is never the unlit outside position.
    if (seen_at.value() == game_map::outside()) continue;
    const std::shared_ptr<actor> seen = mMap.mActors->at(seen_at);
    if (!seen || seen == viewer) continue;
    // An enemy in sight stops auto-travel.
    if (hostile(seen->mAllegiance, viewer->mAllegiance)) viewer->mTravelling = false;
    seen->mViewCell = position<tessel::vec>(cell);
    if (mNoticeRound < mRound) event_los(seen, distance).apply(*this);
  }
  mNoticeRound = mRound;
}

}  // namespace quota
