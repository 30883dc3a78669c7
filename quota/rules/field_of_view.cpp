// The player's field of view: one straight line through the glued space to every view cell
// within sight range. Lines that begin with the same steps share the walk of those steps (see
// sight_lines); whether a cell is seen still depends on its own line alone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"
#include "quota/rules/message_log.hpp"
#include "quota/rules/sight_lines.hpp"

namespace quota {

namespace {

using tessel::map_pos;
using tessel::position;

// A line being walked: the cell it has reached. A wall is seen and hides what lies behind it,
// so no line goes on through one.
struct sight_walk {
  const game_map::topology_type* topology;
  const game_map* map;
  position<map_pos> at;
  int index = -1;  // at's chart index

  // Becomes `from` moved by one step in direction d. From the identity frame the map's compiled
  // steps answer; elsewhere the topology does. Field by field rather than a copy and a step:
  // the walk reads its parent's position just after writing it, and a whole-object copy would
  // read it back in other widths than it was written, which stalls the processor.
  sight_lines::reach follow(const sight_walk& from, tessel::dirN<8> d) {
    topology = from.topology;
    map = from.map;
    if (from.index >= 0 && from.at.orientation() == tessel::symN<8>::identity()) {
      const std::uint8_t step = map->sight_step(from.index, d);
      if (step == game_map::STEP_OFF) {
        index = -1;
        return sight_lines::reach::blocked;
      }
      if (step != game_map::STEP_ASK) {
        index = from.index + map->step_offset(d);
        at.cell() = from.at.cell() + tessel::deltas8.delta(d);
        at.level() = from.at.level();
        at.orientation() = from.at.orientation();
        at.none = false;
        return step == game_map::STEP_FLOOR ? sight_lines::reach::open : sight_lines::reach::last;
      }
    }
    // The map's own topology type, called directly so that the move is inlined into the walk.
    const position<map_pos> next = topology->game_map::topology_type::neighbour(from.at, d);
    at.location() = next.location();
    at.orientation().flip = next.orientation().flip;
    at.orientation().rot = next.orientation().rot;
    at.none = next.none;
    index = map->cell_index(at);
    if (index < 0) return sight_lines::reach::blocked;
    return map->mTerrain->by_index(index) == game_map::FLOOR ? sight_lines::reach::open
                                                             : sight_lines::reach::last;
  }

  // Whether the cells from at + low to at + high are open floor that the topology moves over by
  // plain translations; only in the identity frame are the view's offsets the map's own.
  bool open_box(tessel::vec low, tessel::vec high) const {
    if (at.orientation() != tessel::symN<8>::identity()) return false;
    return map->open_plain(at.level(), at.cell() + low, at.cell() + high);
  }

