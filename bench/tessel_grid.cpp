// Benchmarks of the grid library on a synthetic glued dungeon: glue_topology::neighbour, the
// distance-field flood beside libtcod's Dijkstra on one level, and the line walks of one view.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "dijkstra_race.hpp"
#include "tessel/tessel.hpp"
#include "tessel_figures.hpp"

namespace {

using tessel::dirN;
using tessel::level_pos;
using tessel::map_pos;
using tessel::position;
using tessel::vec;

// The room lattice below has to fit inside these sizes, because carving does not check bounds. The
// rightmost rooms start at x = 47 and are at most 11 wide, so they end by x = 57. The lowest start
// at y = 24 and are at most 8 tall, ending by y = 31.
constexpr int level_width = 64;
constexpr int level_height = 34;
constexpr unsigned level_count = 5;

// One level: a 4 x 3 lattice of rooms joined row- and column-wise by L-shaped corridors.
struct level_layout {
  std::vector<char> floor = std::vector<char>(level_width * level_height, 0);
  std::vector<vec> room_centres;

  // Cells are stored row by row. There is no bounds check, so the caller must pass a cell inside
  // the level.
  bool is_floor(vec c) const { return floor[c.y * level_width + c.x] != 0; }

  // Both corners are included and may come in either order, so a corridor can run left or up as
  // well as right or down.
  void carve(int x0, int y0, int x1, int y1) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
      for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) floor[y * level_width + x] = 1;
    }
  }

  // Rooms come first, then corridors, since each corridor needs the centres of the rooms to the
  // right and below. Centres are kept row by row, so room (rx, ry) is entry ry * 4 + rx. On level
  // 0, room (1, 1) starts at (17, 13) and is 11 x 7, which puts its centre at (22, 16) in entry 5.
  explicit level_layout(unsigned level) {
    for (int ry = 0; ry < 3; ++ry) {
      for (int rx = 0; rx < 4; ++rx) {
        const int x0 = 2 + rx * 15;
        const int y0 = 2 + ry * 11;
        const int w = 9 + (rx + ry + static_cast<int>(level)) % 3;
        const int h = 6 + (rx * ry + static_cast<int>(level)) % 3;
        carve(x0, y0, x0 + w - 1, y0 + h - 1);
        room_centres.emplace_back(x0 + w / 2, y0 + h / 2);
      }
    }
    for (int ry = 0; ry < 3; ++ry) {
      for (int rx = 0; rx < 4; ++rx) {
        const vec here = room_centres[ry * 4 + rx];
        if (rx < 3) corridor(here, room_centres[ry * 4 + rx + 1]);
        if (ry < 2) corridor(here, room_centres[(ry + 1) * 4 + rx]);
      }
    }
  }

  // The horizontal leg runs along from.y and the vertical one along to.x. They share the cell
  // (to.x, from.y), so the path has no gap at the bend.
  void corridor(vec from, vec to) {
    carve(from.x, from.y, to.x, from.y);
    carve(to.x, from.y, to.x, to.y);
  }
};

// The glued dungeon: five levels, each joined to the next by a doorway pair of cells.
struct glued_dungeon {
  // The members stand in the order they are built on one another. Destruction runs in reverse, so
  // this struct lets go of the joined space before the rectangles and grids whose addresses went
  // into it.
  std::vector<level_layout> levels;
  std::vector<std::unique_ptr<tessel::rectangle_topology<8>>> rectangles;
  std::vector<std::unique_ptr<tessel::aligned_grid>> grids;
  std::unique_ptr<tessel::union_topology<vec, dirN<8>>> joined;
  std::shared_ptr<tessel::union_chart<vec>> cells;
  std::shared_ptr<tessel::map_topology> space;

  glued_dungeon() {
    // These hold raw pointers to the per-level parts. Each part is its own heap object, so its
    // address stays valid while the owning vectors grow.
    std::vector<const tessel::topology<vec, dirN<8>>*> parts;
    std::vector<const tessel::chart<vec>*> charts;
    for (unsigned l = 0; l < level_count; ++l) {
      levels.emplace_back(l);
      rectangles.push_back(std::make_unique<tessel::rectangle_topology<8>>(
          tessel::square8, 0, level_width, 0, level_height));
      grids.push_back(std::make_unique<tessel::aligned_grid>(level_width, level_height));
      parts.push_back(rectangles.back().get());
      charts.push_back(grids.back().get());
    }
    joined = std::make_unique<tessel::union_topology<vec, dirN<8>>>(parts);
    cells = std::make_shared<tessel::union_chart<vec>>(charts);

    std::vector<tessel::map_topology::cut> cuts;
    std::vector<tessel::map_topology::glue> glues;
    // Four pairs join the five levels: the last room's centre on one level to the first room's
    // centre on the next. For l = 0 that is (52, 27) on level 0 and (7, 5) on level 1. Both ends
    // are room centres and therefore floor.
    for (unsigned l = 0; l + 1 < level_count; ++l) {
      const level_pos a(levels[l].room_centres.back(), l);
      const level_pos b(levels[l + 1].room_centres.front(), l + 1);
      for (int d : {1, 2, 3}) cuts.emplace_back(a, d);
      for (int d : {5, 6, 7}) cuts.emplace_back(b, d);
      glues.emplace_back(a, map_pos(b));
    }
    space = std::make_shared<tessel::map_topology>(*joined, cuts, tessel::dirs8, glues, cells);
  }

