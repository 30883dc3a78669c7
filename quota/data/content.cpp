/*
 * Assembles a run's content, each member initialized in the order the header declares it, whatever
 * order the constructor lists. The specials and the configuration come first because the record
 * tables are read against them, and the inventory precedes the items, which need its slots.
 */
#include "quota/data/content.hpp"

#include <filesystem>
#include <optional>
#include <system_error>

namespace quota {

namespace {

const char* const CONFIG_FILE = "config.json";
const char* const INVENTORY_FILE = "Game/inventory.json";

}  // namespace

configuration read_configuration(const content_files& files) {
  const json_document shipped =
      with_file_context(CONFIG_FILE, [&] { return files.read(CONFIG_FILE); });
  std::optional<configuration> settings =
      with_file_context(CONFIG_FILE, [&] { return configuration(shipped.root()); });
  std::error_code ignored;
  if (files.settings().empty() || !std::filesystem::exists(files.settings(), ignored))
    return *settings;
  const std::string own_file = files.settings().string();
  with_file_context(own_file, [&] {
    const json_document own = files.read(own_file);
    // Members are replaced whole in this copy, not merged deeper: a GLYPHS object in the settings
    // drops every shipped GLYPHS entry.
    picojson::value merged = shipped.root().value();
    for (const auto& [key, value] : own.root().object()) {
      merged.get<picojson::object>()[key] = value;
      // Rebuilt after each member: the shipped file was whole, so this member is the fault.
      settings.emplace(json_node(merged, ""));
    }
  });
  return *settings;
}

content::content(const content_files& files, const effect_kind_lookup& kinds)
    : mSpecials(load_specials(specials_file(files), kinds, files)),
      mConfig(read_configuration(files)),
      mActorTemplates("Game/actors.json", template_sources(), files),
      mInventory(INVENTORY_FILE, files), mItemTemplates("Game/items.json", item_sources(), files),
      mTemps("Game/temps.json", template_sources(), files),
      mLevelups("Game/levelups.json", template_sources(), files), mSettingsFile(files.settings()) {
  require_prices(mLevelups);
}

// Called while the constructor is still running, so it may use only mSpecials and mConfig, which
// are initialized before the first table.
record_sources content::template_sources() const {
  record_sources sources;
  sources.specials = &mSpecials;
  sources.tile_base = mConfig.TILE_BASE;
  sources.tileset_columns = mConfig.TILESET_COLUMNS;
  return sources;
}

// Evaluated as a constructor argument, so an inventory without the needed places is reported
// before the item file is opened.
record_sources content::item_sources() const {
  // The game picks items up, so it needs what a table of any other use may lack.
  with_file_context(INVENTORY_FILE, [&] { require_first_places(mInventory); });
  record_sources sources = template_sources();
  sources.slots = &mInventory;
  return sources;
}

}  // namespace quota
