// quota/data/templates.hpp — the records of the data files: stats, temp (the record shared by
// all four files), actor_template and item_template, and how each is read from JSON.
//
// Sharing rule: copying a temp shares its special objects; copying an actor_template or an
// item_template clones them, stamping each clone with its source (0 for an actor template, the
// slot for an item template) and its index in the list. Moves are copies, so the rule holds for
// every copy made anywhere.
//
// Bounds: stats, "Value" and "Frequency" lie within ±DATA_MAGNITUDE, "Depth" and "Range" within
// ±MAX_DUNGEON_LEVELS (quota/common/json.hpp); any other number fails naming the key.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quota/data/ability.hpp"
#include "quota/data/inventory.hpp"
#include "quota/data/text_glyph.hpp"

namespace quota {

struct stats {
  int attack = 0;
  int defence = 0;
  int damage = 0;
  int resistance = 0;
  int max_health = 0;
  int max_mana = 0;

  stats& operator+=(const stats& other);
  friend bool operator==(const stats& a, const stats& b);
};

// What a record is read against: the specials it names, the slots of items, the tile frame.
struct record_sources {
  const special_table* specials = nullptr;
  const inventory_table* slots = nullptr;  // needed only by item templates
  int tile_base = 0;
  int tileset_columns = 0;
};

struct temp {
  // Reads "Name", "Value", "Stats", "Specials" in that order.
  static temp from_json(const json_node& value, const record_sources& sources);

  std::vector<std::shared_ptr<special>> specials;
  quota::stats stats;
  int value = 0;
  std::string name;
};

struct actor_template : temp {
  actor_template() = default;
  actor_template(const actor_template& other);
  actor_template& operator=(const actor_template& other);

  // Reads "Frequency", "Range", "Depth", "Tile", then the temp part.
  static actor_template from_json(const json_node& value, const record_sources& sources);

  int tile = 0;
  text_glyph glyph;  // optional "Glyph" and "GlyphColor"; no text: the shell's default
  int depth = 0;
  int range = 0;
  int frequency = 0;
  int alert_threshold = 25;
};

struct item_template : temp {
  item_template() = default;
  item_template(const item_template& other);
  item_template& operator=(const item_template& other);

  // Reads "Frequency", "Range", "Depth", "Tile", then the temp part, then "Slot".
  static item_template from_json(const json_node& value, const record_sources& sources);

  slot_t slot;
  int tile = 0;
  text_glyph glyph;  // optional "Glyph" and "GlyphColor"; no text: the shell's default
  int depth = 0;
  int range = 0;
  int frequency = 0;
};

}  // namespace quota
