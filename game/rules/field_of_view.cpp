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

// What one line of sight has met so far: the last position reached, whether it has passed
// through a wall (which is itself seen) and whether it was stopped before its end.
struct sight_line {
  const game_map* map;
  position<map_pos> current;
  bool wall = false;
  bool blocked = false;

  bool sight_step(position<map_pos> p) {
    current = p;
    // Open floor is always a cell of the map, so only a blocked answer needs the chart.
    const bool open = !map->is_blocked(p);
    if (!open && (p.none || !map->mChart->contains(p))) {
      blocked = true;
      return false;
    }
    if (!open) {
      if (wall) {
        blocked = true;
        return false;
      }
      wall = true;
      return true;
    }
    if (wall) {
      blocked = true;
      return false;
    }
    return true;
  }
};

// A line being walked: the walker's cursor and what the line has met.
struct sight_walk {
  const game_map::topology_type* topology;
  position<map_pos> at;
  sight_line line;

  bool step(tessel::dirN<8> d) {
    at = topology->neighbour(at, d);
    return line.sight_step(at);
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
  const bool placed = !origin.none && mMap.mChart->contains(origin);

  for (const tessel::vec cell : *settings.mViewCells) {
    if (view_distance(grid, cell) > settings.FOV_MAX_RANGE) continue;
    const tessel::vec offset = view_offset(grid, cell);
    view[cell] = offset.x == 0 && offset.y == 0 ? origin : unlit();
  }
  // The lines only look at the terrain, which nothing in a pass changes, so they are all
  // walked before the seen cells are handled in the view's order.
  if (placed) {
    view_lines(mPather).trace(sight_walk{mMap.mTopology.get(), origin, sight_line{&mMap, {}}},
                              [&](tessel::vec cell, const sight_walk& walk) {
                                view[cell] = walk.line.current;
                                memory[cell] = walk.line.current;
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
