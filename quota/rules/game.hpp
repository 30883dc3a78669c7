// quota/rules/game.hpp — one play-through: the dungeon, the actors, the turn scheduler.
//
// The frame loop (quota/shell) shows a frame through the view and calls step once per frame.
// step runs turns in increasing actor id from mResume on; at the player's turn it runs the
// field of view, has the player controller (quota/rules/player_controller.hpp) present the game
// and take waiting input, and returns at once when nothing used the turn, so the frame loop
// never blocks. Every action goes through the events of quota/rules/events.hpp.
//
// A quiet game costs little: the field of view is rerun only after something that may change
// it (a turn, any input read: mViewStale), and mChanges counts what a view may show, so that a
// view builds its frame again only when the count moved (or a slide still moves).
//
// Members are public because the effect handlers, the view and the input read and change
// them; they are listed in the order the game builds and releases them (the implicit
// destruction order releases the actors last in view, mBoss, mPlayer, the turn order, the map, the
// messages and the witnesses, in that order). The content the game is played with is read
// throughout and must outlive the game.
#pragma once

#include <cstdint>
#include <ctime>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "quota/data/content.hpp"
#include "quota/data/fading_offset.hpp"
#include "quota/data/object_ids.hpp"
#include "quota/dungeon/dungeon_text.hpp"
#include "quota/dungeon/game_map.hpp"
#include "quota/dungeon/random_source.hpp"
#include "quota/rules/game_mode.hpp"
#include "quota/rules/level_table.hpp"
#include "quota/rules/sight_lines.hpp"
#include "tessel/paths.hpp"

namespace quota {

class actor;
class player_controller;

class game {
 public:
  // A game of `data` on the dungeon read from a dungeon file (`dungeon`); every random draw of
  // the game and its map comes from `random`, which must outlive it.
  game(const content& data, random_source& random, game_mode mode, const dungeon_text& dungeon);
  // A game started on that date (a replay's date).
  game(const content& data, random_source& random, game_mode mode, const dungeon_text& dungeon,
       const std::tm& today);

  game(const game&) = delete;
  game& operator=(const game&) = delete;

  const configuration& config() const { return mContent.mConfig; }

  // Scheduler. At the player's turn `player` presents the game and takes the turn.
  void step(player_controller& player);
  // Starts the slide of a step by `step` (one tile per unit): the actor is drawn where it came
  // from, and the view fades it into place.
  void slide(actor& mover, tessel::vec step);
  // A turn was taken or input was read: the field of view has to be run again, and what a view
  // shows may differ.
  void note_change();
  bool continue_travel(const std::shared_ptr<actor>& player);
  // Stops the player's walk (an exploring one too), saying why in one line unless `why` is null.
  void stop_travel(const char* why);
  void register_actor(const std::shared_ptr<actor>& a);
  void create_player();
  std::shared_ptr<actor> create_monster(const std::string& name);
  std::shared_ptr<actor> create_ranger(const std::string& name);
  void monster_turn(const std::shared_ptr<actor>& a);
  void field_of_view(const std::shared_ptr<actor>& viewer);
  // A line when the player stands on another level than at the last call (none at the first,
  // which the constructor makes).
  void note_level_change();

  const content& mContent;
  // The player's experience level for an amount of experience.
  const level_table mLevels;
  std::int32_t mNoticeRound = -1;
  std::int32_t mPlayerLevel = -1;  // the level note_level_change last saw, -1 before
  std::list<std::shared_ptr<actor>> mWitnesses;
  bool mEasy;
  std::vector<std::string> mMessages;
  std::int32_t mRound = 0;
  random_source& mRandom;
  game_map mMap;
  object_ids mIds;  // of every actor and item this game makes
  std::map<std::int32_t, std::shared_ptr<actor>> mTurnOrder;
  std::shared_ptr<actor> mPlayer;
  std::shared_ptr<actor> mBoss;
  // The actors whose view cells the last field-of-view pass set: the next pass resets those.
  std::vector<std::shared_ptr<actor>> mInView;
  // A cell the field of view lit: its index in mSightLines.mInRange, the chart index it shows.
  struct lit_cell {
    std::size_t in_range;
    int index;
  };
  // The view the last pass wrote and the cells it lit there (by in_range), so that the next
  // pass darkens only those; mLitNow is the pass's own list as it grows.
  std::shared_ptr<view_record> mLitView;
  std::vector<lit_cell> mLitBefore;
  std::vector<lit_cell> mLitNow;
  tessel::bresenham_pather_8<tessel::map_pos> mPather;
  std::int32_t mResume = 0;
  bool mOver = false;
  // The field of view's lines, laid out once from the view frame, the range and mPather.
  const sight_lines mSightLines;
  // Something happened since the player's last field-of-view pass (a turn, input read), so
  // the view may differ and actors may have died or left the map.
  bool mViewStale = true;
  // How often the game changed in a way a view may show (a change noted, a field-of-view pass).
  std::uint64_t mChanges = 0;
  // Per chart index: the player has seen the cell at some time (exploring walks to the others).
  std::vector<bool> mSeen;
  // The lines of the dragon's death have been said once.
  bool mDragonTold = false;
  // What the player's walk is for. A walk to a chosen cell only walks; the walks a key starts
  // (quota/rules/exploring.hpp) change places with a creature in the way that is no enemy, and
  // an exploring one goes on, on arrival or once its goal is seen, to the nearest cell still
  // unseen.
  enum class walk_kind { chosen_cell, exploring, through_doorway };
  walk_kind mWalk = walk_kind::chosen_cell;
  // The hostile actors that the map window has shown lately, by id, with the last round that
  // showed each: one that the window shows again after at most REMEMBERED_ROUNDS rounds away
  // is no news and does not stop a walk.
  static constexpr std::int32_t REMEMBERED_ROUNDS = 5;
  std::map<std::int32_t, std::int32_t> mLastInWindow;
};

}  // namespace quota
