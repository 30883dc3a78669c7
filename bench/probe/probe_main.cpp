// quota_bench_probe: one measurement of the game in a fresh process, in the working folder it is
// started in (a bench/work_folder), so that the configuration and the memory are its own.
// Prints "key value" lines on standard output; quota_bench starts it and reads them.
//   map          builds the map once from the generated dungeon: build_ms, build_cpu_ms (the
//                thread's CPU time, page faults included), minor_faults
//   game ROUNDS  a new game whose player rests: first_round_us, steady_round_us (the median of
//                the later rounds), actors, rounds_played
//   fov CALLS    the player's field of view beside libtcod's FOV_BASIC over the same view,
//                libtcod's map filled from the game's cells on every call: ours_us, libtcod_us
//   fov_compute CALLS  both sides computing alone: the player's pass (no sight events, which
//                the first pass of the round has had) beside FOV_BASIC over a map built once
//                from the same square of cells round the player (radius 0: the whole square,
//                as the view's range is), each writing its visible set: ours_us, libtcod_us,
//                ours_visible, libtcod_visible
// Every task also prints peak_rss_mib, the process's peak resident memory when it ended.
#include <libtcod/fov.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bench/run_content.hpp"
#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "quota/data/content.hpp"
#include "quota/dungeon/dungeon_text.hpp"
#include "quota/dungeon/game_map.hpp"
#include "quota/rules/game.hpp"
#include "quota/shell/terminal_setup.hpp"
#include "quota/view/game_view.hpp"
#include "terminal/terminal.hpp"

namespace {

using clock_type = std::chrono::steady_clock;
using micro = std::chrono::duration<double, std::micro>;

// The peak resident memory of this process's own memory, in kB: unlike getrusage's figure it
// does not carry over the memory of the process that started this one.
double peak_resident_kib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.compare(0, 7, "VmHWM:\t") == 0) return std::stod(line.substr(7));
  throw std::runtime_error("/proc/self/status has no VmHWM");
}

// CPU time of this thread, the kernel's work for it (page faults) included.
double cpu_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

rusage usage() {
  rusage now{};
  getrusage(RUSAGE_SELF, &now);
  return now;
}

void map_task() {
  const quota::configuration settings = quota::read_configuration(quota::content_files());
  if (std::system(settings.DUNGEON_GENERATOR.c_str()) != 0)
    throw std::runtime_error("the generator failed: " + settings.DUNGEON_GENERATOR);
  const quota::dungeon_text text =
      quota::read_dungeon_file(settings.DUNGEON_FILENAME, settings.FALLBACK_DUNGEON_FILENAME,
                               static_cast<std::size_t>(settings.DUNGEON_LEVELS) *
                                   settings.LEVEL_WIDTH_TRIM * settings.LEVEL_HEIGHT_TRIM);
  const long faults_before = usage().ru_minflt;
  const double cpu_start = cpu_seconds();
  const auto start = clock_type::now();
  quota::seeded_random random(1);
  const quota::game_map map(settings, random, text);
  const auto end = clock_type::now();
  std::cout << "build_ms " << micro(end - start).count() / 1000 << '\n'
            << "build_cpu_ms " << (cpu_seconds() - cpu_start) * 1000 << '\n'
            << "minor_faults " << usage().ru_minflt - faults_before << '\n'
            << "floor_cells " << map.mFloor.size() << '\n';
}

void game_task(int rounds) {
  const std::string script = "probe-script.txt";
  {
    std::ofstream out(script);
    for (int i = 0; i <= rounds; ++i) out << "PERIOD\n";
  }
  setenv("TERMINAL_BACKEND", "headless", 1);
  setenv("TERMINAL_SCRIPT", script.c_str(), 1);
  const run_content run;
  terminal_scope terminal = quota::open_terminal({}, run.config());
  quota::seeded_random random(1);
  const std::unique_ptr<quota::game> resting = run.new_game(random, quota::game_mode::NORMAL);
  quota::game& g = *resting;
  quota::game_view view(g);
  std::vector<double> times;
  int played = 0;
  for (int i = 0; i < rounds && !g.mOver; ++i) {
    const int before = g.mRound;
    const auto start = clock_type::now();
    g.step(view);
    times.push_back(micro(clock_type::now() - start).count());
    if (g.mRound == before) break;  // the player can no longer rest
    ++played;
  }
  std::cout << "actors " << g.mTurnOrder.size() << '\n' << "rounds_played " << played << '\n';
  if (played > 0) std::cout << "first_round_us " << times.front() << '\n';
  if (played > 2) {
    std::vector<double> later(times.begin() + 1, times.begin() + played);
    std::nth_element(later.begin(), later.begin() + later.size() / 2, later.end());
    std::cout << "steady_round_us " << later[later.size() / 2] << '\n';
  }
  terminal.close();
  std::remove(script.c_str());
}

