// quota/shell/kept_games.hpp — what a run keeps of its games, as the presentation asks: in the
// extended view every game that ends in the wizard's death goes to the morgue and the title
// lists the best five; in the plain view nothing of a play-through is written or read.
//
// Contract: the one place that asks the presentation about keeping games. The morgue folder is
// only touched when games are kept; a morgue entry that cannot be written stops the program as
// add_to_morgue says. A recorded run keeps its games but lists none on its title, and a replayed
// one neither lists nor keeps any, so that a replay shows the recorded pictures whatever the
// morgue holds and a game is kept once.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "quota/data/presentation.hpp"

namespace quota {

class game;

// How many of the best games the title lists.
constexpr std::size_t BEST_GAMES_SHOWN = 5;

enum class run_kind { played, recorded, replayed };

class kept_games {
 public:
  kept_games(const presentation& view, std::filesystem::path morgue, run_kind kind);

  // The run's seed: the one given, else, when games are kept, one drawn from the platform's
  // random device, so that every kept game can name its seed.
  std::optional<unsigned> run_seed(std::optional<unsigned> given) const;
  // The title's lines of the best games, best first; none when games are not kept.
  std::vector<std::string> best_lines() const;
  // Keeps `finished` in the morgue when its player has died and games are kept; the entry's path.
  std::optional<std::filesystem::path> finished(const game& finished, std::optional<unsigned> seed,
                                                const std::tm& date) const;

 private:
  bool mKeeps;
  bool mLists;
  std::filesystem::path mMorgue;
};

}  // namespace quota
