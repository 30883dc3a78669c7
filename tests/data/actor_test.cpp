/*
 * Checks how an actor is built from its template and how its effective record, health bar and
 * sliding offsets are worked out. An actor holds a base record (mBase) and an effective one
 * (mStats); recompute builds the second from the first, the level-ups it can pay for and the items
 * lying in their proper slots. Tests that change mCP, mLevelups or the inventory therefore call
 * recompute before they look at mStats. Ids come from an object_ids that each test owns, so
 * numbering starts afresh in every test. The hostility and fading tests need no content and use no
 * fixture.
 */
#include "quota/data/actor.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixture_files.hpp"
#include "quota/data/config.hpp"
#include "shipped_content.hpp"

// These tests build actors from the shipped Game/ files and config.json.
namespace quota {
namespace {

using testing::failure_of;

class actor_fixture : public testing::shipped_content {
 protected:
  // The slot is looked up by name in the loaded inventory, so the tests don't depend on slot
  // numbers; index picks one place within that slot.
  inventory_pos place(const char* slot, unsigned index) const {
    return inventory_pos(inventory().slot(slot), index);
  }
};

using Actor = actor_fixture;
using Recompute = actor_fixture;
using HealthBar = actor_fixture;

// A level-up is an ordinary record whose value serves as its price in mCP; what it doesn't set
// here keeps the record's defaults.
temp levelup(int price, int attack, int max_health) {
  temp record;
  record.value = price;
  record.stats.attack = attack;
  record.stats.max_health = max_health;
  return record;
}

TEST_F(Actor, TheWizardStartsWithItsKitAndOthersWithNothing) {
  object_ids ids;
  actor wizard(data(), ids, true, "WIZARD");
  auto chicken = wizard.mInventory.at(place("Head", 0));
  auto wand = wizard.mInventory.at(place("Hand", 0));
  // Fatal, because the lines below dereference both pointers.
  ASSERT_TRUE(chicken && wand);
  EXPECT_EQ(chicken->mTemplate->name, item_templates().at("ROAST_CHICKEN").name);
  EXPECT_EQ(wand->mTemplate->name, item_templates().at("MAGIC_WAND").name);
  EXPECT_EQ(chicken->mPosition, tessel::position<inventory_pos>(place("Head", 0)));
  // The kit is made in chart order, Head before Hand, so the two slot-item ids follow each other.
  EXPECT_EQ(wand->mId, chicken->mId + 1);
  // The kit counts in the effective record: base, then items in chart order.
  const std::size_t innate = wizard.mBase.specials.size();
  // Fatal, because the next line indexes just past the innate specials. An item's special carries
  // the number of its slot as its source.
  ASSERT_GT(wizard.mStats.specials.size(), innate);
  EXPECT_EQ(wizard.mStats.specials[innate]->source, inventory().slot("Head").number);
  EXPECT_EQ(wizard.mStats.specials.back()->source, inventory().slot("Hand").number);

  for (bool with_view : {false, true}) {
    actor kobold(data(), ids, with_view, "KOBOLD");
    int carried = 0;
    inventory().mInventoryChart->for_each([&](tessel::position<inventory_pos> p) {
      // The comparison adds 1 for each occupied place, so a sum of 0 means that the whole chart is
      // empty.
      carried += kobold.mInventory.at(p) != nullptr;
      return true;
    });
    EXPECT_EQ(carried, 0);
    EXPECT_EQ(kobold.mView != nullptr, with_view);
    EXPECT_EQ(kobold.mMemory != nullptr, with_view);
  }
}

TEST_F(Actor, StartsWithFullHealthAndManaAndItsOwnSpecials) {
  object_ids ids;
  actor first(data(), ids, false, "WIZARD");
  actor second(data(), ids, false, "WIZARD");
  EXPECT_EQ(first.mHealth, first.mStats.stats.max_health);
  EXPECT_EQ(first.mMana, first.mStats.stats.max_mana);
  EXPECT_GT(first.mHealth, 0);
  EXPECT_EQ(first.mCP, 30);
  EXPECT_EQ(first.mAllegiance, allegiance::WILDLIFE);
  EXPECT_EQ(first.mBase.alert_threshold, 25);
  EXPECT_TRUE(first.mPosition.none);
  EXPECT_EQ(first.mLock, nullptr);
  EXPECT_TRUE(first.mDestination.none);
  EXPECT_TRUE(first.mViewCell.none);
  EXPECT_EQ(first.mOffsetX.value, 0.0f);
  // With rate = ln 2 / HALF_LIFE, decay by exp(-rate x time) leaves half after one HALF_LIFE.
  EXPECT_FLOAT_EQ(first.mOffsetY.rate, std::log(2.0f) / config().HALF_LIFE);
  // Specials are held by pointer. Each actor has its own copies, apart from the template's and
  // from those of a second actor of the same template, while the effective record points to the
  // very objects of the base record. A change to a special through either record is thus seen in
  // both, and by no other actor.
  for (std::size_t i = 0; i < first.mBase.specials.size(); ++i) {
    EXPECT_NE(first.mBase.specials[i], second.mBase.specials[i]);
    EXPECT_NE(first.mBase.specials[i], actor_templates().at("WIZARD").specials[i]);
    EXPECT_EQ(first.mBase.specials[i]->index, static_cast<int>(i));
    EXPECT_EQ(first.mStats.specials[i], first.mBase.specials[i]);
  }
}

TEST_F(Actor, ActorsAndMapItemsShareTheIdsOfTheirOwner) {
  object_ids ids;
  actor a(data(), ids, false, "KOBOLD");
  actor wizard(data(), ids, false, "WIZARD");  // its kit takes slot-item ids
  actor b(data(), ids, false, "KOBOLD");
  // Two counters are at work. Actors and map items draw from mMapObjects: a 0, wizard 1, b 2, the
  // floor item 3, c 4. The wizard's kit draws from mSlotItems and so leaves no gap between wizard
  // and b.
  EXPECT_EQ(a.mId, 0);
  EXPECT_EQ(wizard.mId, a.mId + 1);
  EXPECT_EQ(b.mId, wizard.mId + 1);
  map_item floor_item(ids.mMapObjects, item_templates().at("MAGIC_WAND"));
  actor c(data(), ids, false, "KOBOLD");
  EXPECT_EQ(floor_item.mId, b.mId + 1);
  EXPECT_EQ(c.mId, b.mId + 2);
  EXPECT_EQ(ids.mSlotItems.next(), 2);  // after the wizard's two

  object_ids others;  // another game's objects count from 0 again
  EXPECT_EQ(actor(data(), others, true, "WIZARD").mId, 0);
  EXPECT_EQ(map_item(others.mMapObjects, item_templates().at("MAGIC_WAND")).mId, 1);
}

TEST_F(Actor, UnknownNamesFailTheLookup) {
  object_ids ids;
  EXPECT_EQ(failure_of([&] { actor nobody(data(), ids, false, "GHOST"); }),
            "Game/actors.json: unknown template \"GHOST\" (invalid map<K, T> key)");
  EXPECT_EQ(failure_of([&] { map_item nothing(ids.mMapObjects, item_templates().at("RUBY")); }),
            "Game/items.json: unknown template \"RUBY\" (invalid map<K, T> key)");
}

TEST_F(Recompute, SkipsLevelUpsTooExpensiveAndTriesTheNext) {
  object_ids ids;
  actor kobold(data(), ids, false, "KOBOLD");
  const stats base = kobold.mBase.stats;
  temp with_special = levelup(5, 100, 0);
  with_special.specials.push_back(kobold.mBase.specials[0]);
  kobold.mLevelups = {levelup(20, 1, 10), levelup(20, 10, 100), with_special};
  kobold.mCP = 30;
  kobold.recompute();
  // With 30 to spend, the first level-up costs 20 and leaves 10; the second also costs 20 and is
  // passed over; the third costs 5 and is taken. Hence attack grows by 1 + 100 and value by 20 +
  // 5. Stopping at the first one too dear would lose the third.
  EXPECT_EQ(kobold.mStats.stats.attack, base.attack + 1 + 100);
  EXPECT_EQ(kobold.mStats.stats.max_health, base.max_health + 10);
  EXPECT_EQ(kobold.mStats.value, kobold.mBase.value + 25);
  EXPECT_EQ(kobold.mStats.specials.size(), kobold.mBase.specials.size() + 1);
  EXPECT_EQ(kobold.mStats.specials.back(), kobold.mBase.specials[0]);

  // 45 pays for all three exactly (20 + 20 + 5). Attack is then base + 1 + 10 + 100, not more,
  // because recompute starts again from the base record instead of adding to the previous result.
  kobold.mCP = 45;
  kobold.recompute();
  EXPECT_EQ(kobold.mStats.stats.attack, base.attack + 111);
  EXPECT_EQ(kobold.mStats.value, kobold.mBase.value + 45);
}

TEST_F(Recompute, ItemsCountOnlyInTheirOwnSlotAndLeaveHealthAlone) {
  object_ids ids;
  actor kobold(data(), ids, false, "KOBOLD");
  const stats base = kobold.mStats.stats;
  const item_template& wand_record = item_templates().at("MAGIC_WAND");
  ASSERT_EQ(wand_record.slot, inventory().slot("Hand"));
  auto wand = std::make_shared<inventory_item>(ids.mSlotItems, wand_record);
  kobold.mInventory.acquire(wand);
  kobold.mInventory.place(wand, place("Head", 1));
  // Far below the maximum, so that a recompute which refilled health would be noticed.
  kobold.mHealth = 1;
  kobold.recompute();
  EXPECT_EQ(kobold.mStats.stats, base);
  EXPECT_EQ(kobold.mHealth, 1);

  // The same wand now lies in the slot its template names, so its stats and specials count; being
  // carried is not enough.
  kobold.mInventory.move(wand, place("Hand", 1));
  kobold.recompute();
  stats expected = base;
  expected += wand_record.stats;
  EXPECT_EQ(kobold.mStats.stats, expected);
  EXPECT_EQ(kobold.mStats.specials.back(), wand->mTemplate->specials.back());
}

TEST(Hostile, FollowsTheAllegianceTable) {
  // Rows: the one who acts (0 poacher, 1 ranger, 2 wildlife, 3 licensed wizard, 4 other).
  // clang-format off
  const bool table[5][5] = {
      {false, true, true, true, true},
      {true, false, false, false, false},
      {true, false, false, true, true},
      {true, false, true, false, false},
      {true, true, true, true, true},
  };
  // clang-format on
  // Values outside the four sides (4, −1) are hostile to everybody.
  const auto side = [](int value) { return static_cast<allegiance>(value); };
  // The order of the arguments matters, as the table is not symmetric: side 1 is not hostile to
  // side 4, yet side 4 is hostile to side 1. Side 4 is also hostile to itself.
  for (int a = 0; a < 5; ++a)
    for (int b = 0; b < 5; ++b)
      EXPECT_EQ(hostile(side(a), side(b)), table[a][b]) << a << " vs " << b;
  EXPECT_TRUE(hostile(side(-1), allegiance::LICENSED_WIZARD));
}

TEST_F(HealthBar, PicksTheNearestLevel) {
  struct bar_case {
    int health;
    int max_health;
    std::vector<int> levels;
    int choice;
  };
  // The result is an index into levels, not a level. Taking each level as a share of the top one,
  // 5 of 10 is 0.5, which is level 2 of 4, at index 1. 3 of 16 is 0.1875, midway between 1/8 and
  // 2/8, and the earlier wins. When no level qualifies, as with a maximum of 0, the answer is the
  // last index, the one that full health gives.
  const bar_case cases[] = {
      {5, 10, {1, 2, 3, 4}, 1},
      {10, 10, {1, 2, 3, 4}, 3},
      {0, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0},
      {1, 16, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0},  // a tie keeps the earlier level
      {3, 16, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 1},
      {-30, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 8},  // nothing within 1.0
      {0, 0, {0, 4, 8}, 2},                       // not a number
      {5, 0, {0, 4, 8}, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(health_bar_choice(c.health, c.max_health, c.levels), c.choice)
        << c.health << " of " << c.max_health;
}

TEST_F(HealthBar, TileIsTheFirstHealthBarPlusTheChoice) {
  object_ids ids;
  actor kobold(data(), ids, false, "KOBOLD");
  // A new actor has full health and so gets the last of the bar's tiles, which lie one after
  // another from FIRST_HEALTHBAR.
  EXPECT_EQ(kobold.health_bar_tile(),
            config().FIRST_HEALTHBAR + static_cast<int>(config().mHealthLevels.size()) - 1);
  // The tile follows mHealth directly; no recompute is needed in between.
  kobold.mHealth = 0;
  EXPECT_EQ(kobold.health_bar_tile(), config().FIRST_HEALTHBAR);
}

TEST(FadingOffset, HalvesEveryHalfLife) {
  fading_offset offset(40.0f);
  offset.value = 32.0f;
  const std::int64_t start = offset.stamp;
  // Stamps count 10000 ticks to the millisecond, while the half-life is in milliseconds. fade
  // takes the present time, not a duration, and restamps the offset: the second call covers 120 -
  // 40 = 80 ms, two half-lives, and takes 16 to 4.
  offset.fade(start + 40 * 10000);  // 40 ms later
  EXPECT_NEAR(offset.value, 16.0f, 1e-3f);
  offset.fade(start + 120 * 10000);
  EXPECT_NEAR(offset.value, 4.0f, 1e-3f);
  EXPECT_EQ(offset.stamp, start + 120 * 10000);
  EXPECT_GE(monotonic_ticks(), start);
}

// An offset at rest is restamped and stays 0, also when the half-life gives no finite factor
// (the product with 0 is then not a number, as the plain formula gives it).
TEST(FadingOffset, AtRestIsRestampedAndStaysExactlyAsTheFormulaGives) {
  struct case_t {
    float half_life;
    bool stays_zero;
  };
  for (const case_t& test : {case_t{40.0f, true}, case_t{0.0f, false}}) {
    fading_offset offset(test.half_life);
    const std::int64_t start = offset.stamp;
    // No time has passed. A half-life of 40 gives the factor 1 and 0 stays 0; a half-life of 0
    // gives an infinite rate, and infinity times 0 is not a number. Such a value compares unequal
    // to everything, so the == below yields false, and it stays that way in the later fade.
    offset.fade(start);
    EXPECT_EQ(offset.stamp, start);
    EXPECT_EQ(offset.value == 0.0f, test.stays_zero) << test.half_life;
    offset.fade(start + 10000);
    EXPECT_EQ(offset.stamp, start + 10000);
  }
}

}  // namespace
}  // namespace quota
