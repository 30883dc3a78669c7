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
    "AB..........", "............", "............", "............",
    "............", "............", "............", "............",
    "............", "............", "............", "............",
    "............", "............", "............", "............",
};
// clang-format on

class chains : public ::testing::Test {
 protected:
  // The journal outlives a single case, so entries left by an earlier one have to go before
  // anything is raised here.
  void SetUp() override {
    journal().clear();
    room.empty();
    first = room.spawn("KOBOLD", 2, 'A');
    second = room.spawn("KOBOLD", 2, 'B');
  }
  // The test framework builds a new fixture object for each case, so the room and both kobolds are
  // not shared between cases.
  scenario room{two_rooms};
  std::shared_ptr<actor> first;
  std::shared_ptr<actor> second;
};

TEST_F(chains, each_event_runs_its_checks_then_its_resolves_in_participant_order) {
  // The opener journals its calls and also opens the gates in its checks. With the plain recorder
  // the resolve entries expected below would be missing.
  give(*first, {make_special(opener_kind())});
  give(*second, {make_special(opener_kind())});
  const int a = first->mId;
  const int b = second->mId;
  game& g = *room.world;
  struct expectation {
    const char* event;
    // Wrapped in a function so that the event is built and applied inside the loop, after the
    // journal has been cleared for its row.
    std::function<void()> raise;
    std::vector<record> seen;
  };
  const std::vector<expectation> table = {
      {"travel",
       [&] { event_travel(first, 2).apply(g); },
       {{TRAVEL_CHECK, a}, {TRAVEL_RESOLVE, a}}},
      {"strike",
       [&] { event_strike(first, second).apply(g); },
       {{STRIKE_CHECK, a}, {STRUCK_CHECK, b}, {STRIKE_RESOLVE, a}, {STRUCK_RESOLVE, b}}},
      {"attack",
       [&] { event_attack(first, second, 1, 2, 3).apply(g); },
       {{ATTACKED_CHECK, b}, {ATTACKED_RESOLVE, b}}},
      // The victim's chains come before the source's.
      {"damage",
       [&] { event_damage(first, second, 4).apply(g); },
       {{TAKE_DAMAGE_CHECK, a},
        {DEAL_DAMAGE_CHECK, b},
        {TAKE_DAMAGE_RESOLVE, a},
        {DEAL_DAMAGE_RESOLVE, b}}},
      {"die",
       [&] { event_die(first, second).apply(g); },
       {{DIE_CHECK, a}, {KILL_CHECK, b}, {DIE_RESOLVE, a}, {KILL_RESOLVE, b}}},
      {"los", [&] { event_los(first, 3).apply(g); }, {{NOTICE_CHECK, a}, {NOTICE_RESOLVE, a}}},
  };
  for (const expectation& row : table) {
    journal().clear();
    row.raise();
    EXPECT_EQ(journal(), row.seen) << row.event;
  }
}

TEST_F(chains, a_closed_gate_runs_no_resolve_chain) {
  // The recorder journals but opens nothing, so the gate is still closed when both check chains
  // have run.
  give(*first, {make_special(recorder_kind())});
  give(*second, {make_special(recorder_kind())});
  event_strike strike(first, second);
  strike.apply(*room.world);
  EXPECT_FALSE(strike.confirmed);
  // The second participant's checks run although the first left the gate closed; only the resolves
  // depend on it.
  EXPECT_EQ(journal(),
            (std::vector<record>{{STRIKE_CHECK, first->mId}, {STRUCK_CHECK, second->mId}}));
}

TEST_F(chains, the_gate_is_read_once_after_every_check) {
  // The source's check runs after the victim's opened the gate, and closes it again.
  const effect_kind closer(
      "Closer",
      {{DEAL_DAMAGE_CHECK,
        [](game_event& e, game&) { static_cast<event_damage&>(e).confirmed = false; }}},
      TEST_KIND);
  give(*first, {make_special(opener_kind())});
  // The recorder stands behind the closer on purpose: its check entry shows that closing the gate
  // does not cut the check chain short.
  give(*second, {make_special(&closer), make_special(recorder_kind())});
  // The victim is the first argument here, whereas event_strike takes the striker first.
  event_damage damage(first, second, 1);
  damage.apply(*room.world);
  EXPECT_FALSE(damage.confirmed);
  // The gate stood open between the two check chains, yet no resolve is journalled, not even the
  // victim's. Reading the gate after each participant would break this.
  EXPECT_EQ(journal(), (std::vector<record>{{TAKE_DAMAGE_CHECK, first->mId},
                                            {DEAL_DAMAGE_CHECK, second->mId}}));
}

