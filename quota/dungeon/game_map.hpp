// quota/dungeon/game_map.hpp — the dungeon of one play-through: its levels glued into one space,
// the terrain of every cell, the containers of actors and items, the list of floor cells for
// random placement and six waypoints per level with the steps of their floods.
//
// Contract:
// - The map is built from the configuration's sizes and a dungeon its caller has read; sizes
//   that break a grid's contract stop with that grid's check, which check_sizes makes alone, so
//   that a caller can stop before any generator runs or any file is touched.
// - A level without any floor cell gets the outside position as each of its six waypoints, and
//   their fields reach nothing; has_floor tells callers that need a cell on a level.
// - The waypoint fields keep only each reached cell's step back toward the waypoint (one byte
//   a cell over the walk graph): mPrevious gives the same positions a full distance field
//   would, and distance() derives the steps. The map builds each only until its own level is
//   covered (so the build grows with the levels, not with their square); a read elsewhere runs
//   that flood on, to the very steps of the whole flood.
// - open_plain answers in constant time from counts made once at construction.
// - Every joined pair of marker cells is a doorway: the one cell it makes (named by the second
//   marker, B) joins the level of the first marker (A, its west side) to B's level (its east
//   side). doorway_at answers in constant time.
// - sight_step answers from a table compiled once at construction: for every floor cell and
//   direction, what mTopology's move from the cell in the identity frame gives.
// - The map owns its grids and rectangle topologies; it is neither copied nor moved, because
//   the charts and topologies inside it point at each other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "quota/data/item.hpp"
#include "quota/dungeon/dungeon_text.hpp"
#include "quota/dungeon/random_source.hpp"
#include "tessel/chart.hpp"
#include "tessel/directions.hpp"
#include "tessel/flood_graph.hpp"
#include "tessel/glue_topology.hpp"
#include "tessel/objects.hpp"
#include "tessel/paths.hpp"
#include "tessel/step_field.hpp"
#include "tessel/topology.hpp"

namespace quota {

class game_map {
 public:
  enum terrain_t { FLOOR = 1, WALL = 2 };

  using map_pos = tessel::map_pos;
  using level_pos = tessel::level_pos;
  using chart_type = tessel::augmented_chart<level_pos, tessel::symN<8>>;
  using level_chart_type = tessel::union_chart<tessel::vec>;
  using topology_type = tessel::glue_topology<level_pos, tessel::dirN<8>, tessel::symN<8>,
                                              tessel::dihedral_subgroup<8>>;
  using level_topology_type = tessel::union_topology<tessel::vec, tessel::dirN<8>>;
  using actor_container = tessel::unique_container<
      map_pos, actor, tessel::mover_container<map_pos, actor, tessel::cross_mover<map_pos, actor>>>;
  using item_container = tessel::pile_container<
      map_pos, item<map_pos>,
      tessel::mover_container<map_pos, item<map_pos>, tessel::mover<map_pos, item<map_pos>>>>;
  using field_type = tessel::distance_field<map_pos, tessel::dirN<8>, map_pos>;
  using walk_graph = tessel::flood_graph<map_pos, tessel::dirN<8>, map_pos>;
  using waypoint_field = tessel::step_field<map_pos, tessel::dirN<8>, map_pos>;
  using predicate = std::function<bool(tessel::position<map_pos>)>;

  static constexpr int WAYPOINTS_PER_LEVEL = 6;
  static constexpr unsigned ITEMS_PER_CELL = 10;
  static constexpr unsigned NO_LIMIT = 4294967295u;

  // A joined cell: where it is (B's level position, identity orientation) and the levels of its
  // west side (A's) and its east side (B's).
  struct doorway {
    map_pos cell;
    unsigned west_level;
    unsigned east_level;
  };

  // Builds from a dungeon already read (in reading order, as read_dungeon_text gives it) in the
  // sizes of `settings`; cells beyond the configured count are ignored. Every random draw of
  // the map, at construction and after, comes from `random`, which must outlive the map.
  game_map(const configuration& settings, random_source& random, const dungeon_text& text);
  game_map(const game_map&) = delete;
  game_map& operator=(const game_map&) = delete;

