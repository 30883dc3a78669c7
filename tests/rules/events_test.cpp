// Handler chains, gates, activation costs and the end of a turn.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "rules_fixture.hpp"

namespace rules_test {
namespace {

using namespace quota;

// clang-format off
const std::vector<std::string> two_rooms = {
    "AB..........",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
};
// clang-format on

class Chains : public ::testing::Test {
 protected:
  void SetUp() override {
    room.empty();
    first = room.spawn("KOBOLD", allegiance::WILDLIFE, 'A');
    second = room.spawn("KOBOLD", allegiance::WILDLIFE, 'B');
  }
  // Declared before the room and so destroyed after it: the specials given to the room's actors
  // point at kinds the recorder hands out.
  recorder calls;
  scenario room{two_rooms};
  std::shared_ptr<actor> first;
  std::shared_ptr<actor> second;
};

TEST_F(Chains, EachEventRunsItsChecksThenItsResolvesInParticipantOrder) {
  // The opener kind records its calls and opens the gate in the checks, so the resolve chains run
  // as well; with the recorder kind, as the next test shows, only the checks would appear.
  give(*first, {make_special(calls.opener_kind())});
  give(*second, {make_special(calls.opener_kind())});
  const int a = first->mId;
  const int b = second->mId;
  game& g = *room.world;
  struct expectation {
    const char* event;
    // Deferred in a function, so that building the table raises nothing and the journal can be
    // cleared before each event.
    std::function<void()> raise;
    std::vector<record> seen;
  };
  const std::vector<expectation> table = {
      {"travel",
       [&] { event_travel(first, 2).apply(g); },
       {{hook_id::TRAVEL_CHECK, a}, {hook_id::TRAVEL_RESOLVE, a}}},
      {"strike",
       [&] { event_strike(first, second).apply(g); },
       {{hook_id::STRIKE_CHECK, a},
        {hook_id::STRUCK_CHECK, b},
        {hook_id::STRIKE_RESOLVE, a},
        {hook_id::STRUCK_RESOLVE, b}}},
      {"attack",
       [&] { event_attack(first, second, 1, 2, 3).apply(g); },
       {{hook_id::ATTACKED_CHECK, b}, {hook_id::ATTACKED_RESOLVE, b}}},
      // The victim's chains come before the source's.
      {"damage",
       [&] { event_damage(first, second, 4).apply(g); },
       {{hook_id::TAKE_DAMAGE_CHECK, a},
        {hook_id::DEAL_DAMAGE_CHECK, b},
        {hook_id::TAKE_DAMAGE_RESOLVE, a},
        {hook_id::DEAL_DAMAGE_RESOLVE, b}}},
      {"die",
       [&] { event_die(first, second).apply(g); },
       {{hook_id::DIE_CHECK, a},
        {hook_id::KILL_CHECK, b},
        {hook_id::DIE_RESOLVE, a},
        {hook_id::KILL_RESOLVE, b}}},
      {"los",
       [&] { event_los(first, 3).apply(g); },
       {{hook_id::NOTICE_CHECK, a}, {hook_id::NOTICE_RESOLVE, a}}},
  };
  for (const expectation& row : table) {
    calls.journal.clear();
    row.raise();
    EXPECT_EQ(calls.journal, row.seen) << row.event;
  }
}

TEST_F(Chains, AClosedGateRunsNoResolveChain) {
  give(*first, {make_special(calls.recorder_kind())});
  give(*second, {make_special(calls.recorder_kind())});
  event_strike strike(first, second);
  strike.apply(*room.world);
  // Nothing opens the gate, and it starts closed, so both participants' checks run and no resolve
  // does.
  EXPECT_FALSE(strike.confirmed);
  EXPECT_EQ(calls.journal, (std::vector<record>{{hook_id::STRIKE_CHECK, first->mId},
                                                {hook_id::STRUCK_CHECK, second->mId}}));
}

TEST_F(Chains, TheGateIsReadOnceAfterEveryCheck) {
  // The source's check runs after the victim's opened the gate, and closes it again.
  const effect_kind closer("Closer",
                           {on<hook_id::DEAL_DAMAGE_CHECK>(
                               [](event_damage& damage, game&) { damage.confirmed = false; })},
                           TEST_KIND);
  // The damage passes the victim's opener first, then the source's closer, then the recorder
  // behind it. The recorder's entry proves that closing the gate does not cut the check chain
  // short; the lack of resolve entries proves that the gate was not acted on while it was open.
  give(*first, {make_special(calls.opener_kind())});
  give(*second, {make_special(&closer), make_special(calls.recorder_kind())});
  event_damage damage(first, second, 1);
  damage.apply(*room.world);
  EXPECT_FALSE(damage.confirmed);
  EXPECT_EQ(calls.journal, (std::vector<record>{{hook_id::TAKE_DAMAGE_CHECK, first->mId},
                                                {hook_id::DEAL_DAMAGE_CHECK, second->mId}}));
}

TEST_F(Chains, TwoSpecialsOfOneKindRunItsHandlerTwice) {
  // Chains run per special and not per kind, so two specials sharing one kind give two equal
  // entries.
  give(*first, {make_special(calls.recorder_kind()), make_special(calls.recorder_kind())});
  event_travel(first, 0).apply(*room.world);
  EXPECT_EQ(calls.journal, (std::vector<record>{{hook_id::TRAVEL_CHECK, first->mId},
                                                {hook_id::TRAVEL_CHECK, first->mId}}));
}

TEST_F(Chains, AHandlerThatEmptiesTheListLeavesTheRunningChainWhole) {
  actor& bearer = *first;
  const effect_kind wiper(
      "Wiper",
      {on<hook_id::TRAVEL_CHECK>([&](event_travel&, game&) { bearer.mStats.specials.clear(); })},
      TEST_KIND);
  // The wiper comes first and clears the list while the chain over it is running. The recorder
  // behind it must still be called, so the chain cannot walk the live list: clear() would
  // invalidate its iterators and drop the special it is about to reach.
  give(*first, {make_special(&wiper), make_special(calls.recorder_kind())});
  event_travel(first, 0).apply(*room.world);
  EXPECT_TRUE(first->mStats.specials.empty());
  EXPECT_EQ(calls.journal, (std::vector<record>{{hook_id::TRAVEL_CHECK, first->mId}}));
}

TEST_F(Chains, AnEventRaisedByAHandlerCompletesBeforeTheChainGoesOn) {
  const effect_kind bumper("Bumper", {on<hook_id::TRAVEL_CHECK>([&](event_travel& travel, game& g) {
                             event_strike(travel.traveller, second).apply(g);
                           })},
                           TEST_KIND);
  // The bumper stands before the opener, so its strike is raised before the opener's travel check.
  // All four strike entries must therefore come before the two travel entries: the inner apply
  // returns only when its event is finished.
  give(*first, {make_special(&bumper), make_special(calls.opener_kind())});
  give(*second, {make_special(calls.opener_kind())});
  event_travel(first, 2).apply(*room.world);
  const int a = first->mId;
  const int b = second->mId;
  EXPECT_EQ(calls.journal, (std::vector<record>{{hook_id::STRIKE_CHECK, a},
                                                {hook_id::STRUCK_CHECK, b},
                                                {hook_id::STRIKE_RESOLVE, a},
                                                {hook_id::STRUCK_RESOLVE, b},
                                                {hook_id::TRAVEL_CHECK, a},
                                                {hook_id::TRAVEL_RESOLVE, a}}));
}

// The activation cases: the used special is "Zap", its kind counts check and resolve calls.
struct use_counts {
  use_counts()
      : kind("Counting",
             {on<hook_id::USE_CHECK>([this](event_activate& use, game&) {
                ++checks;
                // A use that the check leaves unperformed gets no resolve and pays nothing, as the
                // row where the check declines shows.
                if (perform) use.performed = true;
              }),
              on<hook_id::USE_RESOLVE>([this](event_activate&, game&) { ++resolves; })},
             TEST_KIND) {}
  // The handlers capture this, so a copy's kind would go on counting into the object it was copied
  // from.
  use_counts(const use_counts&) = delete;

