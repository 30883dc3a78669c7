// The "Upgrade" kind: buying a random level-up with character points.

#include "quota/data/actor.hpp"
#include "quota/rules/effects/effect_handlers.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"
#include "quota/rules/message_log.hpp"

namespace quota {

void upgrade_use(event_activate& use, game& world) {
  const std::vector<temp>& choices = world.mContent.mLevelups.mEntries;
  // An empty table offers nothing to draw from (and a draw below 0 is undefined).
  if (choices.empty()) return;
  const temp& bought = choices[world.mRandom.below(choices.size())];
  use.user->mLevelups.push_back(bought);
  use.user->recompute();
  use.performed = true;
}

void upgrade_settle(event_activate& use, game& world) {
  const std::shared_ptr<actor>& user_pointer = use.user;
  actor& user = *user_pointer;
  // After the use's own line: what the player just bought is the newest level-up.
  if (user_pointer == world.mPlayer && !user.mLevelups.empty() &&
      world.config().mPresentation.tells_progress)
    add_message(world.mMessages, world.config(), "You study %s.",
                user.mLevelups.back().name.c_str());
  user.recompute();
  if (user.mHealth > user.mStats.stats.max_health) user.mHealth = user.mStats.stats.max_health;
  if (user.mHealth < 0) user.mHealth = 0;
}

}  // namespace quota