  // False exactly for a cell of the map whose terrain is floor.
  bool is_blocked(const tessel::position<map_pos>& p) const {
    const int i = cell_index(p);
    return i < 0 || mTerrain->by_index(i) != FLOOR;
  }
  // Whether p is a cell of the map: mChart's answer (none excluded), by arithmetic.
  bool contains(const tessel::position<map_pos>& p) const { return cell_index(p) >= 0; }
  // The chart index of a cell of the map, or -1 for anything else (none included): the chart's
  // own numbering (levels of equal grids side by side, each row by row) in plain arithmetic,
  // inline because every flood and sight line asks it for every cell it looks at.
  int cell_index(const tessel::position<map_pos>& p) const {
    const int x = p.cell().x;
    const int y = p.cell().y;
    if (p.none || p.level() >= mGrids.size() || x < 0 || x >= mLevelWidth || y < 0 ||
        y >= mLevelHeight)
      return -1;
    return (static_cast<int>(p.level()) * mLevelHeight + y) * mLevelWidth + x;
  }
  // Whether every cell of the level from `low` to `high` (both included, low <= high in both
  // coordinates) is floor and plain in mTopology (see glue_topology::plain). Inside such a box
  // a move in direction d from a position in the identity frame is the translation by deltas8's
  // step d, and keeps the identity frame, as the levels are rectangles of square8.
  bool open_plain(unsigned level, tessel::vec low, tessel::vec high) const {
    if (level >= mGrids.size() || low.x < 0 || low.y < 0 || high.x >= mLevelWidth ||
        high.y >= mLevelHeight)
      return false;
    // Counts of such cells over [0, x) × [0, y), per level, by (y, x).
    const int stride = mLevelWidth + 1;
    const int* const sums =
        mOpenPlainCounts.data() + static_cast<std::size_t>(level) * stride * (mLevelHeight + 1);
    const int below = (high.y + 1) * stride;
    const int above = low.y * stride;
    const int count = sums[below + high.x + 1] - sums[above + high.x + 1] - sums[below + low.x] +
                      sums[above + low.x];
    return count == (high.x - low.x + 1) * (high.y - low.y + 1);
  }
  // How mTopology's move from the cell with chart index `index`, in the identity frame, in
  // direction d goes, compiled: STEP_OFF when it leaves the map; STEP_FLOOR or STEP_WALL when it
  // is a plain step (to the cell at deltas8's step d on the same level, chart index
  // index + step_offset(d), in the identity frame) onto that terrain; STEP_ASK otherwise (walls
  // are never left from, and a move through a joined cell is the topology's to answer).
  std::uint8_t sight_step(int index, tessel::dirN<8> d) const {
    return static_cast<std::uint8_t>(mSightSteps[static_cast<std::size_t>(index)] >> (2 * d.value) &
                                     3u);
  }
  int step_offset(tessel::dirN<8> d) const {
    const tessel::vec step = tessel::deltas8.delta(d);
    return step.y * mLevelWidth + step.x;
  }
  static constexpr std::uint8_t STEP_ASK = 0;
  static constexpr std::uint8_t STEP_OFF = 1;
  static constexpr std::uint8_t STEP_WALL = 2;
  static constexpr std::uint8_t STEP_FLOOR = 3;
  // A floor cell drawn with the random source's below(n), or the outside position when there
  // is none.
  map_pos random_floor() const;
  // The first candidate `accept`s, starting with the outside position and then drawing floor
  // cells; gives up with the outside position after `attempts` tries.
  tessel::position<map_pos> random_position(const predicate& accept, unsigned attempts) const;
  // Refills mFloor with every floor cell, in mRange order; of a joined pair of marker cells
  // only the one that names the joined cell.
  void collect_floor();
  // Whether the level holds at least one floor cell.
  bool has_floor(unsigned level) const;
  // The doorway that the cell is, or nullptr (none and cells off the map included).
  const doorway* doorway_at(const tessel::position<map_pos>& p) const {
    const int i = cell_index(p);
    if (i < 0 || mDoorwayOfCell[static_cast<std::size_t>(i)] < 0) return nullptr;
    return &mDoorways[static_cast<std::size_t>(mDoorwayOfCell[static_cast<std::size_t>(i)])];
  }

  // (INT_MAX, INT_MAX) on level 0 with the identity orientation: on no level, yet not none.
  static map_pos outside();
  // Stops with the grid's check when the configured level sizes cannot make a map.
  static void check_sizes(const configuration& settings);
  // How many cells of a dungeon file the configured levels read (0 when any count is not
  // positive).
  static std::size_t dungeon_cells(const configuration& settings);

  std::shared_ptr<chart_type> mChart;
  std::shared_ptr<level_chart_type> mLevelChart;
  std::shared_ptr<topology_type> mTopology;
  std::shared_ptr<level_topology_type> mLevelTopology;
  std::shared_ptr<tessel::range<map_pos>> mRange;
  std::shared_ptr<tessel::container<map_pos, terrain_t>> mTerrain;
  std::shared_ptr<actor_container> mActors;
  std::shared_ptr<item_container> mItems;
  std::vector<map_pos> mFloor;
  std::shared_ptr<field_type> mPlayerField;
  std::vector<std::vector<map_pos>> mWaypoints;
  std::vector<std::vector<waypoint_field>> mWaypointFields;
  int mPlayerFieldRound = -1;
  // Where the last flood of mPlayerField started (none before the first).
  tessel::position<map_pos> mPlayerFieldSource;
  std::vector<std::unique_ptr<tessel::aligned_grid>> mGrids;
  std::vector<std::unique_ptr<tessel::rectangle_topology<8>>> mRectangles;
  // The walks between floor cells over mTopology, compiled once: every flood of open floor
  // (the waypoint, player and travel fields) reads them.
  std::shared_ptr<const walk_graph> mWalkable;
  std::vector<doorway> mDoorways;  // in the order the pairs were joined

 private:
  // Fills mOpenPlainCounts from the terrain and the topology.
  void count_open_plain();
  // Fills mSightSteps from the terrain and the topology.
  void compile_sight_steps();
  // The identity-frame position of the cell with chart index `index` (0 <= index < cells).
  tessel::position<map_pos> position_of(int index) const {
    const int per_level = mLevelWidth * mLevelHeight;
    const int in_level = index % per_level;
    return tessel::position<map_pos>(map_pos(level_pos(
        in_level % mLevelWidth, in_level / mLevelWidth, static_cast<unsigned>(index / per_level))));
  }

  random_source& mRandom;

  std::vector<std::size_t> mFloorPerLevel;  // floor cells of each level, kept by collect_floor
  // Per level, (height + 1) rows of (width + 1) counts: see open_plain.
  std::vector<int> mOpenPlainCounts;
  // Per chart index, the 8 steps of sight_step in two bits each, direction 0 lowest.
  std::vector<std::uint16_t> mSightSteps;
  std::vector<int> mDoorwayOfCell;  // per chart index, the index into mDoorways or -1
  int mLevelWidth = 0;
  int mLevelHeight = 0;
};

}  // namespace quota
