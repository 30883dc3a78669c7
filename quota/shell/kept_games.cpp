/*
 * Boils the presentation and the run kind down to two flags at construction, one gating drawn
 * seeds and writes, the other gating reads, and each method tests its flag before it touches the
 * morgue.
 */
#include "quota/shell/kept_games.hpp"

#include <random>

#include "quota/data/actor.hpp"
#include "quota/rules/game.hpp"
#include "quota/shell/morgue.hpp"

namespace quota {

kept_games::kept_games(const presentation& view, std::filesystem::path morgue, run_kind kind)
    : mKeeps(view.keeps_games && kind != run_kind::replayed),
      mLists(view.keeps_games && kind == run_kind::played), mMorgue(std::move(morgue)) {}

std::optional<unsigned> kept_games::run_seed(std::optional<unsigned> given) const {
  // Presence is tested, not value, so a given seed of 0 is kept.
  if (given || !mKeeps) return given;
  return std::random_device{}();
}

std::vector<std::string> kept_games::best_lines() const {
  std::vector<std::string> lines;
  if (!mLists) return lines;
  for (const morgue_entry& entry : best_games(read_morgue(mMorgue), BEST_GAMES_SHOWN))
    lines.push_back(std::to_string(lines.size() + 1) + ". " + best_game_line(entry));
  return lines;
}

std::optional<std::filesystem::path> kept_games::finished(const game& finished,
                                                          std::optional<unsigned> seed,
                                                          const std::tm& date) const {
  // A game that ends with its player alive writes nothing and yields no path.
  if (!mKeeps || finished.mPlayer->mAlive) return std::nullopt;
  return add_to_morgue(mMorgue, morgue_entry_of(finished, seed, date));
}

}  // namespace quota
