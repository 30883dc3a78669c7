#include "quota/dungeon/game_map.hpp"

#include <algorithm>
#include <climits>

#include "quota/common/failure.hpp"
#include "quota/dungeon/dungeon_text.hpp"
#include "quota/dungeon/level_reach.hpp"

namespace quota {

namespace {

using tessel::dirN;
using tessel::level_pos;
using tessel::map_pos;
using tessel::position;
using tessel::symN;
using glue = game_map::topology_type::glue;
using cut = game_map::topology_type::cut;

game_map::terrain_t terrain_of(char c) {
  return c == WALL_CHARACTER ? game_map::WALL : game_map::FLOOR;
}

std::size_t cells_to_read(int levels, int width, int height) {
  // A non-positive count of any kind means nothing to read, not a wrapped-around huge count.
  if (levels <= 0 || width <= 0 || height <= 0) return 0;
  return static_cast<std::size_t>(levels) * static_cast<std::size_t>(width) *
         static_cast<std::size_t>(height);
}

}  // namespace

game_map::game_map(const configuration& settings, random_source& random, const dungeon_text& text)
    : mRandom(random) {
  const int levels = settings.DUNGEON_LEVELS;
  const int width = settings.LEVEL_WIDTH;
  const int height = settings.LEVEL_HEIGHT;
  const int trimmed_width = settings.LEVEL_WIDTH_TRIM;
  const int trimmed_height = settings.LEVEL_HEIGHT_TRIM;
  const int padding = settings.LEVEL_PADDING;

  mLevelWidth = width;
  mLevelHeight = height;
  std::vector<const tessel::chart<tessel::vec>*> grids;
  std::vector<const tessel::topology<tessel::vec, dirN<8>>*> rectangles;
  for (int level = 0; level < levels; ++level) {
    mGrids.push_back(std::make_unique<tessel::aligned_grid>(width, height));
    mRectangles.push_back(
        std::make_unique<tessel::rectangle_topology<8>>(tessel::square8, 0, width, 0, height));
    grids.push_back(mGrids.back().get());
    rectangles.push_back(mRectangles.back().get());
  }
  mLevelChart = std::make_shared<level_chart_type>(grids);
  mLevelTopology = std::make_shared<level_topology_type>(rectangles);

  std::vector<terrain_t> scratch(static_cast<std::size_t>(mLevelChart->size()), WALL);

  // Reading index -> level position; with a negative padding a read cell can fall outside its
  // level, and such cells are dropped rather than written past the level.
  auto cell_at = [&](std::size_t i) {
    const std::size_t per_row = static_cast<std::size_t>(trimmed_width);
    const std::size_t per_level = per_row * static_cast<std::size_t>(trimmed_height);
    return position<level_pos>(level_pos(padding + static_cast<int>(i % per_row),
                                         padding + static_cast<int>(i % per_level / per_row),
                                         static_cast<unsigned>(i / per_level)));
  };
  const std::size_t read_cells =
      std::min(text.mCells.size(), cells_to_read(levels, trimmed_width, trimmed_height));
  for (std::size_t i = 0; i < read_cells; ++i) {
    const position<level_pos> q = cell_at(i);
    if (mLevelChart->contains(q))
      scratch[static_cast<std::size_t>(mLevelChart->index(q))] = terrain_of(text.mCells[i]);
  }

  std::vector<glue> glues;
  std::vector<cut> cuts;
  for (const auto& marker : text.mMarkers) {
    const std::vector<std::size_t>& cells = marker.second;
    if (cells.size() < 2 || cells[1] >= read_cells) continue;
    const position<level_pos> a = cell_at(cells[0]);
    const position<level_pos> b = cell_at(cells[1]);
    if (!mLevelChart->contains(a) || !mLevelChart->contains(b)) continue;
    // B first, so B names the joined cell; the cuts make it a doorway from A's west to B's east.
    glues.emplace_back(b.value(), map_pos(a.value(), symN<8>::identity()));
    mDoorways.push_back(
        {map_pos(b.value(), symN<8>::identity()), a.value().level(), b.value().level()});
    for (int direction : {2, 1, 3}) cuts.emplace_back(a.value(), dirN<8>(direction));
    for (int direction : {6, 7, 5}) cuts.emplace_back(b.value(), dirN<8>(direction));
  }

  mChart = std::make_shared<chart_type>(mLevelChart.get());
  mTopology =
      std::make_shared<topology_type>(*mLevelTopology, cuts, tessel::dirs8, glues, mLevelChart);
  mRange = std::make_shared<tessel::range<map_pos>>(mChart.get());
  mTerrain = std::make_shared<tessel::container<map_pos, terrain_t>>(mChart.get());
  mActors = std::make_shared<actor_container>(mChart.get());
  mItems = std::make_shared<item_container>(mChart.get(), ITEMS_PER_CELL);

  for (const map_pos& p : *mRange)
    (*mTerrain)[p] = scratch[static_cast<std::size_t>(mChart->index(p))];

  collect_floor();
  count_open_plain();
  mDoorwayOfCell.assign(static_cast<std::size_t>(mChart->size()), -1);
  for (std::size_t i = 0; i < mDoorways.size(); ++i)
    mDoorwayOfCell[static_cast<std::size_t>(cell_index(position<map_pos>(mDoorways[i].cell)))] =
        static_cast<int>(i);
  compile_sight_steps();

  mPlayerField = std::make_shared<field_type>(mTopology, mChart);
  mWalkable = std::make_shared<walk_graph>(
      *mTopology, mChart, [this](const position<map_pos>& p) { return !is_blocked(p); },
      [](const map_pos& p) { return p; }, [](const map_pos& p) { return p; });

  const std::size_t level_count = mGrids.size();
  mWaypoints.resize(level_count);
  mWaypointFields.resize(level_count);
  // Each waypoint's flood runs at once only until it covers its own level, where its patrollers
  // walk; a patroller elsewhere runs it on, to exactly the steps of the whole flood.
  const int per_level = mLevelWidth * mLevelHeight;
  const level_reach reach(*mWalkable, per_level);
  for (std::size_t level = 0; level < level_count; ++level) {
    const unsigned k = static_cast<unsigned>(level);
    mWaypointFields[level].reserve(WAYPOINTS_PER_LEVEL);
    for (int i = 0; i < WAYPOINTS_PER_LEVEL; ++i) {
      // Without a floor cell on the level no draw can succeed: skip the hopeless search.
      const position<map_pos> waypoint =
          has_floor(k)
              ? random_position(
                    [&](position<map_pos> p) { return p.level() == k && !is_blocked(p); }, NO_LIMIT)
              : position<map_pos>(outside());
      mWaypoints[level].push_back(waypoint.value());
      waypoint_field& field = mWaypointFields[level].emplace_back(mWalkable, waypoint);
      const int first = static_cast<int>(level) * per_level;
      field.reach(first, first + per_level, reach.cells(cell_index(waypoint), k));
    }
  }
}

void game_map::check_sizes(const configuration& settings) {
  // The grid of one level, as the constructor makes one for each.
  if (settings.DUNGEON_LEVELS > 0)
    tessel::aligned_grid(settings.LEVEL_WIDTH, settings.LEVEL_HEIGHT);
}

std::size_t game_map::dungeon_cells(const configuration& settings) {
  return cells_to_read(settings.DUNGEON_LEVELS, settings.LEVEL_WIDTH_TRIM,
                       settings.LEVEL_HEIGHT_TRIM);
}

map_pos game_map::outside() { return map_pos(level_pos(INT_MAX, INT_MAX, 0), symN<8>::identity()); }

map_pos game_map::random_floor() const {
  if (mFloor.empty()) return outside();
  return mFloor[mRandom.below(mFloor.size())];
}

position<map_pos> game_map::random_position(const predicate& accept, unsigned attempts) const {
  position<map_pos> candidate(outside());
  unsigned tried = 0;
  while (!accept(candidate)) {
    // ">=" rather than "==": a limit of 0 gives up at once instead of counting for ever.
    if (++tried >= attempts) return outside();
    candidate = random_floor();
  }
  return candidate;
}

void game_map::collect_floor() {
  mFloor.clear();
  mFloorPerLevel.assign(mGrids.size(), 0);
  for (const map_pos& p : *mRange) {
    // The topology names a joined cell only by its representative; an object placed on the
    // other member would sit where no move, sight line or flood ever arrives.
    if (mChart->contains(p) && (*mTerrain)[p] == FLOOR &&
        mTopology->canonical(p).location() == p.location()) {
      mFloor.push_back(p);
      ++mFloorPerLevel[p.level()];
    }
  }
}

void game_map::count_open_plain() {
  const std::size_t stride = static_cast<std::size_t>(mLevelWidth) + 1;
  const std::size_t per_level = stride * (static_cast<std::size_t>(mLevelHeight) + 1);
  mOpenPlainCounts.assign(per_level * mGrids.size(), 0);
  for (std::size_t level = 0; level < mGrids.size(); ++level) {
    int* const sums = mOpenPlainCounts.data() + level * per_level;
    for (int y = 0; y < mLevelHeight; ++y) {
      int in_row = 0;
      for (int x = 0; x < mLevelWidth; ++x) {
        const level_pos cell(x, y, static_cast<unsigned>(level));
        in_row += !is_blocked(position<map_pos>(map_pos(cell))) && mTopology->plain(cell);
        const std::size_t at = (static_cast<std::size_t>(y) + 1) * stride + x + 1;
        sums[at] = sums[at - stride] + in_row;
      }
    }
  }
}

void game_map::compile_sight_steps() {
  const int cells = static_cast<int>(mGrids.size()) * mLevelWidth * mLevelHeight;
  mSightSteps.assign(static_cast<std::size_t>(cells), 0);  // every step STEP_ASK
  for (int index = 0; index < cells; ++index) {
    // A line goes on only from floor, so only floor cells are left from.
    if (mTerrain->by_index(index) != FLOOR) continue;
    const position<map_pos> from = position_of(index);
    for (const dirN<8> d : tessel::dirs8) {
      const position<map_pos> to = mTopology->neighbour(from, d);
      const int reached = cell_index(to);
      unsigned step = STEP_ASK;
      if (reached < 0) {
        step = STEP_OFF;
      } else if (reached == index + step_offset(d) && to == position_of(reached) &&
                 to.level() == from.level()) {
        step = mTerrain->by_index(reached) == FLOOR ? STEP_FLOOR : STEP_WALL;
      }
      mSightSteps[static_cast<std::size_t>(index)] |=
          static_cast<std::uint16_t>(step << (2 * d.value));
    }
  }
}

bool game_map::has_floor(unsigned level) const {
  return level < mFloorPerLevel.size() && mFloorPerLevel[level] > 0;
}

}  // namespace quota