  int checks = 0;
  int resolves = 0;
  bool perform = true;
  const effect_kind kind;
};

struct activation_case {
  const char* name;
  bool by_player;
  std::string zap;  // the special's keys
  int mana;
  bool perform;
  int checks, resolves, charge_after, mana_after;
  std::vector<std::string> messages;
};

TEST_F(Chains, AHandlerSeesOnlyEventsOfItsHooksClass) {
  std::vector<std::unique_ptr<game_event>> events;
  events.push_back(std::make_unique<event_end_turn>(first, true));
  events.push_back(std::make_unique<event_travel>(first, 2));
  events.push_back(std::make_unique<event_strike>(first, second));
  events.push_back(std::make_unique<event_attack>(first, second, 1, 2, 3));
  events.push_back(std::make_unique<event_damage>(first, second, 4));
  events.push_back(std::make_unique<event_die>(first, second));
  events.push_back(std::make_unique<event_activate>(first, special_identity{0, 0}));
  events.push_back(std::make_unique<event_los>(first, 5));
  std::vector<int> tags;
  for (const auto& event : events) tags.push_back(static_cast<int>(event->kind));
  EXPECT_EQ(tags, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8}));

  // Every hook's handler is called directly with every event, past apply and its gates. A handler
  // for a hook of the travel event, for example, must record one call when given event_travel and
  // none for the other seven, so an event of another class is ignored.
  for (const hook_id hook : all_hooks()) {
    for (const auto& event : events) {
      calls.journal.clear();
      (*calls.recorder_kind()->handler(hook))(*event, *room.world);
      const std::size_t expected = event->kind == event_kind_of(hook) ? 1 : 0;
      EXPECT_EQ(calls.journal.size(), expected)
          << "hook " << static_cast<int>(hook) << ", event tag " << static_cast<int>(event->kind);
    }
  }
}

