// Checks the shipped Game/ files against the rules the game relies on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "quota/data/data_table.hpp"
#include "quota/rules/effects/effect_kind.hpp"
#include "quota/rules/hooks.hpp"
#include "shipped_content.hpp"

namespace quota {
namespace {

// Closeness equals the range at the record's own depth and drops by one for each level away from
// it, upwards or downwards. With depth 3, range 2 and frequency 4 the weight is 8 on level 3, 4 on
// levels 2 and 4, and 0 beyond. A range or frequency of 0 gives 0 on every level.
template <class Template>
int weight(const Template& record, int level) {
  const int closeness = record.range - std::abs(level - record.depth);
  return closeness >= 1 ? record.frequency * closeness : 0;
}

template <class Template>
int templates_on_level(const data_table<Template>& table, int level) {
  int count = 0;
  // The comparison adds 1 or 0, so a record counts once however large its weight is.
  for (const Template& record : table.mEntries) count += weight(record, level) > 0;
  return count;
}

using ShippedContent = testing::shipped_content;

// Levels are numbered from 0, so the last one checked is DUNGEON_LEVELS - 1. Changing the depth,
// range or frequency of a single record can leave a level short.
TEST_F(ShippedContent, EveryLevelHasCreaturesAndItems) {
  for (int level = 0; level < config().DUNGEON_LEVELS; ++level) {
    EXPECT_GE(templates_on_level(actor_templates(), level), 2) << "level " << level;
    EXPECT_GE(templates_on_level(item_templates(), level), 1) << "level " << level;
  }
}

// A frequency of 0 makes the weight 0 on every level, so these four add nothing to the counts per
// level.
TEST_F(ShippedContent, TheNamedActorsExistAndOnlyWildlifeIsDrawn) {
  for (const char* name : {"WIZARD", "BOSS", "SCEDR", "SCEDI"})
    EXPECT_EQ(actor_templates().at(name).frequency, 0) << name;
  EXPECT_GT(actor_templates().at("KOBOLD").frequency, 0);
  EXPECT_EQ(actor_templates().at("BOSS").name, "Vazave");
  EXPECT_GE(actor_templates().mEntries.size(), 15u);
  EXPECT_GE(item_templates().mEntries.size(), 10u);
  EXPECT_GE(levelups().mEntries.size(), 8u);
  EXPECT_FALSE(temps().mEntries.empty());
}

TEST_F(ShippedContent, EveryEffectKindIsUsed) {
  std::set<const effect_kind*> used;
  // Reads only the temp part, which actors, items and level-ups have in common. The temps() table
  // is not walked, so a kind used only there still fails the test.
  auto note = [&](const temp& record) {
    for (const auto& s : record.specials) used.insert(s->kind);
  };
  for (const auto& record : actor_templates().mEntries) note(record);
  for (const auto& record : item_templates().mEntries) note(record);
  for (const auto& record : levelups().mEntries) note(record);
  // The set holds addresses, so a kind counts as used only if a special points to the very object
  // listed here.
  for (const effect_kind* kind : all_effect_kinds()) EXPECT_EQ(used.count(kind), 1u) << kind->mName;
}

TEST_F(ShippedContent, TheWizardCanDoWhatThePlayerNeeds) {
  const actor_template& wizard = actor_templates().at("WIZARD");
  // Stops the test here if the list is empty, since the next line reads its first element.
  ASSERT_FALSE(wizard.specials.empty());
  EXPECT_EQ(wizard.specials[0]->kind->mName, "Travel");
  std::set<std::string> kinds;
  for (const auto& s : wizard.specials) kinds.insert(s->kind->mName);
  for (const char* needed : {"Strike", "Vulnerable", "Mortal", "Inventory", "Upgrade"})
    EXPECT_EQ(kinds.count(needed), 1u) << needed;

  EXPECT_EQ(item_templates().at("ROAST_CHICKEN").slot, inventory().slot("Head"));
  const item_template& wand = item_templates().at("MAGIC_WAND");
  EXPECT_EQ(wand.slot, inventory().slot("Hand"));
  ASSERT_FALSE(wand.specials.empty());
  const special& missile = *wand.specials[0];
  EXPECT_EQ(missile.kind->mName, "Missile Attack");
  EXPECT_GT(missile.max_charge, 0);
  EXPECT_GT(missile.recharge_rate, 0);

  object_ids ids;
  // An actor built from the template must already hold something in place 0 of both slots.
  actor player(data(), ids, true, "WIZARD");
  EXPECT_NE(player.mInventory.at(inventory_pos(inventory().slot("Head"), 0)), nullptr);
  EXPECT_NE(player.mInventory.at(inventory_pos(inventory().slot("Hand"), 0)), nullptr);
}

// An item's specials are told apart from its bearer's own by their source, the item's slot;
// innate specials have source 0, so an item of slot 0 with specials would be mistaken for them.
TEST_F(ShippedContent, NoItemOfSlotZeroCarriesSpecials) {
  for (std::size_t i = 0; i < item_templates().mEntries.size(); ++i) {
    const item_template& item = item_templates().mEntries[i];
    if (item.slot == slot_t(0)) {
      EXPECT_TRUE(item.specials.empty()) << item_templates().mNames[i];
    }
  }
}

// Monsters hunting the player skip the specials named "Travel" (only the player has a travel
// field), so every Travel-kind special of a creature must carry that name.
TEST_F(ShippedContent, CreaturesTravelOnlyBySpecialsNamedTravel) {
  for (std::size_t i = 0; i < actor_templates().mEntries.size(); ++i) {
    for (const auto& s : actor_templates().mEntries[i].specials) {
      // The check runs one way: a special named "Travel" that is of another kind passes.
      if (s->kind == find_effect_kind("Travel")) {
        EXPECT_EQ(s->name, "Travel") << actor_templates().mNames[i];
      }
    }
  }
}

// The "at COLUMN ROW" line of every tile source, as the tile code it draws.
std::set<int> drawn_tiles(const configuration& c) {
  std::set<int> codes;
  const std::filesystem::path folder =
      std::filesystem::path(QUOTA_SOURCE_DIR) / "tools" / "tileset" / "tiles";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".tile") continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      // A fresh stream for each line keeps a failed read from spoiling the next line.
      std::istringstream words(line);
      std::string at;
      int column = -1;
      int row = -1;
      if (words >> at >> column >> row && at == "at") {
        // With 16 columns, "at 3 2" gives TILE_BASE + 2 * 16 + 3, that is TILE_BASE + 35.
        codes.insert(c.TILE_BASE + row * c.TILESET_COLUMNS + column);
        // Only the first matching line of a source counts.
        break;
      }
    }
  }
  return codes;
}

TEST_F(ShippedContent, EveryTemplateHasItsOwnDrawnTile) {
  const std::set<int> drawn = drawn_tiles(config());
  std::set<int> taken;
  auto check = [&](const std::string& name, int tile, int first_row) {
    // The division drops the column: an offset of 35 with 16 columns is row 2. Actors may use rows
    // 2 and 3, items rows 4 and 5.
    const int row = (tile - config().TILE_BASE) / config().TILESET_COLUMNS;
    EXPECT_TRUE(row == first_row || row == first_row + 1) << name << " is in row " << row;
    // Both loops below fill the same set, so an item that reuses an actor's tile is caught as well
    // as two actors sharing one.
    EXPECT_TRUE(taken.insert(tile).second) << name << " shares its tile";
    EXPECT_EQ(drawn.count(tile), 1u) << name << " has no tile source";
  };
  for (std::size_t i = 0; i < actor_templates().mEntries.size(); ++i)
    check(actor_templates().mNames[i], actor_templates().mEntries[i].tile, 2);
  for (std::size_t i = 0; i < item_templates().mEntries.size(); ++i)
    check(item_templates().mNames[i], item_templates().mEntries[i].tile, 4);
}

}  // namespace
}  // namespace quota
