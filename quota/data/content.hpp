// quota/data/content.hpp — everything a run reads from its files, built once at start-up: the
// configuration, the specials, the inventory slots and the four tables of templates.
//
// Contract: the files are read in a fixed order, "Game/abilities.json" (or "Game/specials.json"),
// "config.json", "Game/actors.json", "Game/inventory.json", "Game/items.json",
// "Game/temps.json", "Game/levelups.json", so that of several bad files the first in that
// order is the one reported; a failure throws a report naming the file and nothing is built.
// The content never changes afterwards (the level-ups share their specials with mSpecials and
// spend their charges there). The effect kinds that `kinds` gives must outlive the content.
#pragma once

#include <array>

#include "quota/data/ability.hpp"
#include "quota/data/config.hpp"
#include "quota/data/content_files.hpp"
#include "quota/data/data_table.hpp"
#include "quota/data/inventory.hpp"
#include "quota/data/templates.hpp"

namespace quota {

// The templates the rules build by name, so names the actor and item tables must hold.
namespace template_names {
constexpr const char* WIZARD = "WIZARD";  // the player, who starts with the two kit items
constexpr const char* ROAST_CHICKEN = "ROAST_CHICKEN";
constexpr const char* MAGIC_WAND = "MAGIC_WAND";
constexpr const char* BOSS = "BOSS";                                // the dragon on the last level
constexpr std::array<const char*, 2> RANGERS = {"SCEDR", "SCEDI"};  // in the order they are made
constexpr const char* KOBOLD = "KOBOLD";  // comes out to avenge a loved creature
}  // namespace template_names

// The configuration alone, read from "config.json" of `files`; failures name the file. When
// `files` names a settings file that exists, each top-level member of its JSON object replaces
// the member of that name, and a member that makes the configuration fail is reported naming
// the settings file (members are taken in sorted order, each checked with those before it).
configuration read_configuration(const content_files& files);

class content {
 public:
  content(const content_files& files, const effect_kind_lookup& kinds);
  content(const content&) = delete;
  content& operator=(const content&) = delete;

  const special_table mSpecials;
  const configuration mConfig;
  const data_table<actor_template> mActorTemplates;  // "Game/actors.json"
  const inventory_table mInventory;                  // "Game/inventory.json"
  const data_table<item_template> mItemTemplates;    // "Game/items.json"
  const data_table<temp> mTemps;                     // "Game/temps.json"
  const data_table<temp> mLevelups;                  // "Game/levelups.json"
  // The user's settings file that was read over "config.json" (or would be, once written);
  // empty when the run has none.
  const std::filesystem::path mSettingsFile;

 private:
  // What the records are read against: the specials and the configuration's tile frame, and
  // for items the slots, which must then be playable.
  record_sources template_sources() const;
  record_sources item_sources() const;
};

}  // namespace quota
