// bench/dijkstra_race.hpp — one of our floods against libtcod's Dijkstra over the same cells.
//
// Contract: builds libtcod's map of width x height from open(x, y), floods once each way from
// `source` and compares the distance of every open cell (ours(x, y) is unreached_distance where
// our flood did not reach). On a difference the benchmark is skipped with a message naming the
// cell and both distances, and nothing is timed; otherwise both floods are timed side by side
// over the benchmark's loop (bench/side_by_side.hpp). Also counts the open cells we reached.
#pragma once

#include <benchmark/benchmark.h>
#include <libtcod/fov.h>
#include <libtcod/path.h>

#include <string>

#include "side_by_side.hpp"
#include "tessel/paths.hpp"

struct dijkstra_race {
  bool timed = false;  // false: skipped with an error
  side_by_side_times times;
  int reached = 0;
};

template <class Open, class Flood, class Ours>
dijkstra_race race_dijkstra(benchmark::State& state, int width, int height, tessel::vec source,
                            Open&& open, Flood&& flood, Ours&& ours) {
  TCOD_Map* map = TCOD_map_new(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) TCOD_map_set_properties(map, x, y, open(x, y), open(x, y));
  TCOD_Dijkstra* dijkstra = TCOD_dijkstra_new(map, 1.0f);

  flood();
  TCOD_dijkstra_compute(dijkstra, source.x, source.y);
  dijkstra_race race;
  std::string mismatch;
  for (int y = 0; y < height && mismatch.empty(); ++y) {
    for (int x = 0; x < width && mismatch.empty(); ++x) {
      if (!open(x, y)) continue;
      const unsigned our_distance = ours(x, y);
      const float theirs = TCOD_dijkstra_get_distance(dijkstra, x, y);
      const bool reached = our_distance != tessel::unreached_distance;
      race.reached += reached;
      if (reached ? theirs != static_cast<float>(our_distance) : theirs >= 0.0f) {
        mismatch = "distances differ at (" + std::to_string(x) + ", " + std::to_string(y) +
                   "): " + std::to_string(our_distance) + " against " + std::to_string(theirs);
      }
    }
  }
  if (mismatch.empty()) {
    race.times = time_side_by_side(state, flood,
                                   [&] { TCOD_dijkstra_compute(dijkstra, source.x, source.y); });
    race.timed = true;
  }
  TCOD_dijkstra_delete(dijkstra);
  TCOD_map_delete(map);
  if (!race.timed) state.SkipWithError(mismatch.c_str());
  return race;
}
