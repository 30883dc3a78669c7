// The summary shown over the map once the wizard has died.
#include "quota/data/actor.hpp"
#include "quota/data/key_words.hpp"
#include "quota/rules/licence.hpp"
#include "quota/view/pages.hpp"

namespace quota {

// Wraps to the width it is given, because draw_page measures the returned lines with box_over_map
// to size the box; wrapping any later would leave that box wrong.
page_text death_summary(const actor& player, bool dragon_slain, int turns, const key_map& keys,
                        int width) {
  // Being a poacher replaces the count altogether. Otherwise only mKills is set against
  // KILL_QUOTA: 3 registered and 2 unregistered kills read "Licence: 3 of ...".
  const std::string licence = player.mAllegiance == allegiance::POACHER
                                  ? "Licence: broken, you died a poacher"
                                  : "Licence: " + std::to_string(player.mKills) + " of " +
                                        std::to_string(KILL_QUOTA) + " kills used";
  page_text page;
  page.title = "You died.";
  page.lines = wrapped(
      {"Killed by: " + (player.mKilledBy.empty() ? std::string("unknown") : player.mKilledBy),
       "Deepest dungeon level: " + std::to_string(player.mDeepestLevel),
       "Kills: " + std::to_string(player.mKills) + " registered, " +
           std::to_string(player.mUnregisteredKills) + " unregistered",
       licence, dragon_slain ? "The dragon: slain" : "The dragon: alive, on the last level",
       "Experience: " + std::to_string(player.mXP) + " (character level " +
           std::to_string(player.mLevel) + ")",
       "Turns taken: " + std::to_string(turns), "",
       keys_named(keys, CMD_MESSAGES) + ": messages, " + keys_named(keys, CMD_HELP) + ": help"},
      width);
  // No overflow_footer is set, so draw_page_text uses this footer even when lines are left out,
  // adding the position note after it.
  page.footer = "Esc or close window: back to title";
  return page;
}

}  // namespace quota