TEST_F(chains, two_specials_of_one_kind_run_its_handler_twice) {
  // Two separate specials point at the same kind, and handlers are run for each special, without
  // merging equal kinds.
  give(*first, {make_special(recorder_kind()), make_special(recorder_kind())});
  event_travel(first, 0).apply(*room.world);
  EXPECT_EQ(journal(),
            (std::vector<record>{{TRAVEL_CHECK, first->mId}, {TRAVEL_CHECK, first->mId}}));
}

TEST_F(chains, a_handler_that_empties_the_list_leaves_the_running_chain_whole) {
  // The handler below captures nothing, so it reaches the actor through a static that is set again
  // on every run of the case.
  static actor* bearer;
  bearer = first.get();
  const effect_kind wiper(
      "Wiper", {{TRAVEL_CHECK, [](game_event&, game&) { bearer->mStats.specials.clear(); }}},
      TEST_KIND);
  // The wiper has to come first: only then does the recorder's entry prove that the chain outlived
  // the emptied list.
  give(*first, {make_special(&wiper), make_special(recorder_kind())});
  event_travel(first, 0).apply(*room.world);
  EXPECT_TRUE(first->mStats.specials.empty());
  // The chain therefore works from what it gathered before its first handler ran, and a handler
  // may change the specials without ending it.
  EXPECT_EQ(journal(), (std::vector<record>{{TRAVEL_CHECK, first->mId}}));
}

TEST_F(chains, an_event_raised_by_a_handler_completes_before_the_chain_goes_on) {
  static std::shared_ptr<actor> struck;
  struck = second;
  const effect_kind bumper("Bumper",
                           {{TRAVEL_CHECK,
                             [](game_event& e, game& g) {
                               // The cast relies on TRAVEL_CHECK handlers being handed travel
                               // events only.
                               auto& travel = static_cast<event_travel&>(e);
                               event_strike(travel.traveller, struck).apply(g);
                             }}},
                           TEST_KIND);
  // The bumper journals nothing itself. It stands before the opener, so the nested strike is
  // raised before the journey's own first entry.
  give(*first, {make_special(&bumper), make_special(opener_kind())});
  give(*second, {make_special(opener_kind())});
  event_travel(first, 2).apply(*room.world);
  const int a = first->mId;
  const int b = second->mId;
  // All four strike entries, resolves included, precede TRAVEL_CHECK: a nested event is applied to
  // its end like an ordinary call, not queued.
  EXPECT_EQ(journal(), (std::vector<record>{{STRIKE_CHECK, a},
                                            {STRUCK_CHECK, b},
                                            {STRIKE_RESOLVE, a},
                                            {STRUCK_RESOLVE, b},
                                            {TRAVEL_CHECK, a},
                                            {TRAVEL_RESOLVE, a}}));
  // The static would otherwise hold this kobold beyond the end of the fixture that made it.
  struck.reset();
}

// The activation cases: the used special is "Zap", its kind counts check and resolve calls.
struct use_counts {
  int checks = 0;
  int resolves = 0;
  // Decides whether the check handler claims the use. When false, the check is counted but neither
  // resolve nor payment follows.
  bool perform = true;
};
// Shared with the handlers below, which capture nothing; each case must reset it before raising an
// event.
use_counts counts;

const effect_kind* counting_kind() {
  // Static because the specials keep a pointer to the kind, so it has to outlive them.
  static const effect_kind kind("Counting",
                                {{USE_CHECK,
                                  [](game_event& e, game&) {
                                    ++counts.checks;
                                    // Setting performed in the check is what lets the activation
                                    // go on to its resolve chain and its cost.
                                    if (counts.perform)
                                      static_cast<event_activate&>(e).performed = true;
                                  }},
                                 {USE_RESOLVE, [](game_event&, game&) { ++counts.resolves; }}},
                                TEST_KIND);
  return &kind;
}

struct activation_case {
  const char* name;
  // Chooses the wizard player or a newly created monster. The same shortage gives the player a
  // message and the monster none.
  bool by_player;
  std::string zap;  // the special's keys
  int mana;
  bool perform;
  int checks, resolves, charge_after, mana_after;
  std::vector<std::string> messages;
};