  // The order matters: the level and the chart are checked before the level's own floor lookup,
  // which indexes without a check.
  bool is_floor(const position<map_pos>& p) const {
    return !p.none && p.level() < level_count && cells->contains(p.location()) &&
           levels[p.level()].is_floor(p.cell());
  }
};

// Built on the first call and shared by the benchmarks here. Each asks for it before its timed
// loop, so building it is not measured.
const glued_dungeon& dungeon() {
  static const glued_dungeon built;
  return built;
}

void glue_neighbour(benchmark::State& state) {
  const glued_dungeon& d = dungeon();
  // Floor cells are gathered before timing starts. They include the glued doorway cells, so the
  // figure averages plain steps with steps at a cut or a glue.
  std::vector<map_pos> floor_cells;
  d.cells->for_each([&](position<level_pos> c) {
    if (d.is_floor(map_pos(c.value()))) floor_cells.emplace_back(c.value());
    return true;
  });
  for (auto _ : state) {
    for (const map_pos& p : floor_cells) {
      for (int dir = 0; dir < 8; ++dir) benchmark::DoNotOptimize(d.space->neighbour(p, dir));
    }
  }
  const double calls = static_cast<double>(state.iterations()) * floor_cells.size() * 8;
  state.counters[figure_counter("ns")] = per_call_ns(calls);
}
BENCHMARK(glue_neighbour)->Name("glue_neighbour")->Repetitions(figure_repetitions);

void flood_vs_libtcod_dijkstra(benchmark::State& state) {
  // The flood runs on level 0 alone, over a plain rectangle with no cuts or glues.
  const level_layout& level = dungeon().levels[0];
  const vec source = level.room_centres.front();

  auto steps = std::make_shared<tessel::rectangle_topology<8>>(tessel::square8, 0, level_width, 0,
                                                               level_height);
  auto area = std::make_shared<tessel::aligned_grid>(level_width, level_height);
  tessel::distance_field<vec, dirN<8>, vec> field(steps, area);
  const auto passable = [&level](const position<vec>& p) { return level.is_floor(p); };
  const auto same = [](vec v) { return v; };
  // The one field is used for every flood, so it must be reset before the source is added again.
  // UINT_MAX leaves the distance practically unlimited.
  const auto flood = [&] {
    field.reset();
    field.add_source(source);
    field.propagate(UINT_MAX, passable, same, same);
  };

  // The race gets the same floor test that the flood uses, and a reader for the distances the
  // flood leaves in the field.
  const dijkstra_race race = race_dijkstra(
      state, level_width, level_height, source,
      [&](int x, int y) { return level.is_floor(vec(x, y)); }, flood,
      [&](int x, int y) { return field.mDistance[vec(x, y)]; });
  // Without timings no figure is set, so none is reported for this run.
  if (!race.timed) return;
  const auto ours_time = race.times.ours;
  const auto theirs_time = race.times.theirs;
  const double iterations = static_cast<double>(state.iterations());
  state.counters["ours_us"] =
      std::chrono::duration<double, std::micro>(ours_time).count() / iterations;
  state.counters["libtcod_us"] =
      std::chrono::duration<double, std::micro>(theirs_time).count() / iterations;
  // Both totals cover the same iterations, so the count cancels out. A value below 1 means our
  // flood was the faster.
  state.counters[figure_counter("x")] =
      std::chrono::duration<double>(ours_time) / std::chrono::duration<double>(theirs_time);
}
BENCHMARK(flood_vs_libtcod_dijkstra)
    ->Name("flood_vs_libtcod_dijkstra")
    ->Repetitions(figure_repetitions);

// One line from the viewer to every cell of a 24 x 19 view within range 10, each stopping at
// the first wall, as a field of view traces them.
void line_walk_view(benchmark::State& state) {
  constexpr int view_width = 24;
  constexpr int view_height = 19;
  constexpr int range = 10;
  const glued_dungeon& d = dungeon();
  const tessel::bresenham_pather_8<map_pos> pather;
  // Room 5 of level 0 has its centre at (22, 16). Cells within range 10 reach only x = 32, well
  // short of the doorway at (52, 27).
  const map_pos viewer(level_pos(d.levels[0].room_centres[5], 0));
  long walks = 0;
  for (auto _ : state) {
    for (int vy = 0; vy < view_height; ++vy) {
      for (int vx = 0; vx < view_width; ++vx) {
        const int dx = vx - view_width / 2;
        const int dy = vy - view_height / 2;
        // dx runs from -12 to 11 and dy from -9 to 9. The range drops the columns -12, -11 and 11,
        // which leaves 21 x 19 = 399 walks per view.
        if (std::max(std::abs(dx), std::abs(dy)) > range) continue;
        benchmark::DoNotOptimize(pather.walk(
            *d.space, viewer, dx, dy, [&](const position<map_pos>& p) { return d.is_floor(p); }));
        ++walks;
      }
    }
  }
  state.counters["walks_per_view"] = static_cast<double>(walks) / state.iterations();
  // The calls counted here are whole views, so the figure is the time of all 399 walks together,
  // not of one.
  state.counters[figure_counter("ns")] = per_call_ns(static_cast<double>(state.iterations()));
}
BENCHMARK(line_walk_view)->Name("line_walk_view")->Repetitions(figure_repetitions);

}  // namespace
