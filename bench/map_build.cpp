// Building the game's map from the dungeon that the configuration's generator writes (in the
// default work folder: the default dungeon from a fixed seed). The generator's process and the
// file are outside the timing: the map is built from the text already read.
// - map_build: the build repeated in one process (warm memory);
// - map_build_cold: one build in a fresh process, as the game builds it (bench/probe/);
// - map_build_vs_libtcod: our build against libtcod building the same waypoint fields whole:
//   its maps and Dijkstra objects for every level, and for each of the map's waypoint floods
//   one Dijkstra run on every level, from the cell of that level the whole flood reaches first,
//   so that both fields answer for about the same cells (map_build_vs_libtcod_reach: libtcod's
//   reached cells over the whole floods'). Our build runs each flood only until it covers its
//   own level and leaves the rest to be run on when a patroller elsewhere reads it, which
//   libtcod's Dijkstra, computed whole, cannot do;
// - growth_map_build_levels (5 to 40 levels) and growth_map_build_area (1 to 16 times the
//   area): cold builds at several dungeon sizes.
#include <benchmark/benchmark.h>
#include <libtcod/fov.h>
#include <libtcod/path.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "probe_run.hpp"
#include "quota/common/failure.hpp"
#include "quota/data/config.hpp"
#include "quota/data/content.hpp"
#include "quota/dungeon/dungeon_text.hpp"
#include "quota/dungeon/game_map.hpp"
#include "tessel_figures.hpp"
#include "work_folder.hpp"

