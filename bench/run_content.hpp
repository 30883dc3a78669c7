// bench/run_content.hpp — what a benchmark plays with, built as the program builds it: the
// effect kinds, the content of the working folder's files bound to them, and each game's
// dungeon from the configured generator.
#pragma once

#include <iostream>
#include <memory>
#include <optional>

#include "quota/data/content.hpp"
#include "quota/dungeon/configured_dungeon.hpp"
#include "quota/rules/effects/effect_kind.hpp"
#include "quota/rules/game.hpp"
#include "quota/shell/startup.hpp"

struct run_content {
  run_content() : content(quota::load_content(kinds, {})) {}

  const quota::configuration& config() const { return content.mConfig; }

  // A new game in `mode` on a freshly generated dungeon, drawing from `random`.
  std::unique_ptr<quota::game> new_game(quota::random_source& random, quota::game_mode mode) const {
    return std::make_unique<quota::game>(
        content, random, mode, quota::fetch_configured_dungeon(config(), std::nullopt, std::cerr));
  }

  const quota::effect_kind_registry kinds;
  const quota::content content;
};