TEST_F(chains, an_event_is_taken_only_as_its_own_class) {
  // The events are only built, never applied. Their order must match that of the takers below,
  // because equal indices are read as the same class; a new event class needs an entry in both
  // lists.
  std::vector<std::unique_ptr<game_event>> events;
  events.push_back(std::make_unique<event_end_turn>(first, true));
  events.push_back(std::make_unique<event_travel>(first, 2));
  events.push_back(std::make_unique<event_strike>(first, second));
  events.push_back(std::make_unique<event_attack>(first, second, 1, 2, 3));
  events.push_back(std::make_unique<event_damage>(first, second, 4));
  events.push_back(std::make_unique<event_die>(first, second));
  events.push_back(std::make_unique<event_activate>(first, special_identity{0, 0}));
  events.push_back(std::make_unique<event_los>(first, 5));
  // Each taker answers the address of the event as its class, once through a plain and once
  // through a const reference.
  using taker = std::function<std::pair<const void*, const void*>(game_event&)>;
  // A null pointer carries the class into the generic lambda. Only its type is used, and it is
  // never dereferenced.
  auto take = [](auto* as_class) -> taker {
    using E = std::remove_pointer_t<decltype(as_class)>;
    return [](game_event& e) {
      const void* plain = &event_as<E>(e);
      const void* constant = &event_as<E>(static_cast<const game_event&>(e));
      return std::make_pair(plain, constant);
    };
  };
  const std::vector<taker> takers = {
      take(static_cast<event_end_turn*>(nullptr)), take(static_cast<event_travel*>(nullptr)),
      take(static_cast<event_strike*>(nullptr)),   take(static_cast<event_attack*>(nullptr)),
      take(static_cast<event_damage*>(nullptr)),   take(static_cast<event_die*>(nullptr)),
      take(static_cast<event_activate*>(nullptr)), take(static_cast<event_los*>(nullptr)),
  };
  for (std::size_t e = 0; e < events.size(); ++e)
    for (std::size_t t = 0; t < takers.size(); ++t) {
      SCOPED_TRACE("event " + std::to_string(e) + " taken as class " + std::to_string(t));
      if (e == t) {
        const auto taken = takers[t](*events[e]);
        // Comparing addresses shows that the taker returns the event itself and not a converted
        // copy.
        EXPECT_EQ(taken.first, events[e].get());
        EXPECT_EQ(taken.second, events[e].get());
      } else {
        // A wrong class is refused with an exception. Of the 64 pairings only the 8 with equal
        // indices may pass.
        EXPECT_THROW(takers[t](*events[e]), tessel::check_failure);
      }
    }
}

TEST(activation, costs_channelling_repetition_and_messages) {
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
    // The player is the same actor from row to row, so its special, its mana and the counters are
    // all set again before each use.
    std::shared_ptr<actor> user =
        row.by_player ? room.world->mPlayer : room.world->create_monster("WIZARD");
    std::shared_ptr<special> zap = make_special(counting_kind(), row.zap);
    // These two numbers form the identity that the event below asks for; without them the special
    // would not be found.
    zap->source = 4;
    zap->index = 1;
    give(*user, {zap});
    user->mMana = row.mana;
    counts = {0, 0, row.perform};
    // The room is shared by all the rows and its messages pile up, so only those added after this
    // point belong to the row.
    const std::size_t before = room.world->mMessages.size();

    event_activate(user, {4, 1}).apply(*room.world);

    EXPECT_EQ(counts.checks, row.checks) << row.name;
    // Repetition multiplies the check and resolve calls. With repeat zero neither runs, so the use
    // is never performed and costs nothing.
    EXPECT_EQ(counts.resolves, row.resolves) << row.name;
    // The cost is taken once, however often the special repeats: charge 5, cost 2 and three
    // repeats leave 3, not a negative charge.
    EXPECT_EQ(zap->current_charge, row.charge_after) << row.name;
    // Mana pays only the shortfall: with cost 3 and charge 1, two points are missing, so mana 5
    // becomes 3 and the charge falls to 0.
    EXPECT_EQ(user->mMana, row.mana_after) << row.name;
    const std::vector<std::string> added(room.world->mMessages.begin() + before,
                                         room.world->mMessages.end());
    EXPECT_EQ(added, row.messages) << row.name;
  }
}