  // Becomes `from` moved by `offset` inside a box that open_box accepted: what the steps there
  // would have given.
  void shift(const sight_walk& from, tessel::vec offset) {
    topology = from.topology;
    map = from.map;
    at.cell() = from.at.cell() + offset;
    at.level() = from.at.level();
    at.orientation() = from.at.orientation();
    at.none = false;
    index = map->cell_index(at);
  }
};

// Within sight range but not seen now: (INT_MAX, INT_MAX) on level 0, not none.
position<map_pos> unlit() { return position<map_pos>(game_map::outside()); }

}  // namespace

void game::field_of_view(const std::shared_ptr<actor>& viewer) {
  // Only the last pass set view cells, so only its actors need theirs taken back.
  for (const std::shared_ptr<actor>& was_seen : mInView)
    was_seen->mViewCell = position<tessel::vec>();
  mInView.clear();
  viewer->mViewCell = position<tessel::vec>(tessel::vec(0, 0));
  mInView.push_back(viewer);

  view_record& view = *viewer->mView;
  view_record& memory = *viewer->mMemory;
  const position<map_pos> origin = viewer->mPosition;
  const sight_lines& lines = mSightLines;
  // From off the map no line leads anywhere; every cell in range is then unlit.
  const bool placed = mMap.contains(origin);

  // The cells in range lit now: (index in mInRange, chart index of what it shows).
  std::vector<lit_cell>& lit = mLitNow;
  lit.clear();
  // The lines only look at the terrain, which nothing in a pass changes, so they are all
  // walked before the seen cells are handled in the view's order.
  if (placed) {
    lines.trace(sight_walk{mMap.mTopology.get(), &mMap, origin, mMap.cell_index(origin)},
                [&](std::size_t i, const sight_walk& walk) {
                  const tessel::vec cell = lines.mInRange[i].cell;
                  view[cell] = walk.at;
                  memory[cell] = walk.at;
                  lit.push_back({i, walk.index});
                });
  }
  std::sort(lit.begin(), lit.end(),
            [](const lit_cell& a, const lit_cell& b) { return a.in_range < b.in_range; });

  // Unlit cells show `dark`, the centre (which no line reaches) the viewer's own position. The
  // pass is the only writer of the view, so of a view it lit last time only the cells lit then
  // and not now need it; any other view is swept whole.
  const position<map_pos> dark = unlit();
  const auto darken = [&](std::size_t i) {
    const sight_lines::view_cell& in_range = lines.mInRange[i];
    view[in_range.cell] = in_range.distance == 0 ? origin : dark;
  };
  auto now = lit.begin();
  if (mLitView == viewer->mView) {
    for (const lit_cell& before : mLitBefore) {
      while (now != lit.end() && now->in_range < before.in_range) ++now;
      if (now == lit.end() || now->in_range != before.in_range) darken(before.in_range);
    }
    if (lines.mCentre != sight_lines::NO_CENTRE) darken(lines.mCentre);
  } else {
    for (std::size_t i = 0; i < lines.mInRange.size(); ++i) {
      while (now != lit.end() && now->in_range < i) ++now;
      if (now == lit.end() || now->in_range != i) darken(i);
    }
    mLitView = viewer->mView;
  }
  mLitBefore.swap(mLitNow);

  // Only a creature that the map window shows, and has not shown for more than a few rounds,
  // is news: one that stays in view, stands in sight beyond the window's edge, or steps in and
  // out at that edge does not stop a walk again and again.
  const configuration& c = config();
  const auto in_window = [&c](tessel::vec cell) {
    return cell.x >= c.FOV_SPARE && cell.x < c.FOV_SPARE + c.FOV_WIDTH && cell.y >= c.FOV_SPARE &&
           cell.y < c.FOV_SPARE + c.FOV_HEIGHT;
  };
  const auto forgotten = [this](std::int32_t last_shown) {
    return mRound - last_shown - 1 > REMEMBERED_ROUNDS;
  };
  for (auto shown = mLastInWindow.begin(); shown != mLastInWindow.end();)
    shown = forgotten(shown->second) ? mLastInWindow.erase(shown) : std::next(shown);
  const bool walking = viewer->mTravelling;
  const bool only_news = c.mPresentation.news == travel_news::new_in_the_window;
  for (const lit_cell& shown : mLitBefore) {
    const sight_lines::view_cell& in_range = lines.mInRange[shown.in_range];
    if (viewer == mPlayer) mSeen[static_cast<std::size_t>(shown.index)] = true;
    if (in_range.distance == 0) continue;
    const std::shared_ptr<actor>& seen = mMap.mActors->at_index(shown.index);
    if (!seen || seen == viewer) continue;
    if (hostile(seen->mAllegiance, viewer->mAllegiance) &&
        (!only_news || in_window(in_range.cell))) {
      // Those not shown lately have been dropped above.
      const bool news = !only_news || mLastInWindow.count(seen->mId) == 0;
      if (only_news) mLastInWindow[seen->mId] = mRound;
      if (news && walking && viewer == mPlayer) {
        const std::string why = "You see " + with_article(seen->mStats.name) + ".";
        stop_travel(why.c_str());
      }
    }
    seen->mViewCell = position<tessel::vec>(in_range.cell);
    mInView.push_back(seen);
    if (mNoticeRound < mRound) event_los(seen, in_range.distance).apply(*this);
  }
  mNoticeRound = mRound;
}

}  // namespace quota
