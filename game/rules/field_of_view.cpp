// The player's field of view: one straight line through the glued space to every view cell
// within sight range.
#include "game/data/actor.hpp"
#include "game/rules/events.hpp"
#include "game/rules/game.hpp"
#include "game/shell/config.hpp"
#include "game/view/view_geometry.hpp"

namespace quota {

namespace {

using tessel::map_pos;
using tessel::position;

// What one line of sight has met so far: the last position reached, whether it has passed
// through a wall (which is itself seen) and whether it was stopped before its end.
struct sight_line {
  const game_map& map;
  position<map_pos> current;
  bool wall = false;
  bool blocked = false;

  bool sight_step(position<map_pos> p) {
    current = p;
    if (p.none || !map.mChart->contains(p)) {
      blocked = true;
      return false;
    }
    if (map.is_blocked(p)) {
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

// Within sight range but not seen now: (INT_MAX, INT_MAX) on level 0, not none.
position<map_pos> unlit() { return position<map_pos>(game_map::outside()); }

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
    const tessel::vec offset = view_offset(grid, cell);
    const int distance = view_distance(grid, cell);
    if (distance > settings.FOV_MAX_RANGE) continue;
    view[cell] = unlit();
    if (offset.x == 0 && offset.y == 0) {
      view[cell] = origin;
      continue;
    }
    if (!placed) continue;

    sight_line line{mMap, position<map_pos>()};
    mPather.walk(*mMap.mTopology, origin, offset.x, offset.y,
                 [&line](position<map_pos> p) { return line.sight_step(p); });
    if (line.current.none || !mMap.mChart->contains(line.current) || line.blocked) continue;

    view[cell] = line.current;
    memory[cell] = line.current;
    const std::shared_ptr<actor> seen = mMap.mActors->at(line.current);
    if (!seen || seen == viewer) continue;
    // An enemy in sight stops auto-travel.
    if (hostile(seen->mAllegiance, viewer->mAllegiance)) viewer->mTravelling = false;
    seen->mViewCell = position<tessel::vec>(cell);
    if (mNoticeRound < mRound) event_los(seen, distance).apply(*this);
  }
  mNoticeRound = mRound;
}

}  // namespace quota