TEST(activation, uses_the_first_affordable_special_of_the_identity_and_only_its_kind) {
  scenario room(two_rooms);
  std::shared_ptr<actor> player = room.world->mPlayer;
  auto dud = make_special(counting_kind(), R"({"name": "Dud", "use_cost": 9})");
  auto other = make_special(opener_kind(), R"({"name": "Other"})");
  auto paid =
      make_special(counting_kind(), R"({"name": "Paid", "use_cost": 1, "current_charge": 1})");
  // Both get the same identity, which makes them rival candidates for one activation.
  for (auto& s : {dud, paid}) {
    s->source = 2;
    s->index = 0;
  }
  // The dud has to stand before the paid one, so that the search meets the unaffordable special
  // first and must go on past it.
  give(*player, {dud, other, paid});
  counts = {};
  journal().clear();
  event_activate use(player, {2, 0});
  use.apply(*room.world);
  EXPECT_EQ(use.special, paid);
  EXPECT_TRUE(use.performed);
  // Both candidates share the counting kind, so a check run for the dud as well would give 2.
  EXPECT_EQ(counts.checks, 1);
  EXPECT_EQ(paid->current_charge, 0);
  EXPECT_TRUE(journal().empty()) << "another special's use hooks ran";
  const auto& log = room.world->mMessages;
  // Guards the index below, which would wrap around with fewer than two messages.
  ASSERT_GE(log.size(), 2u);
  // The shortage is reported even though a later special of the same identity is then used.
  EXPECT_EQ(log[log.size() - 2], "Insufficient charge or mana to use Dud.");
  EXPECT_EQ(log.back(), "Wizard used Paid.");
}

TEST(activation, an_unknown_identity_does_nothing) {
  scenario room(two_rooms);
  const std::size_t before = room.world->mMessages.size();
  event_activate use(room.world->mPlayer, {99, 99});
  use.apply(*room.world);
  EXPECT_FALSE(use.performed);
  EXPECT_EQ(use.special, nullptr);
  // An identity that matches nothing is passed over in silence, unlike a special that cannot be
  // paid for.
  EXPECT_EQ(room.world->mMessages.size(), before);
}

TEST(end_turn, alert_decays_per_threshold_and_charges_refill_within_bounds) {
  scenario room(two_rooms);
  std::shared_ptr<actor> kobold = room.world->create_monster("KOBOLD");
  struct row {
    int alert, alert_after;
  };
  // The rows fit a loss of 5 for each full 25 of alert: 74 holds two and drops by 10 to 64, 75
  // holds three and drops by 15 to 60, and 24 holds none and stays.
  for (const row& r : std::vector<row>{{60, 50}, {24, 24}, {25, 20}, {74, 64}, {75, 60}, {0, 0}}) {
    kobold->mAlert = r.alert;
    event_end_turn(kobold, true).apply(*room.world);
    EXPECT_EQ(kobold->mAlert, r.alert_after) << "alert " << r.alert;
  }
  auto capped = make_special(recorder_kind(),
                             R"({"current_charge": 4, "recharge_rate": 3, "max_charge": 5})");
  auto negative = make_special(recorder_kind(),
                               R"({"current_charge": -4, "recharge_rate": 1, "max_charge": 5})");
  auto rising = make_special(recorder_kind(),
                             R"({"current_charge": 1, "recharge_rate": 2, "max_charge": 5})");
  give(*kobold, {capped, negative, rising});
  event_end_turn(kobold, true).apply(*room.world);
  // 4 plus 3 would be 7, so the refill stops at the maximum of 5.
  EXPECT_EQ(capped->current_charge, 5);
  // -4 plus 1 is still below zero, and the result is raised to the lower bound.
  EXPECT_EQ(negative->current_charge, 0);
  EXPECT_EQ(rising->current_charge, 3);

  kobold->mAlert = 60;
  // With false as the second argument the turn's end changes neither alert nor charge: 60 does not
  // fall to 50, and the rising special stays at 3 instead of reaching 5.
  event_end_turn(kobold, false).apply(*room.world);
  EXPECT_EQ(kobold->mAlert, 60);
  EXPECT_EQ(rising->current_charge, 3);
}

}  // namespace
}  // namespace rules_test
