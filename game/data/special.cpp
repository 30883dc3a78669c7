/*
 * Reads specials from JSON and builds a text label for one. Table entries are shared objects, so
 * whoever holds the same pointer sees the same charge. The full table is loaded on first request
 * and the same one is returned afterwards.
 */
#include "game/data/special.hpp"

#include "game/rules/effect_kind.hpp"

namespace quota {

namespace {

// An absent key leaves the field at the value it already had.
void read_optional(const json_node& value, const char* key, int& field) {
  if (value.has(key)) field = value[key].integer();
}

void read_optional(const json_node& value, const char* key, bool& field) {
  if (value.has(key)) field = value[key].boolean();
}

}  // namespace

special::special(const json_node& value) {
  kind = find_effect_kind(value["effect"].string());
  // The kind must be found first, since its name stands in for a missing one.
  name = value.has("name") ? value["name"].string() : kind->mName;
  read_optional(value, "use_cost", use_cost);
  read_optional(value, "max_charge", max_charge);
  read_optional(value, "current_charge", current_charge);
  read_optional(value, "upkeep", upkeep);
  read_optional(value, "duration", duration);
  read_optional(value, "recharge_rate", recharge_rate);
  read_optional(value, "attack", attack);
  read_optional(value, "damage", damage);
  read_optional(value, "repeat", repeat);
  read_optional(value, "use_resistance", use_resistance);
  read_optional(value, "active", active);
  read_optional(value, "channellable", channellable);
  read_optional(value, "stacks", stacks);
}

// With name Bolt, charge 3 of 10 and cost 2 this gives "Bolt: 3 / 10 (2)"; with max_charge 0 the
// name stands alone, whatever the cost.
std::string special::label() const {
  std::string text = name;
  if (max_charge != 0) {
    text += ": " + std::to_string(current_charge) + " / " + std::to_string(max_charge);
    if (use_cost != 0) text += " (" + std::to_string(use_cost) + ")";
  }
  return text;
}

special_table load_specials(const std::string& file) {
  return with_file_context(file, [&] {
    json_document document(file);
    json_node root = document.root();
    special_table table;
    for (const auto& [key, value] : root.object())
      table[key] = std::make_shared<special>(special(root.child(value, key)));
    return table;
  });
}

const special_table& all_specials() {
  // A load that throws leaves the static unset, so the next call reads the file again.
  static const special_table table = load_specials("Game/specials.json");
  return table;
}

}  // namespace quota
