// The entry point: start-up, the window, the title screen and one play-through per choice.
#include <signal.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>

#include "quota/rules/effects/effect_kind.hpp"
#include "quota/shell/command_line.hpp"
#include "quota/shell/frame_loop.hpp"
#include "quota/shell/kept_games.hpp"
#include "quota/shell/platform.hpp"
#include "quota/shell/run_folders.hpp"
#include "quota/shell/run_plan.hpp"
#include "quota/shell/saved_game.hpp"
#include "quota/shell/startup.hpp"
#include "quota/shell/terminal_setup.hpp"
#include "quota/shell/title_screen.hpp"
#include "terminal/terminal.hpp"

namespace {

int run(const quota::command_line& options) {
  quota::run_plan plan = quota::plan_run(options);
  const quota::run_folders folders = quota::find_run_folders(
      quota::running_executable(),
      [](const char* name) { return static_cast<const char*>(std::getenv(name)); });
  // The kinds first: every special of the content points at one of them.
  const quota::effect_kind_registry kinds;
  const quota::content data = quota::load_content(kinds, folders);
  // Before anything reads them: in the browser they are filled from the page's storage.
  const std::string unkept = quota::platform_keep_folders({folders.mState, folders.mShared});
  const quota::run_kind kind = options.replay   ? quota::run_kind::replayed
                               : options.record ? quota::run_kind::recorded
                                                : quota::run_kind::played;
  const quota::kept_games kept(data.mConfig.mPresentation, folders.mShared / "morgue", kind);
  const std::optional<unsigned> seed = kept.run_seed(plan.seed);
  quota::seeded_random random = quota::run_random(seed);
  terminal_scope terminal = quota::open_terminal(plan.terminal, data.mConfig, folders.mData);
  quota::send_glyphs(data);
  const quota::dungeon_folders dungeon_folders{folders.mData, folders.mTools, folders.mDungeon};
  quota::saved_games saves(data.mConfig.mPresentation, folders.mState, kind, unkept);
  // Each game has a dungeon of its own, made by the generator with the run's seed.
  const quota::dungeon_maker make_dungeon = [&](std::optional<unsigned> game_seed) {
    quota::make_private_folder(folders.mDungeon);
    return quota::platform_dungeon(data.mConfig, game_seed, dungeon_folders);
  };
  // A game's tape given to watch is shown first, as if chosen on the title.
  quota::title_choice choice =
      plan.watched
          ? quota::title_choice{quota::game_mode::NORMAL, false}
          : quota::title_choose(data.mConfig, kept.best_lines(), saves.notes(), data.mSettingsFile);
  while (choice.mode != quota::game_mode::QUIT || choice.resume) {
    quota::show_loading();
    // The finished game stays alive until the next title choice has been made.
    std::unique_ptr<quota::game> finished;
    if (plan.watched) {
      finished =
          saves.watch(*plan.watched, plan.watched_fast, data, random, make_dungeon, plan.clock);
    } else if (choice.resume) {
      finished = saves.resume(data, random, make_dungeon, plan.clock);
    } else if (saves.saves() && seed) {
      finished =
          saves.play_new(data, random, {choice.mode, seed, plan.date}, make_dungeon, plan.clock);
    } else {
      finished =
          quota::play_through(data, random, choice.mode, make_dungeon(seed), plan.date, plan.clock);
    }
    if (finished) {
      const quota::game_start& start =
          saves.saves() ? saves.last_start() : quota::game_start{choice.mode, seed, plan.date};
      if (const auto entry = kept.finished(*finished, start.seed, start.date))
        saves.keep_death_tape(*entry);
    }
    plan.watched.reset();
    choice =
        quota::title_choose(data.mConfig, kept.best_lines(), saves.notes(), data.mSettingsFile);
  }
  terminal.close();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A recording into a pipe whose reader has left fails its write and says so; the signal would
  // end the game without a word.
  ::signal(SIGPIPE, SIG_IGN);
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
