// tests/effects/effects_fixture.hpp — games on small dungeons drawn in the tests, emptied so
// that every test places exactly the actors it needs; tests steer the combat roll through
// the scenario's scripted random source.
//
// A level picture has LEVEL_HEIGHT_TRIM rows of LEVEL_WIDTH_TRIM characters (6 × 10 in this
// folder's configuration, effects_files()): '#' wall, '.' floor, an upper-case letter a named
// floor spot (the player starts on 'P' when the picture has one), a lower-case letter a glue
// marker.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quota/data/actor.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"
#include "tests/support/dungeon_fixture.hpp"

namespace effects_test {

using quota::actor;
using quota::game;
using tessel::map_pos;
using tessel::position;

using level_picture = std::vector<std::string>;

// The repository's files with this folder's configuration: five levels of 6 × 10 cells, a
// pathing reach of 4, a sight range of 8 and the movement keys only.
quota::content_files effects_files();

// A level of floor inside its wall frame.
level_picture open_level();
// A level without any floor cell.
level_picture solid_level();

struct scenario : quota_test::drawn_game {
  // Builds a game (its random source started from `seed`, the mode) on the levels, filling the
  // missing ones with open levels, then leaves only the player on the map and in the turn order:
  // every other actor and every item is taken off, and the ranger list is cleared.
  explicit scenario(const std::vector<level_picture>& levels, unsigned seed = 1,
                    quota::game_mode mode = quota::game_mode::NORMAL);

  const std::shared_ptr<actor>& player() const { return world->mPlayer; }
  // A ranger in the game's ranger list, in the player's view or not, off the map.
  std::shared_ptr<actor> witness(bool in_view);
  // The messages added since the game was set up.
  std::vector<std::string> news() const;

  std::size_t mOldMessages = 0;
};

// Marks the actor as seen by the player, as a field-of-view pass would.
void show(actor& a);

// The identity of the actor's first effective special with this name.
quota::special_identity identity_of(const actor& a, const std::string& special_name);

// Adds a copy of the specials table's entry to the actor's effective specials (until its next
// recompute) under an identity no other special has, and returns that identity.
quota::special_identity grant(actor& a, const std::string& table_name);

// Removes every effective special of the named kind (until the next recompute).
void strip_kind(actor& a, const std::string& kind_name);

}  // namespace effects_test