namespace {

using clock_type = std::chrono::steady_clock;
using milliseconds = std::chrono::duration<double, std::milli>;
using tessel::level_pos;
using tessel::map_pos;
using tessel::position;

// The dungeon as the game obtains it: the configured generator, then the file.
quota::dungeon_text generated_text(const quota::configuration& settings) {
  [[maybe_unused]] int status = std::system(settings.DUNGEON_GENERATOR.c_str());
  quota::dungeon_text read =
      quota::read_dungeon_file(settings.DUNGEON_FILENAME, settings.FALLBACK_DUNGEON_FILENAME,
                               static_cast<std::size_t>(settings.DUNGEON_LEVELS) *
                                   settings.LEVEL_WIDTH_TRIM * settings.LEVEL_HEIGHT_TRIM);
  std::remove(settings.DUNGEON_FILENAME.c_str());
  return read;
}

void set_sizes(benchmark::State& state, const quota::game_map& map) {
  state.counters["cells"] = map.mChart->size();
  state.counters["floor_cells"] = static_cast<double>(map.mFloor.size());
}

void map_build(benchmark::State& state) {
  const quota::configuration settings = quota::read_configuration(quota::content_files());
  const quota::dungeon_text text = generated_text(settings);
  quota::seeded_random random(1);
  std::unique_ptr<quota::game_map> map;
  clock_type::duration ours{};
  for (auto _ : state) {
    const auto start = clock_type::now();
    map = std::make_unique<quota::game_map>(settings, random, text);
    ours += clock_type::now() - start;
    state.PauseTiming();
    map.reset();
    state.ResumeTiming();
  }
  map = std::make_unique<quota::game_map>(settings, random, text);
  set_sizes(state, *map);
  state.counters[figure_counter("ms")] = milliseconds(ours).count() / state.iterations();
}
BENCHMARK(map_build)
    ->Name("map_build")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(figure_repetitions);

void map_build_cold(benchmark::State& state) {
  double ms = 0;
  double faults = 0;
  for (auto _ : state) {
    const probe_result built = run_probe(".", "map");
    ms += built["build_ms"];
    faults += built["minor_faults"];
  }
  state.counters["minor_faults"] = faults / state.iterations();
  state.counters[figure_counter("ms")] = ms / state.iterations();
}
BENCHMARK(map_build_cold)->Name("map_build_cold")->Iterations(1)->Repetitions(figure_repetitions);

// Where libtcod starts on each level for one of our floods: the cell of the level that the
// flood reached first (none for a level it did not reach).
std::vector<position<map_pos>> first_reached(const quota::game_map& map, const map_pos& waypoint,
                                             std::size_t* reached) {
  quota::game_map::field_type flood(map.mTopology, map.mChart);
  flood.add_source(position<map_pos>(waypoint));
  flood.propagate(quota::game_map::NO_LIMIT, *map.mWalkable);
  std::vector<position<map_pos>> starts(map.mWaypoints.size());
  std::vector<unsigned> nearest(map.mWaypoints.size(), tessel::unreached_distance);
  for (const map_pos& p : *map.mRange) {
    const unsigned d = flood.mDistance[p];
    if (d == tessel::unreached_distance) continue;
    ++*reached;
    if (d < nearest[p.level()]) {
      nearest[p.level()] = d;
      starts[p.level()] = p;
    }
  }
  return starts;
}

void map_build_vs_libtcod(benchmark::State& state) {
  const quota::configuration settings = quota::read_configuration(quota::content_files());
  const quota::dungeon_text text = generated_text(settings);
  quota::seeded_random random(1);
  const int width = settings.LEVEL_WIDTH;
  const int height = settings.LEVEL_HEIGHT;
  auto map = std::make_unique<quota::game_map>(settings, random, text);
  const unsigned levels = static_cast<unsigned>(map->mWaypoints.size());
  std::size_t ours_reached = 0;
  std::vector<std::vector<position<map_pos>>> starts;  // per flood, per level
  for (const auto& waypoints : map->mWaypoints)
    for (const map_pos& waypoint : waypoints)
      starts.push_back(first_reached(*map, waypoint, &ours_reached));

  clock_type::duration ours{};
  clock_type::duration theirs{};
  double theirs_reached = 0;
  for (auto _ : state) {
    map.reset();
    const auto start = clock_type::now();
    map = std::make_unique<quota::game_map>(settings, random, text);
    const auto middle = clock_type::now();
    std::vector<TCOD_Map*> cells(levels);
    std::vector<TCOD_Dijkstra*> paths(levels);
    for (unsigned level = 0; level < levels; ++level) {
      cells[level] = TCOD_map_new(width, height);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          const bool open = !map->is_blocked(map_pos(level_pos(x, y, level)));
          TCOD_map_set_properties(cells[level], x, y, open, open);
        }
      paths[level] = TCOD_dijkstra_new(cells[level], 1.0f);
    }
    for (const auto& flood : starts)
      for (unsigned level = 0; level < levels; ++level)
        if (!flood[level].none)
          TCOD_dijkstra_compute(paths[level], flood[level].cell().x, flood[level].cell().y);
    const auto end = clock_type::now();
    ours += middle - start;
    theirs += end - middle;
    // What the last run on each level reached is counted outside the timing, once.
    if (theirs_reached == 0) {
      for (const auto& flood : starts)
        for (unsigned level = 0; level < levels; ++level) {
          if (flood[level].none) continue;
          TCOD_dijkstra_compute(paths[level], flood[level].cell().x, flood[level].cell().y);
          for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
              theirs_reached += TCOD_dijkstra_get_distance(paths[level], x, y) >= 0.0f;
        }
    }
    for (unsigned level = 0; level < levels; ++level) {
      TCOD_dijkstra_delete(paths[level]);
      TCOD_map_delete(cells[level]);
    }
  }
  set_sizes(state, *map);
  const double iterations = static_cast<double>(state.iterations());
  state.counters["ours_ms"] = milliseconds(ours).count() / iterations;
  state.counters["libtcod_ms"] = milliseconds(theirs).count() / iterations;
  state.counters[figure_counter("x")] = milliseconds(ours) / milliseconds(theirs);
  state.counters[figure_counter("x", "map_build_vs_libtcod_reach")] =
      theirs_reached / static_cast<double>(ours_reached);
}
BENCHMARK(map_build_vs_libtcod)
    ->Name("map_build_vs_libtcod")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(figure_repetitions);

// Cold builds of dungeons of the given sizes; the cost grows as size^exponent.
void cold_build_growth(benchmark::State& state, const std::vector<int>& levels,
                       const std::vector<int>& scales) {
  std::vector<double> sizes;
  std::vector<double> costs;
  for (auto _ : state) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const work_folder folder("growth", generated_dungeon(levels[i], default_width * scales[i],
                                                           default_height * scales[i]));
      sizes.push_back(static_cast<double>(levels[i]) * scales[i] * scales[i]);
      costs.push_back(run_probe(folder.path(), "map")["build_ms"]);
      state.counters["ms_" + std::to_string(i)] = costs.back();
    }
  }
  state.counters[figure_counter("")] = growth_exponent(sizes, costs);
}

void growth_map_build_levels(benchmark::State& state) {
  cold_build_growth(state, {5, 10, 20, 40}, {1, 1, 1, 1});
}
BENCHMARK(growth_map_build_levels)
    ->Name("growth_map_build_levels")
    ->Iterations(1)
    ->Repetitions(figure_repetitions);

void growth_map_build_area(benchmark::State& state) {
  cold_build_growth(state, {5, 5, 5}, {1, 2, 4});
}
BENCHMARK(growth_map_build_area)
    ->Name("growth_map_build_area")
    ->Iterations(1)
    ->Repetitions(figure_repetitions);

}  // namespace
