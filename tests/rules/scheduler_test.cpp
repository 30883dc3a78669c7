// The turn scheduler: round and resume order, the purge, end-of-turn upkeep, the dragon's
// death, the player's death, auto-travel, and the population of a new game.
#include <gtest/gtest.h>

#include <cstdlib>

#include "quota/common/failure.hpp"
#include "quota/data/config.hpp"
#include "rules_fixture.hpp"

namespace rules_test {
namespace {

using namespace quota;

// K and L are walled in, so their random steps never reach anybody.
// clang-format off
const std::vector<std::string> pockets = {
    "P.D.........",
    ".##.........",
    "............",
    "############",
    "###K###L####",
    "############",
};
// clang-format on

void add_special(actor& a, const effect_kind* kind) {
  // The special goes into mBase, and recompute follows the change. The other tests here that edit
  // mBase.specials directly keep the same order, since an actor acts on what recompute derives
  // from its base.
  a.mBase.specials.push_back(make_special(kind));
  a.recompute();
}

// Builds the journal a test expects: one TRAVEL_CHECK record per actor, in the order given.
// Comparing it whole with == checks who acted, in which order, and that nobody else did.
std::vector<record> travels_of(const std::vector<std::shared_ptr<actor>>& actors) {
  std::vector<record> seen;
  for (const auto& a : actors) seen.push_back({hook_id::TRAVEL_CHECK, a->mId});
  return seen;
}

// Member order matters here. calls comes first and so is destroyed last, after the actors carrying
// specials made from its recorder kind. room must precede g, which is bound to the world inside
// it.
class Scheduler : public ::testing::Test {
 protected:
  void SetUp() override {
    room.empty();
    room.put(room.world->mPlayer, 'P');
    // K is spawned before L, so first gets the lower id. The expected journals list first ahead of
    // second for that reason.
    first = room.spawn("KOBOLD", allegiance::WILDLIFE, 'K');
    second = room.spawn("KOBOLD", allegiance::WILDLIFE, 'L');
    // Just the two kobolds carry the recorder, so the player's own turn adds nothing to the
    // journal.
    add_special(*first, calls.recorder_kind());
    add_special(*second, calls.recorder_kind());
  }
  recorder calls;
  scenario room{pockets};
  game& g = *room.world;
  std::shared_ptr<actor> first;
  std::shared_ptr<actor> second;
};

// One round is spread over several calls of step: a call without input returns at the player's
// turn, and a later call takes the round up from there.
TEST_F(Scheduler, ARoundPausesAtThePlayerUntilInputUsesTheTurn) {
  // The expected order of turns is the order of ids, so the test first makes sure that the ids
  // rise from the player to second.
  ASSERT_LT(g.mPlayer->mId, first->mId);
  ASSERT_LT(first->mId, second->mId);
  scripted_terminal input({"WAIT 1", "PERIOD"});

  g.step(room.view);  // no input yet
  // mResume is 0 while the round waits at the player and again after a finished round. mRound and
  // the journal are what tell the two states apart.
  EXPECT_EQ(g.mResume, 0);
  EXPECT_EQ(g.mRound, 0);
  EXPECT_TRUE(calls.journal.empty());
  EXPECT_EQ(g.mNoticeRound, 0) << "the player's turn runs the field of view";

  g.step(room.view);  // the player rests, then both monsters act
  EXPECT_EQ(calls.journal, travels_of({first, second}));
  EXPECT_EQ(g.mRound, 1);
  EXPECT_EQ(g.mResume, 0);

  // Emptied so that the check after the next step sees that step alone.
  calls.journal.clear();
  g.step(room.view);  // the script has ended: the close event, read at the player's turn
  EXPECT_TRUE(g.mOver);
  EXPECT_TRUE(calls.journal.empty());
  EXPECT_EQ(g.mRound, 1);
}

// Death and removal from the turn order are separate steps: a dead actor loses its turn at once,
// but its entry stays for as long as the map still holds it.
TEST_F(Scheduler, AnActorKilledInTheRoundIsSkippedAndPurgedOnceOffTheMap) {
  // The hook runs on first's turn, before second's turn has come in the same round. The capture
  // holds its own shared pointer to the victim.
  const effect_kind killer("Killer",
                           {on<hook_id::TRAVEL_CHECK>([victim = second](event_travel&, game&) {
                             victim->mAlive = false;
                           })},
                           TEST_KIND);
  first->mBase.specials.push_back(make_special(&killer));
  first->recompute();
  scripted_terminal input({"PERIOD", "PERIOD"});

  g.step(room.view);
  // second was alive when the round began, so its missing record shows that mAlive is read when a
  // turn comes up, not once at the start.
  EXPECT_EQ(calls.journal, travels_of({first}));
  EXPECT_EQ(g.mTurnOrder.count(second->mId), 1u) << "still on the map";

  // With the actor taken off the map by hand, the next step finds it dead and without a cell, and
  // drops its entry.
  g.mMap.mActors->remove(second);
  g.step(room.view);
  EXPECT_EQ(g.mTurnOrder.count(second->mId), 0u);
}

// The round must pick up entries added to the turn order while it is running, not walk a copy
// taken at its start.
TEST_F(Scheduler, AMonsterMadeDuringTheRoundActsInTheSameRound) {
  std::shared_ptr<actor> newcomer;
  const effect_kind summoner("Summoner",
                             {on<hook_id::TRAVEL_CHECK>([&](event_travel&, game& world) {
                               // Keeps it to one newcomer, however often the hook is called.
                               if (newcomer) return;
                               newcomer = world.create_monster("KOBOLD");
                               // The recorder is attached inside the hook, before the newcomer's
                               // first turn, or that turn would leave no record.
                               add_special(*newcomer, calls.recorder_kind());
                             })},
                             TEST_KIND);
  // Placed ahead of the recorder that SetUp gave this actor.
  first->mBase.specials.insert(first->mBase.specials.begin(), make_special(&summoner));
  first->recompute();
  scripted_terminal input({"PERIOD"});

  g.step(room.view);
  ASSERT_NE(newcomer, nullptr);
  // The newcomer was made on first's turn yet acts after second: it joins at the end of the order.
  EXPECT_EQ(calls.journal, travels_of({first, second, newcomer}));
  EXPECT_EQ(g.mRound, 1);
}

// Health is written directly, with no damage or death event, so the upkeep alone corrects it: 999
// comes down to max_health and -5 comes up to 0.
TEST_F(Scheduler, HealthIsClampedIntoRangeAtTheEndOfEachTurn) {
  first->mHealth = 999;
  second->mHealth = -5;
  scripted_terminal input({"PERIOD"});
  g.step(room.view);
  EXPECT_EQ(first->mHealth, first->mStats.stats.max_health);
  EXPECT_EQ(second->mHealth, 0);
}

// The described view says it again after every round; the extended one once, so that the
// lines do not push every other line out of the message area.
TEST(SchedulerDragon, TheDeadDragonIsAnnouncedAfterEveryRoundOrOnce) {
  const std::vector<std::string> lines = {"The dragon Vazave has been defeated!",
                                          "You have had your revenge!", "You are a poacher.",
                                          "VEVUVAD will not be pleased."};
  for (const bool extended : {false, true}) {
    SCOPED_TRACE(extended ? "extended" : "described");
    scenario room(pockets, 1, extended);
    room.empty();
    room.put(room.world->mPlayer, 'P');
    game& g = *room.world;
    // Clearing the flag without a death event means that the lines checked below come from the
    // scheduler's own look at the dragon.
    g.mBoss->mAlive = false;
    scripted_terminal input({"PERIOD", "PERIOD"});
    // Building the game already logs lines, so the comparison starts from here.
    const std::size_t before = g.mMessages.size();
    g.step(room.view);
    EXPECT_EQ(g.mPlayer->mAllegiance, allegiance::POACHER);
    // Undone by hand, so that the second step has to set it again. This shows that the change of
    // allegiance repeats in both views, even where the lines do not.
    g.mPlayer->mAllegiance = allegiance::LICENSED_WIZARD;
    g.step(room.view);
    EXPECT_EQ(g.mPlayer->mAllegiance, allegiance::POACHER) << "made a poacher at every round";
    std::vector<std::string> expected = lines;
    // Two rounds give eight lines in the described view and four in the extended one.
    if (!extended) expected.insert(expected.end(), lines.begin(), lines.end());
    EXPECT_EQ(std::vector<std::string>(g.mMessages.begin() + static_cast<long>(before),
                                       g.mMessages.end()),
              expected);
    EXPECT_FALSE(g.mOver);
  }
}

// The first two steps meet ordinary keys, PERIOD and RIGHT, and change nothing; the third meets
// CLOSE. The round count stays at 0 because no round runs once the player is dead.
TEST_F(Scheduler, AfterThePlayersDeathOnlyTheCloseEventEndsTheGame) {
  g.mPlayer->mAlive = false;
  scripted_terminal input({"PERIOD", "RIGHT", "CLOSE"});
  g.step(room.view);
  g.step(room.view);
  EXPECT_FALSE(g.mOver);
  g.step(room.view);
  EXPECT_TRUE(g.mOver);
  EXPECT_TRUE(calls.journal.empty()) << "nobody acts any more";
  EXPECT_EQ(g.mRound, 0);
}

// The described view waits for a key; the extended one gives the walk up and says why.
TEST(SchedulerTravel, AutoTravelToACellTheFieldMissedUsesNoTurn) {
  for (const bool extended : {false, true}) {
    SCOPED_TRACE(extended ? "extended" : "described");
    scenario room(pockets, 1, extended);
    room.empty();
    room.put(room.world->mPlayer, 'P');
    game& g = *room.world;
    const std::size_t old_lines = g.mMessages.size();
    // D lies on open floor in the player's own row. The walk fails because the field is reset,
    // which leaves it no way to follow, not because of the map.
    g.mPlayer->mDestination = room.at('D');
    g.mPlayer->mTravelling = true;
    g.mPlayer->mTravelField->reset();
    scripted_terminal input({"WAIT 1"});
    g.step(room.view);
    // The described view keeps the travel going and the extended one ends it. In both the round
    // stays at the player, so mResume is still 0.
    EXPECT_EQ(g.mPlayer->mTravelling, !extended);
    EXPECT_EQ(g.mResume, 0);
    const std::vector<std::string> said(g.mMessages.begin() + static_cast<long>(old_lines),
                                        g.mMessages.end());
    EXPECT_EQ(said, extended ? std::vector<std::string>{"There is no way there from here."}
                             : std::vector<std::string>{});
  }
}

TEST_F(Scheduler, ContinueTravelStepsTowardTheDestinationAndStopsOnArrivalOrAWall) {
  std::shared_ptr<actor> player = g.mPlayer;
  give(*player, {make_special(calls.recorder_kind())});
  // Set back to -1 before each try, so a result of -1 would mean that no travel event reached the
  // watcher.
  int direction = -1;
  // It takes the step without moving anybody: a refused step would end the travel.
  const effect_kind watcher("Watcher", {on<hook_id::TRAVEL_CHECK>([&](event_travel& travel, game&) {
                              direction = travel.direction;
                              travel.acted = true;
                            })},
                            TEST_KIND);
  const auto travel_direction = [&]() -> int {
    direction = -1;
    give(*player, {make_special(&watcher)});
    g.continue_travel(player);
    return direction;
  };

  // A walk needs all three: the destination, the travelling flag, and a field filled from that
  // destination for the steps to follow.
  player->mDestination = room.at('D');
  player->mTravelling = true;
  fill_field(g, *player->mTravelField, room.at('D'));
  EXPECT_EQ(travel_direction(), 2);  // east, along the top row
  // The watcher left the player where it was, two cells short of D, so the travel has to go on.
  EXPECT_TRUE(player->mTravelling);

  // Making the player's own cell the destination gives the arrival case without any walking. No
  // step is taken, and the flag is cleared.
  player->mDestination = player->mPosition.value();
  EXPECT_FALSE(g.continue_travel(player));
  EXPECT_FALSE(player->mTravelling) << "arrived";

  // Row 4 of the map is wall except for K and L, so column 1 is blocked. The flag is set again
  // because the arrival above cleared it.
  player->mDestination = map_pos(tessel::level_pos(1, 4, 0));  // a wall
  player->mTravelling = true;
  EXPECT_FALSE(g.continue_travel(player));
  EXPECT_FALSE(player->mTravelling) << "blocked destination";
}

TEST(Population, ANewGamePlacesPlayerDragonRangersCreaturesAndItems) {
  const quota_test::test_content loaded(rules_files());
  const std::vector<std::string> open(16, "............");
  quota_test::scripted_random random(7);
  std::unique_ptr<game> built = build_game(loaded.content, random, open);
  const game& g = *built;
  // Levels count from 0, so this is the deepest one, where the dragon belongs.
  const unsigned last = static_cast<unsigned>(loaded.config().DUNGEON_LEVELS - 1);

  EXPECT_EQ(g.mTurnOrder.begin()->second, g.mPlayer) << "the player acts first";
  EXPECT_EQ(g.mPlayer->mAllegiance, allegiance::LICENSED_WIZARD);
  EXPECT_TRUE(g.mPlayer->mIsPlayer);
  ASSERT_FALSE(g.mPlayer->mPosition.none);
  EXPECT_EQ(g.mPlayer->mPosition.level(), 0u);
  ASSERT_FALSE(g.mBoss->mPosition.none);
  EXPECT_EQ(g.mBoss->mPosition.level(), last);
  EXPECT_EQ(g.mBoss->mHomeLevel, static_cast<int>(last));
  EXPECT_EQ(g.mMessages.front(), "Welcome to the dungeon.");
  EXPECT_FALSE(g.mEasy);

  // Six rangers for each level, stored level by level; the loop below relies on that order.
  ASSERT_EQ(g.mWitnesses.size(), 6u * (last + 1));
  int i = 0;
  for (const auto& ranger : g.mWitnesses) {
    // For example, i = 8 gives level 1 and 8 % 6 = 2, a Ranger; i = 10 gives level 1 and 10 % 6 =
    // 4, a Ranger Archer.
    const int level = i / 6;
    EXPECT_EQ(ranger->mBase.name, i % 6 < 3 ? "Ranger" : "Ranger Archer") << i;
    EXPECT_EQ(ranger->mAllegiance, allegiance::RANGER);
    EXPECT_EQ(ranger->mHomeLevel, level);
    EXPECT_GE(ranger->mWaypoint, 0);
    EXPECT_LT(ranger->mWaypoint, 4);
    ASSERT_FALSE(ranger->mPosition.none);
    EXPECT_EQ(ranger->mPosition.level(), static_cast<unsigned>(level));
    ++i;
  }
  for (const auto& [id, a] : g.mTurnOrder) {
    EXPECT_EQ(id, a->mId);
    // Leaves the player, the rangers and the dragon out, so what remains is the wildlife, which
    // must start on its home level.
    if (a->mAllegiance != allegiance::WILDLIFE || a == g.mBoss) continue;
    ASSERT_FALSE(a->mPosition.none);
    EXPECT_EQ(a->mPosition.level(), static_cast<unsigned>(a->mHomeLevel)) << a->mBase.name;
  }
  // Counts the items of each level over every cell of the map. Seven is an upper limit; a level
  // with none passes too.
  std::vector<int> items(last + 1, 0);
  for (const map_pos& cell : *g.mMap.mRange)
    items[cell.level()] += static_cast<int>(g.mMap.mItems->pile(cell).size());
  for (int count : items) EXPECT_LE(count, 7);
}

// A game draws from its own source only: equal sources build equal games, ids included (each
// game numbers its own objects), and the C library's generator is left where it was.
TEST(Population, EqualSourcesBuildEqualGamesAndNothingElseIsDrawn) {
  const quota_test::test_content loaded(rules_files());
  const std::vector<std::string> open(16, "............");
  std::srand(77);
  // The first number after seeding with 77. The generator is then seeded the same way again, so a
  // draw made while building either game would shift the number read afterwards.
  const int untouched = std::rand();
  std::srand(77);
  // Two separate sources with the same seed. With a shared one the second game would carry on
  // where the first stopped.
  quota_test::scripted_random first_random(5);
  quota_test::scripted_random second_random(5);
  const std::unique_ptr<game> first = build_game(loaded.content, first_random, open);
  const std::unique_ptr<game> second = build_game(loaded.content, second_random, open);
  EXPECT_EQ(std::rand(), untouched);

  EXPECT_EQ(first->mMap.mWaypoints, second->mMap.mWaypoints);
  // Must hold before the loop, which moves the second iterator along with the first and never
  // tests it for the end.
  ASSERT_EQ(first->mTurnOrder.size(), second->mTurnOrder.size());
  auto other = second->mTurnOrder.begin();
  for (const auto& [id, a] : first->mTurnOrder) {
    EXPECT_EQ(id, other->first);
    EXPECT_EQ(a->mBase.name, other->second->mBase.name) << id;
    EXPECT_EQ(a->mPosition, other->second->mPosition) << id;
    EXPECT_EQ(a->mWaypoint, other->second->mWaypoint) << id;
    ++other;
  }
  // Items are flattened to names, cell by cell and pile by pile, so a difference in kind, number
  // or order shows up.
  std::vector<std::string> first_items;
  std::vector<std::string> second_items;
  for (const map_pos& cell : *first->mMap.mRange)
    for (const auto& thing : first->mMap.mItems->pile(cell))
      first_items.push_back(thing->mTemplate->name);
  for (const map_pos& cell : *second->mMap.mRange)
    for (const auto& thing : second->mMap.mItems->pile(cell))
      second_items.push_back(thing->mTemplate->name);
  EXPECT_EQ(first_items, second_items);
}

TEST(Population, ADungeonWithoutRoomForThePlayerOrTheDragonIsReported) {
  const quota_test::test_content loaded(rules_files());
  const std::string walls(12, '#');
  const std::string floor(12, '.');
  // Each level takes eight of the sixteen rows. Walls in rows 0 to 7 leave the player no cell, and
  // walls in rows 8 to 15 leave the dragon none.
  std::vector<std::string> no_first(16, floor);
  std::fill(no_first.begin(), no_first.begin() + 8, walls);
  std::vector<std::string> no_last(16, floor);
  std::fill(no_last.begin() + 8, no_last.end(), walls);
  quota_test::scripted_random random;
  EXPECT_THROW(build_game(loaded.content, random, no_first), fatal_error);
  EXPECT_THROW(build_game(loaded.content, random, no_last), fatal_error);
}

TEST(Population, RangersWithoutACellLiveOffTheMapAndStillTakeTurns) {
  const quota_test::test_content loaded(rules_files());
  // Level 1 has two floor cells: one for the dragon, one for the first ranger.
  std::vector<std::string> crowded(8, "............");
  crowded.push_back("..##########");
  crowded.resize(16, "############");
  quota_test::scripted_random random(3);
  std::unique_ptr<game> built = build_game(loaded.content, random, crowded);
  game& g = *built;
  int off_map = 0;
  for (const auto& ranger : g.mWitnesses) {
    if (ranger->mPosition.none) {
      ++off_map;
      ranger->mAlert = 60;  // hunting reads the player's field at the ranger's cell
    }
  }
  // Level 1 has six rangers and one cell left after the dragon, so five stay off the map. All
  // twelve are still in the witness list.
  EXPECT_EQ(off_map, 5);
  EXPECT_EQ(g.mWitnesses.size(), 12u);
  // Together with the alert set above, this makes the rangers hunt, so a ranger without a cell
  // goes through that code as well.
  g.mPlayer->mAllegiance = allegiance::POACHER;
  scripted_terminal input({"PERIOD", "PERIOD"});
  game_view view(g);
  g.step(view);
  g.step(view);
  // Both rounds ran to their end, with the rangers that have no position taking their turns.
  EXPECT_EQ(g.mRound, 2);
}

}  // namespace
}  // namespace rules_test
