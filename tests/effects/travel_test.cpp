// Walking through the glued dungeon and choosing auto-travel destinations.
#include <gtest/gtest.h>

#include <algorithm>

#include "effects_fixture.hpp"
#include "quota/data/config.hpp"

namespace effects_test {
namespace {

using quota::event_activate;
using quota::event_travel;

// Every case builds its own scenario from the WALKS and ARRIVALS pictures, places actors on
// lettered cells and reads back what one action changed. The TravelStep cases apply a single
// event_travel and inspect both the event's own fields and the traveller. The TravelUse cases work
// in two stages: choose_destination activates the Travel special, which sets mDestination and
// mTravelling on the player, and continue_travel then takes or refuses one step. The second stage
// reads what the first stored, so the order cannot be swapped.
constexpr int EAST = 2;
// Directions count clockwise in eighths of a turn, so adding 4 reverses one: east, 2, becomes the
// west, 6, used further down.
constexpr int SOUTH_EAST = 3;

// D steps east into the doorway 'a', which is glued to the 'a' of level 1 with E east of it;
// C is west of D.
// N is two steps from P, through the gap M; F seven steps: beyond the configuration's pathing
// limit of 4.
// clang-format off
const level_picture WALKS = {
    ".#........",
    "NMP#.....F",
    ".#........",
    ".....CDa..",
    "..........",
    "..........",
};
const level_picture ARRIVALS = {
    "..........",
    "..........",
    "..........",
    "..........",
    "....aE....",
    "..........",
};
// clang-format on

bool same_cell(const position<map_pos>& p, const map_pos& q) {
  // A position that is none matches no cell, and testing that first means its location is never
  // read.
  return !p.none && p.location() == q.location();
}

TEST(TravelStep, IntoAWallNothingHappensAndNoTurnIsUsed) {
  scenario s({WALKS, ARRIVALS});
  event_travel step(s.player(), EAST);
  step.apply(*s.world);
  EXPECT_TRUE(step.blocked);
  EXPECT_FALSE(step.allowed);
  EXPECT_FALSE(step.acted);
  EXPECT_TRUE(same_cell(s.player()->mPosition, s.at('P')));
}

TEST(TravelStep, OntoFreeFloorMovesSlidesAndRefreshesTheView) {
  scenario s({WALKS, ARRIVALS});
  const quota::configuration& c = s.world->config();
  event_travel step(s.player(), SOUTH_EAST);
  step.apply(*s.world);

  EXPECT_TRUE(step.allowed);
  EXPECT_TRUE(step.acted);
  // P is in column 2, row 1 of the picture, so the step ends in column 3, row 2, diagonally past
  // the wall at column 3, row 1.
  const map_pos target(tessel::level_pos(s.at('P').cell() + tessel::vec(1, 1), 0));
  EXPECT_TRUE(same_cell(s.player()->mPosition, target));
  // A diagonal step changes both coordinates, so both offsets start at one whole tile.
  EXPECT_FLOAT_EQ(s.player()->mOffsetX.value, static_cast<float>(c.TILE_PIXEL_WIDTH));
  EXPECT_FLOAT_EQ(s.player()->mOffsetY.value, static_cast<float>(c.TILE_PIXEL_HEIGHT));
  const auto& seen = s.player()->mView->mCells;
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                          [&](const position<map_pos>& p) { return same_cell(p, target); }));
}

TEST(TravelStep, ThroughAGluedDoorwayArrivesOnTheOtherLevel) {
  scenario s({WALKS, ARRIVALS});
  s.put(s.player(), 'D');

  event_travel into_doorway(s.player(), EAST);
  into_doorway.apply(*s.world);
  // The second step starts wherever this one ended, so going on after a failure would prove
  // nothing.
  ASSERT_TRUE(into_doorway.acted);
  // One step is enough to change level: the neighbour east of D is already the doorway cell of
  // level 1.
  EXPECT_EQ(s.player()->mPosition.level(), 1u);

  event_travel out_of_doorway(s.player(), EAST);
  out_of_doorway.apply(*s.world);
  EXPECT_TRUE(out_of_doorway.acted);
  EXPECT_TRUE(same_cell(s.player()->mPosition, s.at('E')));
}

