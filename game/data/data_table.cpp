#include "game/data/data_table.hpp"

#include "game/data/config.hpp"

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

namespace {

// A level-up is bought with character points, and those are few (15 per experience level):
// with every price at least 1, an actor holds a bounded number of bought level-ups however long
// the game, so the sums of their stats stay within an int.
void require_prices(const data_table<temp>& table) {
  for (std::size_t i = 0; i < table.mEntries.size(); ++i)
    if (table.mEntries[i].value < 1)
      throw std::runtime_error("key \"" + table.mNames[i] + ".Value\": a level-up's price " +
                               std::to_string(table.mEntries[i].value) + " is below 1");
}

}  // namespace

const data_table<temp>& levelups() {
  static const data_table<temp> table("Game/levelups.json", game_sources());
  static const bool priced = [] {
    with_file_context(table.mFile, [] { require_prices(table); });
    return true;
  }();
  static_cast<void>(priced);
  return table;
}

}  // namespace quota
