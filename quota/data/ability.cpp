#include "quota/data/ability.hpp"

#include <cstdio>
#include <filesystem>

namespace quota {

namespace {

// One use is carried out at most this often; every repetition may append a level-up and
// recompute the user, so the cost of a use grows with the square of the count.
constexpr int MAX_REPEAT = 10;

void read_optional(const json_node& value, const char* key, int& field, int least = -DATA_MAGNITUDE,
                   int most = DATA_MAGNITUDE) {
  if (value.has(key)) field = value[key].integer_in(least, most);
}

void read_optional(const json_node& value, const char* key, bool& field) {
  if (value.has(key)) field = value[key].boolean();
}

}  // namespace

special::special(const json_node& value, const effect_kind_lookup& kinds) {
  // The kind is found by its exact name, so that name is the kind's own.
  const std::string& effect = value["effect"].string();
  try {
    kind = kinds(effect);
  } catch (const std::out_of_range& unknown) {
    throw std::out_of_range("key \"" + value["effect"].path() + "\": " + unknown.what());
  }
  name = value.has("name") ? value["name"].string() : effect;
  read_optional(value, "use_cost", use_cost);
  read_optional(value, "max_charge", max_charge);
  read_optional(value, "current_charge", current_charge);
  read_optional(value, "upkeep", upkeep);
  read_optional(value, "duration", duration);
  read_optional(value, "recharge_rate", recharge_rate);
  read_optional(value, "attack", attack);
  read_optional(value, "damage", damage);
  read_optional(value, "repeat", repeat, 0, MAX_REPEAT);
  read_optional(value, "use_resistance", use_resistance);
  read_optional(value, "active", active);
  read_optional(value, "channellable", channellable);
  read_optional(value, "stacks", stacks);
}

std::string special::label() const {
  if (max_charge == 0) return name;
  // The panel asks every frame: the numbers are formatted at once, not string by string.
  char numbers[64];
  if (use_cost != 0)
    std::snprintf(numbers, sizeof numbers, ": %d / %d (%d)", current_charge, max_charge, use_cost);
  else
    std::snprintf(numbers, sizeof numbers, ": %d / %d", current_charge, max_charge);
  return name + numbers;
}

special_table load_specials(const std::string& file, const effect_kind_lookup& kinds,
                            const content_files& files) {
  return with_file_context(file, [&] {
    json_document document = files.read(file);
    json_node root = document.root();
    special_table table;
    for (const auto& [key, value] : root.object())
      table[key] = std::make_shared<special>(special(root.child(value, key), kinds));
    return table;
  });
}

std::string specials_file(const content_files& files) {
  const std::string described = "Game/specials.json", shipped = "Game/abilities.json";
  return files.exists(described) ? described : shipped;
}

}  // namespace quota
