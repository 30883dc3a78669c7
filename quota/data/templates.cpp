/*
 * Reads actor and item templates from JSON and defines how they are copied. Reading fills the
 * placement fields, then the shared temp part, whose specials are looked up by name in the table
 * from record_sources. The copy operations then replace the specials with stamped clones, so two
 * copies of a template do not alter each other's special objects. The source and index stamps are
 * therefore set by copying, not by reading.
 */
#include "quota/data/templates.hpp"

#include "quota/data/config.hpp"

namespace quota {

namespace {

// New special objects equal to the originals, stamped with (source, index in the list).
std::vector<std::shared_ptr<special>> cloned(const std::vector<std::shared_ptr<special>>& list,
                                             int source) {
  // For a list of three and source 2 the clones are stamped (2, 0), (2, 1) and (2, 2). The order
  // of the list is kept, so an index also finds the special in the copy.
  std::vector<std::shared_ptr<special>> copies;
  copies.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto copy = std::make_shared<special>(*list[i]);
    copy->source = source;
    copy->index = static_cast<int>(i);
    copies.push_back(std::move(copy));
  }
  return copies;
}

stats read_stats(const json_node& value) {
  value.object();  // an absent stat stays 0, but "Stats" itself must be an object
  stats result;
  auto read = [&](const char* key, int& field) {
    if (value.has(key)) field = value[key].integer_in(-DATA_MAGNITUDE, DATA_MAGNITUDE);
  };
  read("attack", result.attack);
  read("defence", result.defence);
  read("damage", result.damage);
  read("resistance", result.resistance);
  read("max_health", result.max_health);
  read("max_mana", result.max_mana);
  return result;
}

// The fields that actor and item templates have in common, in reading order.
template <class Template>
void read_placement(Template& record, const json_node& value, const record_sources& sources) {
  // The reading order decides which key is reported when several are bad: a faulty "Frequency"
  // hides a faulty "Depth".
  record.frequency = value["Frequency"].integer_in(-DATA_MAGNITUDE, DATA_MAGNITUDE);
  record.range = value["Range"].integer_in(-MAX_DUNGEON_LEVELS, MAX_DUNGEON_LEVELS);
  record.depth = value["Depth"].integer_in(-MAX_DUNGEON_LEVELS, MAX_DUNGEON_LEVELS);
  record.tile = tile_code(value["Tile"], sources.tile_base, sources.tileset_columns);
  // Without these keys the glyph keeps its default members.
  if (value.has("Glyph")) record.glyph.text = read_glyph_text(value["Glyph"]);
  if (value.has("GlyphColor")) record.glyph.color = read_rgb(value["GlyphColor"]);
}

}  // namespace

// The sums are not clamped. A new stat has to be added here, in the comparison and in read_stats.
stats& stats::operator+=(const stats& other) {
  attack += other.attack;
  defence += other.defence;
  damage += other.damage;
  resistance += other.resistance;
  max_health += other.max_health;
  max_mana += other.max_mana;
  return *this;
}

bool operator==(const stats& a, const stats& b) {
  return a.attack == b.attack && a.defence == b.defence && a.damage == b.damage &&
         a.resistance == b.resistance && a.max_health == b.max_health && a.max_mana == b.max_mana;
}

temp temp::from_json(const json_node& value, const record_sources& sources) {
  QUOTA_CHECK(sources.specials != nullptr);
  temp record;
  record.name = value["Name"].string();
  record.value = value["Value"].integer_in(-DATA_MAGNITUDE, DATA_MAGNITUDE);
  record.stats = read_stats(value["Stats"]);
  json_node names = value["Specials"];
  // An unknown name fails with the path of its own list element, not just that of "Specials".
  for (std::size_t i = 0; i < names.array().size(); ++i)
    record.specials.push_back(
        lookup(*sources.specials, names[i].string(), "special", names[i].path()));
  return record;
}

// The base copy shares the specials, and the body then puts clones in their place. The other
// members are listed by hand here and in the assignment, so a new field must be added to both.
actor_template::actor_template(const actor_template& other)
    : temp(other), tile(other.tile), glyph(other.glyph), depth(other.depth), range(other.range),
      frequency(other.frequency), alert_threshold(other.alert_threshold) {
  specials = cloned(other.specials, 0);
}

actor_template& actor_template::operator=(const actor_template& other) {
  // Self-assignment must do nothing, or the specials would be swapped for new objects while others
  // may still hold the old ones.
  if (this != &other) {
    temp::operator=(other);
    specials = cloned(other.specials, 0);
    tile = other.tile;
    glyph = other.glyph;
    depth = other.depth;
    range = other.range;
    frequency = other.frequency;
    alert_threshold = other.alert_threshold;
  }
  return *this;
}

actor_template actor_template::from_json(const json_node& value, const record_sources& sources) {
  actor_template record;
  read_placement(record, value, sources);
  // The cast assigns the temp part only, which leaves the placement read above intact and clones
  // nothing. alert_threshold is not read and stays at 25.
  static_cast<temp&>(record) = temp::from_json(value, sources);
  return record;
}

item_template::item_template(const item_template& other)
    : temp(other), slot(other.slot), tile(other.tile), glyph(other.glyph), depth(other.depth),
      range(other.range), frequency(other.frequency) {
  // The slot is already initialised when the body runs, so its number can serve as the source.
  specials = cloned(other.specials, slot.number);
}

item_template& item_template::operator=(const item_template& other) {
  if (this != &other) {
    temp::operator=(other);
    slot = other.slot;
    // This must follow the assignment of slot, or the clones would carry the number of the old
    // one.
    specials = cloned(other.specials, slot.number);
    tile = other.tile;
    glyph = other.glyph;
    depth = other.depth;
    range = other.range;
    frequency = other.frequency;
  }
  return *this;
}

item_template item_template::from_json(const json_node& value, const record_sources& sources) {
  QUOTA_CHECK(sources.slots != nullptr);
  item_template record;
  read_placement(record, value, sources);
  static_cast<temp&>(record) = temp::from_json(value, sources);
  // Read after the specials, which is harmless because stamping waits for a copy, such as the one
  // the item constructor makes.
  record.slot = sources.slots->slot(value["Slot"].string(), value["Slot"].path());
  return record;
}

}  // namespace quota
