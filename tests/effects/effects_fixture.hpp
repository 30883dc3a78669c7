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

// The shared scenario in this folder's configuration, on the levels (the missing ones open),
// its random source started from `seed`; emptied at once (only the player is left, on 'P' when
// the levels have one).
struct scenario : quota_test::scenario {
  explicit scenario(const std::vector<level_picture>& levels, unsigned seed = 1,
                    quota::game_mode mode = quota::game_mode::NORMAL);
};

using quota_test::show;

// The identity of the actor's first effective special with this name.
quota::special_identity identity_of(const actor& a, const std::string& special_name);

// Adds a copy of the specials table's entry to the actor's effective specials (until its next
// recompute) under an identity no other special has, and returns that identity.
quota::special_identity grant(actor& a, const std::string& table_name);

// Removes every effective special of the named kind (until the next recompute).
void strip_kind(actor& a, const std::string& kind_name);

}  // namespace effects_test
