// The usable kinds, each activated through its special as the player or a monster would.
#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "effects_fixture.hpp"
#include "quota/data/ability.hpp"
#include "quota/data/data_table.hpp"
#include "quota/rules/effects/effect_handlers.hpp"

namespace effects_test {
namespace {

using quota::event_activate;
using quota::inventory_item;
using quota::inventory_pos;

// P the player, V a creature next to it.
// clang-format off
const level_picture ROOM = {
    "..........",
    "..PV......",
    "..........",
    "..........",
    "..........",
    "..........",
};
// clang-format on

quota::special& special_of(const actor& a, const std::string& name) {
  // The name is turned into a (source, index) pair first, because the list is searched by
  // identity: the first special that matches on both numbers is returned. The result refers to the
  // object the list points at, so look it up again after anything that may rebuild the list.
  const quota::special_identity id = identity_of(a, name);
  for (const auto& s : a.mStats.specials) {
    if (s->source == id.first && s->index == id.second) return *s;
  }
  throw std::runtime_error(name);
}

TEST(FreeHeal, RestoresHealthAndManaToTheEffectiveMaxima) {
  scenario s({ROOM});
  actor& wizard = *s.player();
  wizard.mHealth = 3;
  wizard.mMana = 0;
  event_activate use(s.player(), grant(wizard, "Snack"));
  use.apply(*s.world);
  EXPECT_TRUE(use.performed);
  // Compared with the maxima in the actor's computed stats rather than with fixed numbers, so the
  // test holds when the wizard's data changes.
  EXPECT_EQ(wizard.mHealth, wizard.mStats.stats.max_health);
  EXPECT_EQ(wizard.mMana, wizard.mStats.stats.max_mana);
}

TEST(BiteTongue, AUserWithOneHealthDiesAsItsOwnKiller) {
  scenario s({ROOM});
  const auto babbler = s.spawn("CHATTERLING", quota::allegiance::WILDLIFE, 'V');
  // One point is the edge: whatever the use costs must leave exactly 0, not a negative value, and
  // must count as death.
  babbler->mHealth = 1;
  event_activate use(babbler, identity_of(*babbler, "Babble"));
  use.apply(*s.world);
  EXPECT_EQ(babbler->mHealth, 0);
  EXPECT_FALSE(babbler->mAlive);
  // Leaving the map is checked from both sides: the actor has no position, and the actor layer no
  // longer reports its cell as full.
  EXPECT_TRUE(babbler->mPosition.none);
  EXPECT_FALSE(s.world->mMap.mActors->full(s.at('V')));
}

TEST(Instakill, ARangerSlainByTheLicensedWizardMakesHimAPoacher) {
  scenario s({ROOM});
  const auto ranger = s.world->create_ranger("SCEDR");
  s.put(ranger, 'V');
  event_activate use(s.player(), grant(*s.player(), "Doom"));
  // The target is a separate field set after construction; the test below leaves it out and
  // expects no use.
  use.target = ranger;
  use.apply(*s.world);
  EXPECT_TRUE(use.performed);
  EXPECT_FALSE(ranger->mAlive);
  EXPECT_EQ(ranger->mHealth, ranger->mStats.stats.max_health);  // no hit points lost
  EXPECT_EQ(s.player()->mAllegiance, quota::allegiance::POACHER);
}

TEST(Instakill, WithoutATargetNothingIsUsed) {
  scenario s({ROOM});
  const quota::special_identity doom = grant(*s.player(), "Doom");
  event_activate use(s.player(), doom);
  use.apply(*s.world);
  EXPECT_FALSE(use.performed);
  EXPECT_TRUE(s.news().empty());
}

TEST(MissileAttack, IsUsedOnlyAgainstAnEnemy) {
  struct row {
    const char* target;
    std::optional<quota::allegiance> side;  // none: no actor on the cell
    bool performed;
  };
  for (const row r :
       {row{"a ranger", quota::allegiance::RANGER, false}, row{"nobody", std::nullopt, false},
        row{"a wild creature", quota::allegiance::WILDLIFE, true}}) {
    SCOPED_TRACE(r.target);
    scenario s({ROOM});
    event_activate use(s.player(), identity_of(*s.player(), "Missile"));
    if (r.side) {
      use.target = s.spawn("RAT", *r.side, 'V');
      use.target->mHealth = 100;
    }
    use.target_position = s.at('V');
    const int charge = special_of(*s.player(), "Missile").current_charge;
    use.apply(*s.world);

    EXPECT_EQ(use.performed, r.performed);
    // Both sides are booleans. For the wild creature performed is true, so "charge unchanged" must
    // be false; for the ranger and the empty cell it must be true. A refused use therefore costs
    // no charge and, by the next line, leaves no message.
    EXPECT_EQ(special_of(*s.player(), "Missile").current_charge == charge, !r.performed);
    EXPECT_EQ(s.news().empty(), !r.performed);
  }
}

TEST(MissileAttack, RollsWithTheSpecialsNumbersAgainstTheTargetsDefence) {
  scenario s({ROOM});
  const auto rat = s.spawn("RAT", quota::allegiance::WILDLIFE, 'V');
  rat->mHealth = 100;
  event_activate use(s.player(), identity_of(*s.player(), "Missile"));
  use.target = rat;
  // Scripted after the spawn and just before the use, so the 9 goes to the missile's roll and not
  // to an earlier draw.
  s.random.script({9});  // a critical blow takes the special's damage whole
  use.apply(*s.world);
  EXPECT_EQ(rat->mHealth, 100 - special_of(*s.player(), "Missile").damage);
}

// Gives the actor an inventory item of the template at the place, with an id of the game.
void carry(quota::game& g, actor& a, const std::string& name, inventory_pos place) {
  auto thing =
      std::make_shared<inventory_item>(g.mIds.mSlotItems, a.mContent.mItemTemplates.at(name));
  a.mInventory.acquire(thing);
  a.mInventory.place(thing, place);
}

// Puts a floor item of the template on the player's cell and picks it up.
bool pick_up(scenario& s, const std::string& name) {
  auto& items = *s.world->mMap.mItems;
  auto thing = std::make_shared<quota::map_item>(s.world->mIds.mMapObjects,
                                                 s.world->mContent.mItemTemplates.at(name));
  items.acquire(thing);
  // The item must lie where the player stands, so the player has to be on the map when this helper
  // is called.
  items.place(thing, s.player()->mPosition);
  event_activate use(s.player(), identity_of(*s.player(), "Pick Up"));
  use.apply(*s.world);
  return use.performed;
}

TEST(PickUp, TheNewItemTakesPlaceZeroAndTheOldOneMovesToPlaceOne) {
  scenario s({ROOM});
  actor& wizard = *s.player();
  const quota::slot_t head = wizard.mContent.mInventory.slot("Head");
  // The wizard has to start with something in place 0, or nothing would be displaced; the pointer
  // is kept to recognise the same object in place 1 afterwards.
  const auto chicken = wizard.mInventory.at(inventory_pos(head, 0));
  ASSERT_TRUE(chicken);
  const int defence = wizard.mStats.stats.defence;

  ASSERT_TRUE(pick_up(s, "LEATHER_CAP"));
  EXPECT_EQ(wizard.mInventory.at(inventory_pos(head, 1)), chicken);
  const auto cap = wizard.mInventory.at(inventory_pos(head, 0));
  ASSERT_TRUE(cap);
  EXPECT_EQ(cap->mTemplate->name, "Leather Cap");
  EXPECT_TRUE(s.world->mMap.mItems->pile(s.at('P')).empty());
  EXPECT_EQ(wizard.mStats.stats.defence, defence + 1);  // recomputed with the cap
  EXPECT_EQ(s.news(),
            (std::vector<std::string>{"Wizard used Pick Up.", "You pick up the Leather Cap."}));
}

TEST(PickUp, WithNoSparePlaceTheDisplacedItemIsLost) {
  scenario s({ROOM});
  actor& wizard = *s.player();
  const quota::slot_t head = wizard.mContent.mInventory.slot("Head");
  // This shared pointer keeps the item alive after the inventory lets go of it, so its position
  // can still be read at the end.
  const auto chicken = wizard.mInventory.at(inventory_pos(head, 0));
  // Every spare place of the slot that the inventory offers is taken.
  for (unsigned place = 1; place <= 7; ++place) {
    // The chart decides which places exist, so those it does not offer are skipped; place 0 is
    // left to the chicken.
    if (wizard.mContent.mInventory.mInventoryChart->contains(inventory_pos(head, place)))
      carry(*s.world, wizard, "IRON_HELM", inventory_pos(head, place));
  }

  ASSERT_TRUE(pick_up(s, "LEATHER_CAP"));
  EXPECT_EQ(wizard.mInventory.at(inventory_pos(head, 0))->mTemplate->name, "Leather Cap");
  EXPECT_FALSE(wizard.mInventory.owns(chicken));
  EXPECT_TRUE(chicken->mPosition.none);
  EXPECT_EQ(s.news(),
            (std::vector<std::string>{"Wizard used Pick Up.", "You pick up the Leather Cap.",
                                      "It replaces the Roast Chicken."}));
}

TEST(PickUp, NothingIsPickedUpFromAnEmptyCellOrOffTheMap) {
  scenario s({ROOM});
  event_activate on_empty_cell(s.player(), identity_of(*s.player(), "Pick Up"));
  on_empty_cell.apply(*s.world);
  EXPECT_FALSE(on_empty_cell.performed);

  // The special is the player's own and is still there off the map, so the refusal comes from the
  // missing position and not from an unknown identity.
  s.world->mMap.mActors->remove(s.player());
  event_activate off_the_map(s.player(), identity_of(*s.player(), "Pick Up"));
  off_the_map.apply(*s.world);
  quota::pickup(off_the_map, *s.world);  // even called directly it reads no cell
  // One check covers both calls: neither apply nor the direct handler call may set the flag.
  EXPECT_FALSE(off_the_map.performed);
}

TEST(Upgrade, AppendsALevelUpAndClampsHealth) {
  struct row {
    int health;
    bool to_maximum;  // else to 0
  };
  for (const row r : {row{1000, true}, row{-5, false}}) {
    SCOPED_TRACE(r.health);
    // A new scenario for each row keeps the level-up count at one and the message list free of the
    // earlier row.
    scenario s({ROOM});
    actor& wizard = *s.player();
    wizard.mHealth = r.health;
    event_activate use(s.player(), identity_of(wizard, "Study"));
    use.apply(*s.world);
    EXPECT_TRUE(use.performed);
    ASSERT_EQ(wizard.mLevelups.size(), 1u);
    // The maximum is read after the level-up, so 1000 must come down to the new maximum, while -5
    // must rise to 0.
    EXPECT_EQ(wizard.mHealth, r.to_maximum ? wizard.mStats.stats.max_health : 0);
    EXPECT_EQ(s.news(), (std::vector<std::string>{"Wizard used Study.",
                                                  "You study " + wizard.mLevelups[0].name + "."}));
  }
}

}  // namespace
}  // namespace effects_test