TEST(Activation, CostsChannellingRepetitionAndMessages) {
  use_counts counts;
  scenario room(two_rooms);
  room.empty();
  // clang-format off
  const std::vector<activation_case> table = {
      {"charge equals cost", true, R"({"name": "Zap", "use_cost": 3, "current_charge": 3})", 0,
       true, 1, 1, 0, 0, {"Wizard used Zap."}},
      {"shortfall channelled", true,
       R"({"name": "Zap", "use_cost": 3, "current_charge": 1, "channellable": true})", 5, true, 1,
       1, 0, 3, {"Wizard channelled 2 mana to use Zap."}},
      {"mana just covers the shortfall", true,
       R"({"name": "Zap", "use_cost": 3, "current_charge": 1, "channellable": true})", 2, true, 1,
       1, 0, 0, {"Wizard channelled 2 mana to use Zap."}},
      {"too little mana, player", true,
       R"({"name": "Zap", "use_cost": 3, "current_charge": 1, "channellable": true})", 1, true, 0,
       0, 1, 1, {"Insufficient charge or mana to use Zap."}},
      {"too little mana, monster", false,
       R"({"name": "Zap", "use_cost": 3, "current_charge": 1, "channellable": true})", 1, true, 0,
       0, 1, 1, {}},
      {"not channellable", true, R"({"name": "Zap", "use_cost": 3, "current_charge": 1})", 9,
       true, 0, 0, 1, 9, {"Insufficient charge or mana to use Zap."}},
      {"check declines", true, R"({"name": "Zap", "use_cost": 3, "current_charge": 5})", 0, false,
       1, 0, 5, 0, {}},
      {"repeated three times", true,
       R"({"name": "Zap", "use_cost": 2, "current_charge": 5, "repeat": 3})", 0, true, 3, 3, 3, 0,
       {"Wizard used Zap."}},
      {"repeat zero", true, R"({"name": "Zap", "use_cost": 2, "current_charge": 5, "repeat": 0})",
       0, true, 0, 0, 5, 0, {}},
  };
  // clang-format on
  for (const activation_case& row : table) {
    // The player is one actor shared by the rows while a monster is made anew, so counters,
    // special and mana are all set again for each row.
    std::shared_ptr<actor> user =
        row.by_player ? room.world->mPlayer : room.world->create_monster("WIZARD");
    counts.checks = 0;
    counts.resolves = 0;
    counts.perform = row.perform;
    std::shared_ptr<special> zap = make_special(&counts.kind, row.zap);
    zap->source = 4;
    zap->index = 1;
    give(*user, {zap});
    user->mMana = row.mana;
    // The log grows over all rows, so its length marks where this row's messages start.
    const std::size_t before = room.world->mMessages.size();

    // With cost 3 and charge 1 the shortfall is 2: mana 5 drops to 3 and the charge to 0. With
    // mana 1 the use is refused before the first check and both values stay. With repeat 3, cost 2
    // and charge 5, the handlers run three times but the cost is taken once, leaving 3; repeat 0
    // runs nothing and costs nothing.
    event_activate(user, {4, 1}).apply(*room.world);

    EXPECT_EQ(counts.checks, row.checks) << row.name;
    EXPECT_EQ(counts.resolves, row.resolves) << row.name;
    EXPECT_EQ(zap->current_charge, row.charge_after) << row.name;
    EXPECT_EQ(user->mMana, row.mana_after) << row.name;
    const std::vector<std::string> added(room.world->mMessages.begin() + before,
                                         room.world->mMessages.end());
    EXPECT_EQ(added, row.messages) << row.name;
  }
}

