// quota/data/ability.hpp — the special record (an ability or property bound to an effect kind)
// and the specials table read from "Game/abilities.json" (or "Game/specials.json").
//
// A special's kind points into the effect-kind registry that the loader is given, which must
// outlive every special; a copy shares the kind. Loading fails with a report that names the
// file (missing file, bad JSON, missing "effect", mistyped key, unknown effect name, a number
// out of its range: ±1,000,000, "repeat" 0 to 10). Nothing of a bad file is published.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "quota/common/json.hpp"
#include "quota/data/content_files.hpp"

namespace quota {

class effect_kind;

// A special's identity within its bearer: (source, index).
using special_identity = std::pair<int, int>;

// The effect kind of an exact name; an unknown name fails with unknown effect kind "NAME"
// (invalid map<K, T> key).
using effect_kind_lookup = std::function<const effect_kind*(const std::string& name)>;

class special {
 public:
  // Reads the keys "effect", "name", "use_cost", "max_charge", "current_charge", "upkeep",
  // "duration", "recharge_rate", "attack", "damage", "repeat", "use_resistance", "active",
  // "channellable", "stacks" in that order; every key but "effect" is optional. The kind is the
  // one `kinds` gives for "effect", and names the special when "name" is absent.
  special(const json_node& value, const effect_kind_lookup& kinds);

  // "name", then ": charge / max (cost)" while the special has a maximum charge.
  std::string label() const;

  special_identity identity() const { return {source, index}; }

  std::string name;
  const effect_kind* kind = nullptr;
  int use_cost = 0;
  int max_charge = 0;
  int upkeep = 0;
  int duration = -1;
  int recharge_rate = 0;
  int current_charge = 0;
  int attack = 0;
  int damage = 0;
  int repeat = 1;
  bool use_resistance = false;
  bool active = false;
  bool channellable = false;
  bool stacks = false;
  int source = 0;  // with `index`, the special's identity within its bearer
  int index = 0;
};

using special_table = std::map<std::string, std::shared_ptr<special>>;

// Reads a specials file: member name → special, in member-name order.
special_table load_specials(const std::string& file, const effect_kind_lookup& kinds,
                            const content_files& files = content_files());

// The file the specials table is read from: "Game/specials.json" where a data folder has one
// (the table's name in the rules), else the shipped "Game/abilities.json".
std::string specials_file(const content_files& files);

}  // namespace quota