void fov_task(int calls) {
  const run_content run;
  const quota::configuration& c = run.config();
  quota::seeded_random random(1);
  const std::unique_ptr<quota::game> played = run.new_game(random, quota::game_mode::NORMAL);
  quota::game& g = *played;
  const std::shared_ptr<quota::actor> player = g.mPlayer;
  const tessel::map_pos at = player->mPosition.value();
  const int width = c.FOV_WIDTH + 2 * c.FOV_SPARE;
  const int height = c.FOV_HEIGHT + 2 * c.FOV_SPARE;
  TCOD_Map* view = TCOD_map_new(width, height);
  g.field_of_view(player);  // the first pass's sight events, once

  const auto start = clock_type::now();
  for (int i = 0; i < calls; ++i) g.field_of_view(player);
  const auto middle = clock_type::now();
  for (int i = 0; i < calls; ++i) {
    // The game's space is glued, so libtcod would get the view's cells afresh for every pass.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const tessel::map_pos cell(tessel::level_pos(at.cell().x + x - width / 2,
                                                     at.cell().y + y - height / 2, at.level()));
        const bool open = !g.mMap.is_blocked(cell);
        TCOD_map_set_properties(view, x, y, open, open);
      }
    TCOD_map_compute_fov(view, width / 2, height / 2, c.FOV_MAX_RANGE, true, FOV_BASIC);
  }
  const auto end = clock_type::now();
  TCOD_map_delete(view);
  std::cout << "ours_us " << micro(middle - start).count() / calls << '\n'
            << "libtcod_us " << micro(end - middle).count() / calls << '\n'
            << "view_cells " << width * height << '\n';
}

void fov_compute_task(int calls) {
  const run_content run;
  const int range = run.config().FOV_MAX_RANGE;
  quota::seeded_random random(1);
  const std::unique_ptr<quota::game> played = run.new_game(random, quota::game_mode::NORMAL);
  quota::game& g = *played;
  const std::shared_ptr<quota::actor> player = g.mPlayer;
  const tessel::map_pos at = player->mPosition.value();
  const int side = 2 * range + 1;
  TCOD_Map* square = TCOD_map_new(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const tessel::map_pos cell(
          tessel::level_pos(at.cell().x + x - range, at.cell().y + y - range, at.level()));
      const bool open = !g.mMap.is_blocked(cell);
      TCOD_map_set_properties(square, x, y, open, open);
    }
  g.field_of_view(player);  // the round's sight events, once

  const auto start = clock_type::now();
  for (int i = 0; i < calls; ++i) g.field_of_view(player);
  const auto middle = clock_type::now();
  for (int i = 0; i < calls; ++i) TCOD_map_compute_fov(square, range, range, 0, true, FOV_BASIC);
  const auto end = clock_type::now();

  int ours_visible = 0;
  const tessel::position<tessel::map_pos> unlit(quota::game_map::outside());
  for (const tessel::vec& cell : *run.config().mViewCells) {
    const tessel::position<tessel::map_pos>& shown = (*player->mView)[cell];
    ours_visible += !shown.none && !(shown == unlit);
  }
  int libtcod_visible = 0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) libtcod_visible += TCOD_map_is_in_fov(square, x, y);
  TCOD_map_delete(square);
  std::cout << "ours_us " << micro(middle - start).count() / calls << '\n'
            << "libtcod_us " << micro(end - middle).count() / calls << '\n'
            << "ours_visible " << ours_visible << '\n'
            << "libtcod_visible " << libtcod_visible << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string task = argc > 1 ? argv[1] : "";
    const int count = argc > 2 ? std::atoi(argv[2]) : 0;
    if (task == "map") {
      map_task();
    } else if (task == "game" && count > 0) {
      game_task(count);
    } else if (task == "fov" && count > 0) {
      fov_task(count);
    } else if (task == "fov_compute" && count > 0) {
      fov_compute_task(count);
    } else {
      std::cerr << "quota_bench_probe: usage: map | game ROUNDS | fov CALLS | fov_compute CALLS\n";
      return 2;
    }
    std::cout << "peak_rss_mib " << peak_resident_kib() / 1024 << '\n';
  } catch (const std::exception& failure) {
    std::cerr << "quota_bench_probe: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
