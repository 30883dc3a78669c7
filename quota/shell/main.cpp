// The entry point: start-up, the window, the title screen and one play-through per choice.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "quota/dungeon/configured_dungeon.hpp"
#include "quota/rules/effects/effect_kind.hpp"
#include "quota/shell/command_line.hpp"
#include "quota/shell/frame_loop.hpp"
#include "quota/shell/run_folders.hpp"
#include "quota/shell/run_plan.hpp"
#include "quota/shell/startup.hpp"
#include "quota/shell/terminal_setup.hpp"
#include "quota/shell/title_screen.hpp"
#include "terminal/terminal.hpp"

namespace {

int run(const quota::command_line& options) {
  const quota::run_plan plan = quota::plan_run(options);
  const quota::run_folders folders = quota::find_run_folders(
      quota::running_executable(),
      [](const char* name) { return static_cast<const char*>(std::getenv(name)); });
  // The kinds first: every special of the content points at one of them.
  const quota::effect_kind_registry kinds;
  const quota::content data = quota::load_content(kinds, folders);
  quota::seeded_random random = quota::run_random(plan.seed);
  terminal_scope terminal = quota::open_terminal(plan.terminal, data.mConfig, folders.mData);
  quota::send_glyphs(data);
  const quota::dungeon_folders dungeon_folders{folders.mData, folders.mTools, folders.mDungeon};
  quota::game_mode mode = quota::title_screen(data.mConfig);
  while (mode != quota::game_mode::QUIT) {
    quota::show_loading();
    quota::make_private_folder(folders.mDungeon);
    // Each game has a dungeon of its own, made by the generator with the run's seed.
    const quota::dungeon_text dungeon =
        quota::fetch_configured_dungeon(data.mConfig, plan.seed, std::cerr, dungeon_folders);
    // The finished game stays alive until the next title choice has been made.
    const std::unique_ptr<quota::game> finished =
        quota::play_through(data, random, mode, dungeon, plan.date, plan.clock);
    mode = quota::title_screen(data.mConfig);
  }
  terminal.close();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  quota::command_line options;
  try {
    options = quota::parse_command_line(argc, argv);
  } catch (const quota::usage_error& failure) {
    std::cerr << "quota: " << failure.what() << "; " << quota::USAGE << '\n';
    return 2;
  }
  if (options.help) {
    std::cout << quota::USAGE << '\n';
    return 0;
  }
  try {
    return run(options);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  } catch (...) {
    std::cerr << "quota: stopped by an unknown failure\n";
    return 1;
  }
}