// An enemy is struck and keeps its cell; anybody else changes places with the player, and the
// line says so.
TEST(TravelStep, IntoAnOccupiedCellStrikesAnEnemyAndChangesPlacesWithAFriend) {
  struct row {
    quota::allegiance side;
    bool swaps;
  };
  for (const row r :
       {row{quota::allegiance::RANGER, true}, row{quota::allegiance::WILDLIFE, false}}) {
    SCOPED_TRACE(static_cast<int>(r.side));
    scenario s({WALKS, ARRIVALS});
    s.put(s.player(), 'D');
    const auto occupant = s.spawn("RAT", r.side, 'C');
    occupant->mHealth = 100;  // survives any blow, so the cell stays taken

    event_travel step(s.player(), 6);  // west, into the occupant
    step.apply(*s.world);
    EXPECT_EQ(step.allowed, r.swaps);
    EXPECT_TRUE(step.acted);
    EXPECT_EQ(step.occupant, occupant);
    EXPECT_TRUE(same_cell(s.player()->mPosition, s.at(r.swaps ? 'C' : 'D')));
    EXPECT_TRUE(same_cell(occupant->mPosition, s.at(r.swaps ? 'D' : 'C')));
    if (r.swaps) {
      EXPECT_EQ(s.news(), std::vector<std::string>{"You change places with a Giant Rat."});
    }
  }
}

TEST(TravelStep, FromOffTheMapThereIsNoNeighbour) {
  scenario s({WALKS, ARRIVALS});
  const auto stray = s.spawn("RAT", quota::allegiance::WILDLIFE);
  event_travel step(stray, EAST);
  step.apply(*s.world);
  EXPECT_TRUE(step.to.none);
  EXPECT_FALSE(step.acted);
  EXPECT_TRUE(stray->mPosition.none);
}

// Activates the player's Travel special aimed at a cell.
void choose_destination(scenario& s, const position<map_pos>& cell) {
  event_activate use(s.player(), identity_of(*s.player(), "Travel"));
  use.target_position = cell;
  use.apply(*s.world);
  EXPECT_FALSE(use.performed);  // choosing costs nothing and ends no turn
}

TEST(TravelUse, OwnCellOrNoCellStartsNoTravel) {
  scenario s({WALKS, ARRIVALS});
  choose_destination(s, position<map_pos>());
  EXPECT_TRUE(s.player()->mDestination.none);
  EXPECT_FALSE(s.player()->mTravelling);

  choose_destination(s, s.at('P'));
  // The own cell is still stored as the destination, so mDestination alone does not tell whether
  // the player is under way; mTravelling does.
  EXPECT_TRUE(same_cell(s.player()->mDestination, s.at('P')));
  EXPECT_FALSE(s.player()->mTravelling);
}

TEST(TravelUse, ANearDestinationIsWalkedTowards) {
  scenario s({WALKS, ARRIVALS});
  choose_destination(s, s.at('N'));
  ASSERT_TRUE(s.player()->mTravelling);
  EXPECT_TRUE(s.world->continue_travel(s.player()));
  // One call takes one step: from column 2 to column 1, with N in column 0.
  EXPECT_EQ(s.player()->mPosition.cell().x, s.at('N').cell().x + 1);
}

TEST(TravelUse, ADestinationBeyondThePathingLimitGivesNoStep) {
  scenario s({WALKS, ARRIVALS});
  choose_destination(s, s.at('F'));
  // Travelling starts even though no route is in reach; the failure shows only when a step is
  // asked for.
  EXPECT_TRUE(s.player()->mTravelling);
  EXPECT_EQ(s.player()->mTravelField->mDistance[s.at('P')], tessel::unreached_distance);
  EXPECT_FALSE(s.world->continue_travel(s.player()));
  EXPECT_TRUE(same_cell(s.player()->mPosition, s.at('P')));
}

TEST(TravelUse, AutoTravelNeverStrikesAndEndsAtAStepItCannotTake) {
  struct row {
    const char* what;
    const char* occupant;  // the template of the actor standing at M, if any
    quota::allegiance side;
    char destination;
    bool can_walk;
    std::vector<std::string> said;  // why the walk stopped, when somebody is in the way
  };
  const row table[] = {
      {"a creature on the path",
       "RAT",
       quota::allegiance::WILDLIFE,
       'N',
       true,
       {"The way is blocked by a Giant Rat."}},
      {"a ranger clicked on",
       "SCEDR",
       quota::allegiance::RANGER,
       'M',
       true,
       {"The way is blocked by a Ranger."}},
      {"no way to walk", nullptr, quota::allegiance::WILDLIFE, 'N', false, {}},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.what);
    scenario s({WALKS, ARRIVALS});
    std::shared_ptr<actor> occupant;
    if (r.occupant) occupant = s.spawn(r.occupant, r.side, 'M');
    const int health = occupant ? occupant->mHealth : 0;
    choose_destination(s, s.at(r.destination));
    ASSERT_TRUE(s.player()->mTravelling);
    if (!r.can_walk) strip_kind(*s.player(), "Travel");

    EXPECT_FALSE(s.world->continue_travel(s.player()));
    EXPECT_FALSE(s.player()->mTravelling);
    EXPECT_TRUE(same_cell(s.player()->mPosition, s.at('P')));
    if (occupant) {
      EXPECT_EQ(occupant->mHealth, health);
    }
    EXPECT_EQ(s.news(), r.said);
  }
}

}  // namespace
}  // namespace effects_test
