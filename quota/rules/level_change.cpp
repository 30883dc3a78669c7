// The line that tells the player it has gone down or up a level, in the extended view.
#include "quota/data/actor.hpp"
#include "quota/rules/game.hpp"
#include "quota/rules/message_log.hpp"

namespace quota {

void game::note_level_change() {
  if (!mMap.contains(mPlayer->mPosition)) return;
  const auto level = static_cast<std::int32_t>(mPlayer->mPosition.level());
  const std::int32_t before = mPlayerLevel;
  mPlayerLevel = level;
  if (before < 0 || level == before || !config().mPresentation.tells_progress) return;
  if (level > before)
    add_message(mMessages, config(), "You go down to dungeon level %d.", level);
  else
    add_message(mMessages, config(), "You climb back up to dungeon level %d.", level);
}

}  // namespace quota
