// The turn scheduler: rounds of turns in actor-id order, pausing at the player's turn until
// input uses it, and the player's auto-travel.
#include <algorithm>
#include <string>
#include <vector>

#include "quota/data/actor.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/exploring.hpp"
#include "quota/rules/game.hpp"
#include "quota/rules/message_log.hpp"
#include "quota/rules/player_controller.hpp"

namespace quota {

namespace {

// Orientation plays no part in where somebody stands.
bool same_cell(const tessel::position<tessel::map_pos>& a,
               const tessel::position<tessel::map_pos>& b) {
  return !a.none && !b.none && a.location() == b.location();
}

// The player's part of a turn: true when something used the turn. While nothing happens the
// view and the frame stay as they are.
bool player_turn(game& g, player_controller& player) {
  if (g.mViewStale) {
    g.field_of_view(g.mPlayer);
    g.mViewStale = false;
    ++g.mChanges;
  }
  player.present();
  return player.take_turn(g.mPlayer) || g.continue_travel(g.mPlayer);
}

void end_turn(game& g, const std::shared_ptr<actor>& a) {
  g.note_change();
  a->recompute();
  a->mHealth = std::min(a->mHealth, a->mStats.stats.max_health);
  a->mHealth = std::max(a->mHealth, 0);
  event_end_turn(a, true).apply(g);
  if (a == g.mPlayer && g.mMap.contains(a->mPosition))
    a->mDeepestLevel = std::max(a->mDeepestLevel, static_cast<int>(a->mPosition.level()));
  if (a == g.mPlayer) g.note_level_change();
}

}  // namespace

void game::step(player_controller& player) {
  if (!mPlayer->mAlive) {
    player.after_death();
    note_change();  // a page may have opened or moved, and the mouse may have moved
    return;
  }

  // Nobody dies or leaves the map while nothing happens, so only a change calls for a purge.
  if (mViewStale) {
    std::vector<std::int32_t> purged;
    for (const auto& [id, a] : mTurnOrder) {
      if (!a->mAlive && a->mPosition.none) purged.push_back(id);
    }
    for (std::int32_t id : purged) mTurnOrder.erase(id);
  }

  // Looked up afresh for every turn: a turn may add actors, and they act in this round when
  // their id lies ahead.
  for (auto entry = mTurnOrder.lower_bound(mResume); entry != mTurnOrder.end();
       entry = mTurnOrder.lower_bound(mResume)) {
    const std::int32_t id = entry->first;
    const std::shared_ptr<actor> a = entry->second;
    if (a->mAlive) {
      if (a == mPlayer) {
        if (!player_turn(*this, player)) return;
      } else {
        monster_turn(a);
      }
      end_turn(*this, a);
    }
    mResume = id + 1;
  }
  mRound += 1;
  mResume = 0;

  if (!mBoss->mAlive) {
    // Said again after every round, unless the view says it once: four lines a round would
    // push every other line out of the message area.
    const bool tell = !(mDragonTold && config().mPresentation.dragon_lines_once);
    if (tell) {
      mMessages.emplace_back("The dragon Vazave has been defeated!");
      mMessages.emplace_back("You have had your revenge!");
    }
    mPlayer->mAllegiance = allegiance::POACHER;
    if (tell) {
      mMessages.emplace_back("You are a poacher.");
      mMessages.emplace_back("VEVUVAD will not be pleased.");
    }
    mDragonTold = true;
  }
}

void game::stop_travel(const char* why) {
  if (why != nullptr && config().mPresentation.tells_progress)
    add_message(mMessages, config(), "%s", why);
  mPlayer->mTravelling = false;
  mWalk = walk_kind::chosen_cell;
}

bool game::continue_travel(const std::shared_ptr<actor>& player) {
  if (!player->mTravelling) return false;
  if (mMap.is_blocked(player->mDestination)) {
    stop_travel(nullptr);
    return false;
  }
  // An exploring walk goes on to the next unseen cell once its goal is seen or reached.
  const bool arrived = same_cell(player->mPosition, player->mDestination);
  if (mWalk == walk_kind::exploring &&
      (arrived || mSeen[static_cast<std::size_t>(mMap.cell_index(player->mDestination))])) {
    if (!explore(*this)) return false;
  } else if (arrived) {
    stop_travel(nullptr);
    return false;
  }
  // The travel field has results only for cells of the map.
  if (player->mPosition.none || !mMap.mChart->contains(player->mPosition)) return false;
  const tessel::position<tessel::map_pos> next = player->mTravelField->mPrevious[player->mPosition];
  // The step is a travel event, which strikes an occupant and is tried again while it is
  // refused; in the extended view travel only walks, so an occupied cell, a refused step or a
  // destination the field does not lead to ends it instead, saying why.
  const bool walk_only = config().mPresentation.travel == travel_steps::walk_only;
  if (walk_only && next.none) {
    stop_travel("There is no way there from here.");
    return false;
  }
  for (int d = 0; d < 8; ++d) {
    const tessel::position<tessel::map_pos> to =
        mMap.mTopology->neighbour(player->mPosition, tessel::dirN<8>(d));
    if (!same_cell(to, next)) continue;
    const std::shared_ptr<actor> in_the_way = walk_only ? mMap.mActors->at(to) : nullptr;
    // No walk strikes: a kill the player did not ask for may break his licence. A walk that a
    // key started changes places with anybody he would not strike, as a step by the key would.
    const bool stops = in_the_way && (mWalk == walk_kind::chosen_cell ||
                                      hostile(player->mAllegiance, in_the_way->mAllegiance));
    if (stops) {
      const std::string why =
          "The way is blocked by " + with_article(in_the_way->mStats.name) + ".";
      stop_travel(why.c_str());
      return false;
    }
    event_travel travel(player, d);
    travel.apply(*this);
    if (walk_only && !travel.acted) stop_travel(nullptr);
    return travel.acted;
  }
  return false;
}

}  // namespace quota
