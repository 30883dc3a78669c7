// Building the game's map for the configuration of the working directory (run from the
// repository root: the default configuration), from a dungeon generated once, beside libtcod's
// Dijkstra run from the same six waypoints on every level. The generator's process and the
// file system are outside the timing: the map is built from the text already read. Beside
// them, the cost of the waypoint fields' empty tables alone (field_tables_ms).
#include <benchmark/benchmark.h>
#include <libtcod/fov.h>
#include <libtcod/path.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game/common.hpp"
#include "game/dungeon/dungeon_text.hpp"
#include "game/dungeon/game_map.hpp"
#include "game/shell/config.hpp"
#include "tessel_figures.hpp"

namespace {

using clock_type = std::chrono::steady_clock;
using milliseconds = std::chrono::duration<double, std::milli>;

// The dungeon as the game obtains it: the configured generator, then the file or the fallback.
const quota::dungeon_text& generated_dungeon() {
  static const quota::dungeon_text text = [] {
    const quota::configuration& settings = quota::config();
    [[maybe_unused]] int status = std::system(settings.DUNGEON_GENERATOR.c_str());
    quota::dungeon_text read = quota::read_dungeon_file(
        settings.DUNGEON_FILENAME, settings.FALLBACK_DUNGEON_FILENAME,
        static_cast<std::size_t>(settings.DUNGEON_LEVELS) * settings.LEVEL_WIDTH_TRIM *
            settings.LEVEL_HEIGHT_TRIM);
    if (settings.DELETE_DUNGEON) std::remove(settings.DUNGEON_FILENAME.c_str());
    return read;
  }();
  return text;
}

clock_type::duration timed_build(std::unique_ptr<quota::game_map>& map) {
  const auto start = clock_type::now();
  map = std::make_unique<quota::game_map>(generated_dungeon());
  return clock_type::now() - start;
}

// Six Dijkstra runs per level over the map's own terrain, from the map's own waypoints.
clock_type::duration timed_dijkstra(const quota::game_map& map) {
  const int width = quota::config().LEVEL_WIDTH;
  const int height = quota::config().LEVEL_HEIGHT;
  clock_type::duration spent{};
  for (unsigned level = 0; level < map.mWaypoints.size(); ++level) {
    TCOD_Map* cells = TCOD_map_new(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const bool open = !map.is_blocked(tessel::map_pos(tessel::level_pos(x, y, level)));
        TCOD_map_set_properties(cells, x, y, open, open);
      }
    TCOD_Dijkstra* dijkstra = TCOD_dijkstra_new(cells, 1.0f);
    for (const tessel::map_pos& waypoint : map.mWaypoints[level]) {
      if (map.is_blocked(waypoint)) continue;
      const auto start = clock_type::now();
      TCOD_dijkstra_compute(dijkstra, waypoint.cell().x, waypoint.cell().y);
      spent += clock_type::now() - start;
    }
    TCOD_dijkstra_delete(dijkstra);
    TCOD_map_delete(cells);
  }
  return spent;
}

// What the data model alone costs: as many empty distance fields as the map keeps for its
// waypoints, each with its two tables over every cell of the map.
clock_type::duration timed_field_tables(const quota::game_map& map) {
  const auto start = clock_type::now();
  std::vector<quota::game_map::field_type> fields;
  fields.reserve(map.mWaypoints.size() * quota::game_map::WAYPOINTS_PER_LEVEL);
  for (std::size_t i = 0; i < fields.capacity(); ++i)
    fields.emplace_back(map.mTopology, map.mChart);
  benchmark::DoNotOptimize(fields.data());
  return clock_type::now() - start;
}

void set_sizes(benchmark::State& state, const quota::game_map& map) {
  state.counters["cells"] = map.mChart->size();
  state.counters["floor_cells"] = static_cast<double>(map.mFloor.size());
}

void map_build(benchmark::State& state) {
  std::unique_ptr<quota::game_map> map;
  clock_type::duration ours{};
  for (auto _ : state) {
    ours += timed_build(map);
    state.PauseTiming();
    map.reset();
    state.ResumeTiming();
  }
  timed_build(map);
  set_sizes(state, *map);
  state.counters[figure_counter("ms")] = milliseconds(ours).count() / state.iterations();
}
BENCHMARK(map_build)->Name("map_build")->Unit(benchmark::kMillisecond);

void map_build_vs_libtcod(benchmark::State& state) {
  std::unique_ptr<quota::game_map> map;
  clock_type::duration ours{};
  clock_type::duration theirs{};
  clock_type::duration tables{};
  for (auto _ : state) {
    ours += timed_build(map);
    theirs += timed_dijkstra(*map);
    tables += timed_field_tables(*map);
  }
  set_sizes(state, *map);
  const double iterations = static_cast<double>(state.iterations());
  state.counters["ours_ms"] = milliseconds(ours).count() / iterations;
  state.counters["field_tables_ms"] = milliseconds(tables).count() / iterations;
  state.counters["libtcod_ms"] = milliseconds(theirs).count() / iterations;
  state.counters[figure_counter("x")] = milliseconds(ours) / milliseconds(theirs);
}
BENCHMARK(map_build_vs_libtcod)->Name("map_build_vs_libtcod")->Unit(benchmark::kMillisecond);

}  // namespace
