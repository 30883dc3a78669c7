#include "game/data/data_table.hpp"

#include "game/shell/config.hpp"

namespace quota {

record_sources game_sources() {
  record_sources sources;
  sources.specials = &all_specials();
  sources.tile_base = config().TILE_BASE;
  sources.tileset_columns = config().TILESET_COLUMNS;
  return sources;
}

const data_table<actor_template>& actor_templates() {
  static const data_table<actor_template> table("Game/actors.json", game_sources());
  return table;
}

const data_table<item_template>& item_templates() {
  static const data_table<item_template> table("Game/items.json", [] {
    record_sources sources = game_sources();
    sources.slots = &inventory();  // the slots are read on their first use, here
    return sources;
  }());
  return table;
}

const data_table<temp>& temps() {
  static const data_table<temp> table("Game/temps.json", game_sources());
  return table;
}

const data_table<temp>& levelups() {
  static const data_table<temp> table("Game/levelups.json", game_sources());
  return table;
}

}  // namespace quota