TEST(Activation, UsesTheFirstAffordableSpecialOfTheIdentityAndOnlyItsKind) {
  recorder calls;
  use_counts counts;
  scenario room(two_rooms);
  std::shared_ptr<actor> player = room.world->mPlayer;
  auto dud = make_special(&counts.kind, R"({"name": "Dud", "use_cost": 9})");
  auto other = make_special(calls.opener_kind(), R"({"name": "Other"})");
  auto paid = make_special(&counts.kind, R"({"name": "Paid", "use_cost": 1, "current_charge": 1})");
  // dud and paid share the identity (2, 0), so the event has two candidates in list order. dud
  // costs 9 and cannot be afforded, which yields a message but does not end the search; paid, with
  // cost 1 and charge 1, is then used.
  for (auto& s : {dud, paid}) {
    s->source = 2;
    s->index = 0;
  }
  give(*player, {dud, other, paid});
  event_activate use(player, {2, 0});
  use.apply(*room.world);
  EXPECT_EQ(use.special, paid);
  EXPECT_TRUE(use.performed);
  // One check means that the dud was turned away on its cost before its kind's handler ran.
  EXPECT_EQ(counts.checks, 1);
  EXPECT_EQ(paid->current_charge, 0);
  EXPECT_TRUE(calls.journal.empty()) << "another special's use hooks ran";
  const auto& log = room.world->mMessages;
  // Stops the test here when the log is too short; otherwise size() - 2 could wrap round and index
  // far outside it.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "Insufficient charge or mana to use Dud.");
  EXPECT_EQ(log.back(), "Wizard used Paid.");
}

TEST(Activation, AnUnknownIdentityDoesNothing) {
  scenario room(two_rooms);
  const std::size_t before = room.world->mMessages.size();
  // No special of the player carries this identity. Unlike an unaffordable special, it does not
  // even produce a message: the event ends with special null.
  event_activate use(room.world->mPlayer, {99, 99});
  use.apply(*room.world);
  EXPECT_FALSE(use.performed);
  EXPECT_EQ(use.special, nullptr);
  EXPECT_EQ(room.world->mMessages.size(), before);
}

TEST(EndTurn, AlertDecaysPerThresholdAndChargesRefillWithinBounds) {
  recorder calls;
  scenario room(two_rooms);
  std::shared_ptr<actor> kobold = room.world->create_monster("KOBOLD");
  struct row {
    int alert, alert_after;
  };
  // The rows fit a loss of 5 for each full 25 of alert: 74 holds two and loses 10, 75 holds three
  // and loses 15, and 24 holds none and keeps its value.
  for (const row& r : std::vector<row>{{60, 50}, {24, 24}, {25, 20}, {74, 64}, {75, 60}, {0, 0}}) {
    kobold->mAlert = r.alert;
    event_end_turn(kobold, true).apply(*room.world);
    EXPECT_EQ(kobold->mAlert, r.alert_after) << "alert " << r.alert;
  }
  auto capped = make_special(calls.recorder_kind(),
                             R"({"current_charge": 4, "recharge_rate": 3, "max_charge": 5})");
  auto negative = make_special(calls.recorder_kind(),
                               R"({"current_charge": -4, "recharge_rate": 1, "max_charge": 5})");
  auto rising = make_special(calls.recorder_kind(),
                             R"({"current_charge": 1, "recharge_rate": 2, "max_charge": 5})");
  // Each charge becomes charge plus rate, held between 0 and the maximum: 4 + 3 = 7 is cut to 5,
  // -4 + 1 = -3 is raised to 0, and 1 + 2 = 3 stands.
  give(*kobold, {capped, negative, rising});
  event_end_turn(kobold, true).apply(*room.world);
  EXPECT_EQ(capped->current_charge, 5);
  EXPECT_EQ(negative->current_charge, 0);
  EXPECT_EQ(rising->current_charge, 3);

  kobold->mAlert = 60;
  // With false as the second argument the event changes neither alert nor charge: 60 would
  // otherwise fall to 50, and the rising charge would go from 3 to 5.
  event_end_turn(kobold, false).apply(*room.world);
  EXPECT_EQ(kobold->mAlert, 60);
  EXPECT_EQ(rising->current_charge, 3);
}

}  // namespace
}  // namespace rules_test
