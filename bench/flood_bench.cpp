// The game's own flood (compiled over a walk graph, as the map, Notice and Travel flood) beside
// libtcod's Dijkstra, on one level written by the game's generator from the fixed seed, per
// reached cell: flood_per_cell_vs_libtcod at the default level size, ..._4x_area and
// ..._16x_area at twice and four times its width and height. Both reach the same cells at the
// same distances, or the benchmark fails.
#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dijkstra_race.hpp"
#include "quota/dungeon/dungeon_text.hpp"
#include "tessel/tessel.hpp"
#include "tessel_figures.hpp"
#include "work_folder.hpp"

namespace {

using tessel::dirN;
using tessel::level_pos;
using tessel::map_pos;
using tessel::position;
using tessel::symN;
using tessel::vec;

// One generated level as the game's map types see it: a glued space of one level.
struct one_level {
  int width;
  int height;
  std::vector<char> floor;
  tessel::rectangle_topology<8> rectangle;
  tessel::aligned_grid grid;
  std::unique_ptr<tessel::union_topology<vec, dirN<8>>> levels;
  std::shared_ptr<tessel::union_chart<vec>> cells;
  std::shared_ptr<tessel::augmented_chart<level_pos, symN<8>>> area;
  std::shared_ptr<tessel::map_topology> space;

  one_level(int w, int h, const std::string& text)
      : width(w), height(h), floor(text.begin(), text.end()),
        rectangle(tessel::square8, 0, w, 0, h), grid(w, h) {
    for (char& c : floor) c = c != '#';  // as the game reads it: anything but a wall is floor
    levels = std::make_unique<tessel::union_topology<vec, dirN<8>>>(
        std::vector<const tessel::topology<vec, dirN<8>>*>{&rectangle});
    cells =
        std::make_shared<tessel::union_chart<vec>>(std::vector<const tessel::chart<vec>*>{&grid});
    area = std::make_shared<tessel::augmented_chart<level_pos, symN<8>>>(cells.get());
    space = std::make_shared<tessel::map_topology>(
        *levels, std::vector<tessel::map_topology::cut>{}, tessel::dirs8,
        std::vector<tessel::map_topology::glue>{}, cells);
  }

  bool open(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           floor[static_cast<std::size_t>(y * width + x)] != 0;
  }
};

std::string generated_level(int width, int height) {
  const std::string file = "flood_level.txt";
  std::ostringstream command;
  command << QUOTA_BINARY_DIR "/quota-dungeon --levels 1 --width " << width << " --height "
          << height << " --output " << file << " --seed " << dungeon_seed;
  if (std::system(command.str().c_str()) != 0) return "";
  std::ifstream in(file);
  const quota::dungeon_text text =
      quota::read_dungeon_text(in, static_cast<std::size_t>(width) * height);
  std::remove(file.c_str());
  return std::string(text.mCells.begin(), text.mCells.end());
}

void flood_per_cell(benchmark::State& state, int scale) {
  const int width = default_width * scale;
  const int height = default_height * scale;
  const std::string text = generated_level(width, height);
  if (text.size() != static_cast<std::size_t>(width * height)) {
    state.SkipWithError("the generator wrote no level");
    return;
  }
  const one_level level(width, height, text);
  const auto passable = [&level](const position<map_pos>& p) {
    return !p.none && p.level() == 0 && level.open(p.cell().x, p.cell().y);
  };
  const auto same = [](const map_pos& p) { return p; };
  const tessel::flood_graph<map_pos, dirN<8>, map_pos> graph(*level.space, level.area, passable,
                                                             same, same);
  tessel::distance_field<map_pos, dirN<8>, map_pos> field(level.space, level.area);
  // The first floor cell from the middle of the level on, in reading order.
  vec source;
  for (int i = width * height / 2; i < width * height; ++i)
    if (level.floor[static_cast<std::size_t>(i)]) {
      source = vec(i % width, i / width);
      break;
    }
  const auto flood = [&] {
    field.reset();
    field.add_source(position<map_pos>(map_pos(level_pos(source, 0))));
    field.propagate(UINT_MAX, graph);
  };

  const dijkstra_race race = race_dijkstra(
      state, width, height, source, [&](int x, int y) { return level.open(x, y); }, flood,
      [&](int x, int y) { return field.mDistance[map_pos(level_pos(x, y, 0))]; });
  if (!race.timed) return;
  const int reached = race.reached;
  const auto ours_time = race.times.ours;
  const auto theirs_time = race.times.theirs;
  const double cells = static_cast<double>(state.iterations()) * reached;
  state.counters["reached"] = reached;
  state.counters["ours_ns_per_cell"] =
      std::chrono::duration<double, std::nano>(ours_time).count() / cells;
  state.counters["libtcod_ns_per_cell"] =
      std::chrono::duration<double, std::nano>(theirs_time).count() / cells;
  state.counters[figure_counter("x")] =
      std::chrono::duration<double>(ours_time) / std::chrono::duration<double>(theirs_time);
}

BENCHMARK_CAPTURE(flood_per_cell, 1, 1)
    ->Name("flood_per_cell_vs_libtcod")
    ->Repetitions(figure_repetitions);
BENCHMARK_CAPTURE(flood_per_cell, 4, 2)
    ->Name("flood_per_cell_vs_libtcod_4x_area")
    ->Repetitions(figure_repetitions);
BENCHMARK_CAPTURE(flood_per_cell, 16, 4)
    ->Name("flood_per_cell_vs_libtcod_16x_area")
    ->Repetitions(figure_repetitions);

}  // namespace
