// The generator's dungeons read through the game's own map: everything is reachable from
// level 0, every doorway leads through in both directions, and the waypoint floods, which the
// build runs only over their own level, answer everywhere as whole floods do.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quota/dungeon/dungeon_text.hpp"
#include "quota/dungeon/game_map.hpp"
#include "quota/dungeon/level_reach.hpp"
#include "tests/dungeon/map_fixture.hpp"

namespace quota {
namespace {

using tessel::dirN;
using tessel::level_pos;
using tessel::map_pos;
using tessel::position;

using GeneratedDungeonMap = testing::map_files;

// Runs the generator as a child process through the shell and returns the bytes of the file it
// wrote. A non-zero status is recorded without stopping the caller, so the result may then be
// empty or whatever the file holds; the command line is shown with the failure.
std::string generate(const configuration& c, unsigned seed) {
  std::ostringstream command;
  command << QUOTA_BINARY_DIR "/quota-dungeon --levels " << c.DUNGEON_LEVELS << " --width "
          << c.LEVEL_WIDTH_TRIM << " --height " << c.LEVEL_HEIGHT_TRIM << " --output "
          << c.DUNGEON_FILENAME << " --seed " << seed;
  EXPECT_EQ(std::system(command.str().c_str()), 0) << command.str();
  std::ifstream in(c.DUNGEON_FILENAME, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

position<map_pos> beside(const level_pos& cell, int dx) {
  return position<map_pos>(map_pos(level_pos(cell.cell().x + dx, cell.cell().y, cell.level())));
}

TEST_F(GeneratedDungeonMap, EveryFloorCellIsReachableAndEveryDoorwayWorksBothWays) {
  const int p = padding();
  const std::size_t cells = static_cast<std::size_t>(levels() * width() * height());
  auto cell_of = [&](std::size_t i) {
    const std::size_t per_level = static_cast<std::size_t>(width() * height());
    return level_pos(p + static_cast<int>(i % width()),
                     p + static_cast<int>(i % per_level / width()),
                     static_cast<unsigned>(i / per_level));
  };
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::istringstream file(generate(config(), seed));
    const dungeon_text text = read_dungeon_text(file, cells);
    const game_map map(config(), random, text);
    ASSERT_TRUE(map.has_floor(0));

    game_map::field_type reach(map.mTopology, map.mChart);
    const auto start = std::find_if(map.mFloor.begin(), map.mFloor.end(),
                                    [](const map_pos& q) { return q.level() == 0; });
    reach.add_source(position<map_pos>(*start));
    auto same = [](const map_pos& q) { return q; };
    reach.propagate(
        game_map::NO_LIMIT, [&](position<map_pos> q) { return !map.is_blocked(q); }, same, same);
    // Every floor cell, including the second cell of each joined pair through the cell that
    // names the pair.
    for (const map_pos& floor : *map.mRange) {
      if (map.is_blocked(position<map_pos>(floor))) continue;
      const position<map_pos> named(map.mTopology->canonical(floor));
      ASSERT_NE(reach.mDistance[named], tessel::unreached_distance)
          << floor.cell().x << "," << floor.cell().y << "," << floor.level();
    }

    // The waypoint fields are exactly what a flood over the map's own topology gives.
    for (std::size_t level = 0; level < map.mWaypoints.size(); ++level)
      for (std::size_t i = 0; i < map.mWaypoints[level].size(); ++i) {
        game_map::field_type direct(map.mTopology, map.mChart);
        direct.add_source(position<map_pos>(map.mWaypoints[level][i]));
        direct.propagate(
            game_map::NO_LIMIT, [&](position<map_pos> q) { return !map.is_blocked(q); }, same,
            same);
        const game_map::waypoint_field& built = map.mWaypointFields[level][i];
        // Every cell's step back; with the sources, the steps make the distances.
        for (const map_pos& cell : *map.mRange) {
          const position<map_pos> want = direct.mPrevious[cell];
          const position<map_pos> got = built.mPrevious[cell];
          ASSERT_TRUE(want.none ? got.none : got == want)
              << level << " " << i << " cell " << map.mChart->index(cell);
          const unsigned distance = direct.mDistance[cell];
          // Following the steps costs one lookup per step: every distance for one field a map.
          if (want.none || (level == 0 && i == 0)) {
            ASSERT_EQ(built.distance(cell), distance) << level << " " << i;
          }
        }
      }

    int doorways = 0;
    for (const auto& marker : text.mMarkers) {
      if (marker.second.size() < 2) continue;
      ++doorways;
      const level_pos a = cell_of(marker.second[0]);
      const level_pos b = cell_of(marker.second[1]);
      const position<map_pos> joined(map_pos{b});
      EXPECT_FALSE(map.is_blocked(beside(a, -1)));
      EXPECT_FALSE(map.is_blocked(beside(b, 1)));
      const auto east = [&](position<map_pos> q) {
        return map.mTopology->neighbour(q, dirN<8>(2));
      };
      const auto west = [&](position<map_pos> q) {
        return map.mTopology->neighbour(q, dirN<8>(6));
      };
      EXPECT_EQ(east(beside(a, -1)), joined) << marker.first;
      EXPECT_EQ(east(east(beside(a, -1))), beside(b, 1)) << marker.first;
      EXPECT_EQ(west(beside(b, 1)), joined) << marker.first;
      EXPECT_EQ(west(west(beside(b, 1))), beside(a, -1)) << marker.first;
    }
    EXPECT_GE(doorways, levels() - 1);
  }
}

// The build runs each waypoint's flood only until it covers its level; reads anywhere else, in
// any order, run it on to exactly the previous positions and distances of the whole flood.
TEST_F(GeneratedDungeonMap, WaypointFieldsReadInAnyOrderGiveTheWholeFlood) {
  auto same = [](const map_pos& q) { return q; };
  for (const int level_count : {2, 6}) {
    configuration sized = config();
    sized.DUNGEON_LEVELS = level_count;
    const std::size_t cells = static_cast<std::size_t>(level_count * width() * height());
    for (unsigned seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(::testing::Message() << level_count << " levels, seed " << seed);
      std::istringstream file(generate(sized, seed));
      const game_map map(sized, random, read_dungeon_text(file, cells));
      std::vector<position<map_pos>> reads(map.mRange->begin(), map.mRange->end());
      // Where the build stops each flood: the count of its own level's cells is exact here.
      const level_reach reach(*map.mWalkable, sized.LEVEL_WIDTH * sized.LEVEL_HEIGHT);
      std::size_t resumed = 0;
      for (std::size_t level = 0; level < map.mWaypoints.size(); ++level)
        for (std::size_t i = 0; i < map.mWaypoints[level].size(); ++i) {
          game_map::field_type whole(map.mTopology, map.mChart);
          whole.add_source(position<map_pos>(map.mWaypoints[level][i]));
          whole.propagate(
              game_map::NO_LIMIT, [&](position<map_pos> q) { return !map.is_blocked(q); }, same,
              same);
          std::size_t reachable = 0;
          std::size_t on_level = 0;
          for (const position<map_pos>& p : reads) {
            const bool reached = whole.mDistance[p] != tessel::unreached_distance;
            reachable += reached;
            on_level += reached && p.level() == level;
          }
          const position<map_pos> waypoint(map.mWaypoints[level][i]);
          EXPECT_EQ(reach.cells(map.cell_index(waypoint), static_cast<unsigned>(level)), on_level);
          const game_map::waypoint_field& built = map.mWaypointFields[level][i];
          resumed += built.mPrevious.reached() < reachable;
          std::shuffle(reads.begin(), reads.end(), std::mt19937(seed * 100 + level * 10 + i));
          for (const position<map_pos>& p : reads) {
            const position<map_pos> want = whole.mPrevious[p];
            const position<map_pos> got = built.mPrevious[p];
            ASSERT_TRUE(want.none ? got.none : got == want)
                << level << " " << i << " cell " << map.mChart->index(p);
            // Following the steps costs one lookup per step: the distances of every tenth field.
            if ((level * 6 + i) % 10 == 0) {
              ASSERT_EQ(built.distance(p), whole.mDistance[p]) << level << " " << i;
            }
          }
          EXPECT_EQ(built.mPrevious.reached(), reachable);
        }
      // With several levels most floods stop before the whole dungeon, to be run on here.
      if (level_count > 2) {
        EXPECT_GT(resumed, map.mWaypoints.size() * 3);
      }
    }
  }
}

}  // namespace
}  // namespace quota
