// The construction of a play-through and the actor factories.
#include "quota/rules/game.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "quota/common/failure.hpp"
#include "quota/data/actor.hpp"
#include "quota/dungeon/level_chooser.hpp"
#include "quota/rules/message_log.hpp"

namespace quota {

namespace {

using tessel::map_pos;
using tessel::position;

// Limit given to the searches that may fail; their callers have to cope with getting no usable
// cell.
constexpr unsigned BOUNDED_SEARCH = 1000;
constexpr int RANGERS_PER_TEMPLATE = 3;
// Attempts per level, not promised numbers: one that finds no cell or no template name adds
// nothing.
constexpr int CREATURE_ATTEMPTS = 12;
constexpr int ITEM_ATTEMPTS = 7;

// A free floor cell of `level` where no actor stands.
game_map::predicate free_cell_on(const game_map& map, unsigned level) {
  // The map is captured by reference, so the predicate must not outlive it, and each call sees the
  // actors standing there at that moment. The chart test matters on level 0, because the outside
  // position counts as level 0 and is not none.
  return [&map, level](position<map_pos> p) {
    return !p.none && map.mChart->contains(p) && p.level() == level && !map.mActors->full(p) &&
           !map.is_blocked(p);
  };
}

// A floor cell of `level` whose pile has room for another item.
game_map::predicate item_cell_on(const game_map& map, unsigned level) {
  return [&map, level](position<map_pos> p) {
    return p.level() == level && !map.mItems->full(p) && !map.is_blocked(p);
  };
}

// The search without a practical limit draws until it succeeds, so it is started only when
// some floor cell qualifies; otherwise the dungeon cannot hold this actor and the game stops.
position<map_pos> unlimited_search(const game_map& map, const game_map::predicate& accept,
                                   const char* who, unsigned level) {
  if (std::none_of(map.mFloor.begin(), map.mFloor.end(), accept))
    throw fatal_error(std::string("the dungeon has no free floor cell for the ") + who +
                      " on level " + std::to_string(level));
  return map.random_position(accept, game_map::NO_LIMIT);
}

}  // namespace

game::game(const content& data, random_source& random, game_mode mode, const dungeon_text& dungeon)
    : game(data, random, mode, dungeon, local_date()) {}

// The initialisers run in the order in which the class declares its members, so whatever config()
// reads must be ready before mSightLines is built. The body draws from the one random source for
// the player, the boss and then each level's rangers, creatures and items; moving or adding a draw
// changes every later result for the same random sequence.
game::game(const content& data, random_source& random, game_mode mode, const dungeon_text& dungeon,
           const std::tm& today)
    : mContent(data), mLevels(make_level_table(data.mConfig.DUNGEON_LEVELS)),
      mEasy(mode == game_mode::EASY), mMessages(welcome_notice(today, data.mConfig)),
      mRandom(random), mMap(data.mConfig, random, dungeon),
      mSightLines(*config().mViewGrid, *config().mViewCells, config().FOV_MAX_RANGE, mPather) {
  const unsigned levels = static_cast<unsigned>(config().DUNGEON_LEVELS);
  // At least one level is required, as 0 - 1 would wrap around in unsigned arithmetic. With
  // exactly one level, the boss shares level 0 with the player and needs a second free cell there.
  const unsigned last_level = levels - 1;
  // One flag for each chart cell, indexed by cell_index, so the map must exist first.
  mSeen.assign(static_cast<std::size_t>(mMap.mChart->size()), false);

  create_player();
  mMap.mActors->acquire(mPlayer);
  mMap.mActors->place(mPlayer, unlimited_search(mMap, free_cell_on(mMap, 0), "player", 0));
  note_level_change();  // the starting level, without a line

  mBoss = create_monster(template_names::BOSS);
  // Gives a waypoint from 0 to 3.
  mBoss->mWaypoint = static_cast<int>(mRandom.below(4));
  mBoss->mHomeLevel = static_cast<int>(last_level);
  mMap.mActors->acquire(mBoss);
  mMap.mActors->place(mBoss,
                      unlimited_search(mMap, free_cell_on(mMap, last_level), "dragon", last_level));

  for (unsigned level = 0; level < levels; ++level) {
    // Built anew for each level because the choice of actors and items depends on the level's
    // number.
    const level_chooser chooser(mContent.mActorTemplates, mContent.mItemTemplates,
                                static_cast<int>(level));
    const game_map::predicate actor_cell = free_cell_on(mMap, level);
    const game_map::predicate item_cell = item_cell_on(mMap, level);

    for (const char* name : template_names::RANGERS) {
      for (int i = 0; i < RANGERS_PER_TEMPLATE; ++i) {
        std::shared_ptr<actor> ranger = create_ranger(name);
        ranger->mWaypoint = static_cast<int>(mRandom.below(4));
        ranger->mHomeLevel = static_cast<int>(level);
        mMap.mActors->acquire(ranger);
        // A failed search gives the outside position, which place refuses: the ranger then
        // lives off the map.
        mMap.mActors->place(ranger, mMap.random_position(actor_cell, BOUNDED_SEARCH));
        // Rangers are listed whether or not they found a place on the map.
        mWitnesses.push_back(ranger);
      }
    }

    for (int i = 0; i < CREATURE_ATTEMPTS; ++i) {
      const position<map_pos> cell = mMap.random_position(actor_cell, BOUNDED_SEARCH);
      // A failed search returns a position that the predicate rejects. Testing it before
      // create_monster matters, since that call registers the creature in the turn order and a
      // skipped attempt would leave it there without a place.
      if (!actor_cell(cell)) continue;
      const std::optional<std::string> name = chooser.choose_actor(mRandom);
      if (!name) continue;
      std::shared_ptr<actor> creature = create_monster(*name);
      creature->mHomeLevel = static_cast<int>(level);
      creature->mWaypoint = static_cast<int>(mRandom.below(4));
      mMap.mActors->acquire(creature);
      mMap.mActors->place(creature, cell);
    }

    for (int i = 0; i < ITEM_ATTEMPTS; ++i) {
      const position<map_pos> cell = mMap.random_position(item_cell, BOUNDED_SEARCH);
      // The predicate asks only for room in the pile, so several attempts may put their items on
      // the same cell.
      if (!item_cell(cell)) continue;
      const std::optional<std::string> name = chooser.choose_item(mRandom);
      if (!name) continue;
      auto thing =
          std::make_shared<item<map_pos>>(mIds.mMapObjects, mContent.mItemTemplates.at(*name));
      mMap.mItems->acquire(thing);
      mMap.mItems->place(thing, cell);
    }
  }
}

// Files the actor under its id, so registering the same actor again replaces its entry instead of
// adding a second one.
void game::register_actor(const std::shared_ptr<actor>& a) { mTurnOrder[a->mId] = a; }

// Needs mMap to be complete, because the travel field shares its topology and chart. walk_to
// relies on that field, which the other two factories do not set. The player is registered here
// but gets his cell from the constructor.
void game::create_player() {
  auto player = std::make_shared<actor>(mContent, mIds, true, template_names::WIZARD);
  player->mIsPlayer = true;
  player->mAllegiance = allegiance::LICENSED_WIZARD;
  player->mTravelField = std::make_shared<game_map::field_type>(mMap.mTopology, mMap.mChart);
  mPlayer = player;
  register_actor(player);
}

// The new creature is in the turn order at once, before it has a cell; placing it is left to the
// caller. The boss is made here too and so has the same allegiance as other wildlife.
std::shared_ptr<actor> game::create_monster(const std::string& name) {
  auto creature = std::make_shared<actor>(mContent, mIds, false, name);
  creature->mAllegiance = allegiance::WILDLIFE;
  register_actor(creature);
  return creature;
}

// Differs from create_monster only in the allegiance, which field_of_view passes to hostile to
// decide whether a sighting can stop a walk.
std::shared_ptr<actor> game::create_ranger(const std::string& name) {
  auto ranger = std::make_shared<actor>(mContent, mIds, false, name);
  ranger->mAllegiance = allegiance::RANGER;
  register_actor(ranger);
  return ranger;
}

}  // namespace quota
