// The inventory page: every place of every slot, and what the item there gives its bearer.
#include <map>
#include <memory>

#include "quota/data/actor.hpp"
#include "quota/data/inventory.hpp"
#include "quota/view/pages.hpp"

namespace quota {

namespace {

// A slot's name in the inventory file; a number that no name gives is shown as a number.
std::string slot_name(const inventory_table& slots, slot_t slot) {
  for (const auto& [name, number] : slots.mSlots) {
    if (number == slot.number) return name;
  }
  return "slot " + std::to_string(slot.number);
}

void add_bonus(std::string& gives, const char* stat, int bonus) {
  if (bonus == 0) return;
  if (!gives.empty()) gives += ", ";
  gives += stat + std::string(bonus > 0 ? " +" : " ") + std::to_string(bonus);
}

// The stat bonuses and the specials of an item, as they count in its own slot.
std::string what_it_gives(const item_template& thing) {
  std::string gives;
  add_bonus(gives, "ATT", thing.stats.attack);
  add_bonus(gives, "DEF", thing.stats.defence);
  add_bonus(gives, "DAM", thing.stats.damage);
  add_bonus(gives, "RES", thing.stats.resistance);
  add_bonus(gives, "HP", thing.stats.max_health);
  add_bonus(gives, "MP", thing.stats.max_mana);
  for (const std::shared_ptr<special>& s : thing.specials) {
    if (!gives.empty()) gives += ", ";
    gives += s->label();
  }
  return gives.empty() ? "nothing" : gives;
}

// "Head slot 1 of 5: ...": a bare "Head 1" left the player guessing what the word and the
// number stand for.
std::string place_line(const inventory_table& slots, slot_t slot, unsigned place, int places,
                       const inventory_item* thing) {
  std::string line = slot_name(slots, slot) + " slot " + std::to_string(place + 1) + " of " +
                     std::to_string(places) + ": ";
  if (thing == nullptr) return line + "-";
  const item_template& record = *thing->mTemplate;
  line += record.name + " - ";
  // An item counts only in its own slot, as the bearer's record is built.
  if (record.slot == slot) return line + what_it_gives(record);
  return line + "gives nothing here (it belongs in the " + slot_name(slots, record.slot) + " slot)";
}

}  // namespace

page_text inventory_page(const actor& player, const key_map& keys, int width) {
  // Grouped by slot: the inventory's order runs through the places first.
  std::map<int, std::vector<std::string>> by_slot;
  const inventory_table& slots = player.mContent.mInventory;
  std::map<int, int> places;
  for (const inventory_pos& place : *slots.mPositions) ++places[place.first.number];
  int index = 0;
  for (const inventory_pos& place : *slots.mPositions) {
    const std::shared_ptr<inventory_item>& thing = player.mInventory.at_index(index++);
    by_slot[place.first.number].push_back(
        place_line(slots, place.first, place.second, places[place.first.number], thing.get()));
  }
  page_text page;
  page.title = "Inventory: what you carry, by slot";
  for (const auto& [slot, places] : by_slot) {
    const std::vector<std::string> lines = wrapped(places, width);
    page.lines.insert(page.lines.end(), lines.begin(), lines.end());
  }
  page.footer = scrolling_footer(keys, CMD_INVENTORY);
  return page;
}

}  // namespace quota
