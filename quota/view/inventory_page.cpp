// The inventory page: for every slot, how many of its places are used, and what the item in each
// used place gives its bearer.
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

// "Roast Chicken - HP +2, Snack: ..." for an item in a place of `slot`.
std::string item_line(const inventory_table& slots, slot_t slot, const inventory_item& thing) {
  const item_template& record = *thing.mTemplate;
  const std::string line = "  " + record.name + " - ";
  // An item counts only in its own slot, as the bearer's record is built.
  if (record.slot == slot) return line + what_it_gives(record);
  return line + "gives nothing here (it belongs in the " + slot_name(slots, record.slot) + " slot)";
}

// One slot's places.
struct slot_places {
  slot_t slot;
  int places = 0;
  std::vector<std::string> items;
};

}  // namespace

page_text inventory_page(const actor& player, const key_map& keys, int width) {
  // Grouped by slot: the inventory's order runs through the places first. Each slot says how
  // many of its places hold something and lists only those, so that empty places take no row.
  std::map<int, slot_places> by_slot;
  const inventory_table& slots = player.mContent.mInventory;
  int index = 0;
  for (const inventory_pos& place : *slots.mPositions) {
    slot_places& shown = by_slot[place.first.number];
    shown.slot = place.first;
    ++shown.places;
    if (const std::shared_ptr<inventory_item>& thing = player.mInventory.at_index(index++))
      shown.items.push_back(item_line(slots, place.first, *thing));
  }
  page_text page;
  page.title = "Inventory: what you carry, by slot";
  for (const auto& [number, shown] : by_slot) {
    std::vector<std::string> paragraphs = {slot_name(slots, shown.slot) + ": " +
                                           std::to_string(shown.items.size()) + " of " +
                                           std::to_string(shown.places) + " used"};
    paragraphs.insert(paragraphs.end(), shown.items.begin(), shown.items.end());
    const std::vector<std::string> lines = wrapped(paragraphs, width);
    page.lines.insert(page.lines.end(), lines.begin(), lines.end());
  }
  page.footer = scrolling_footer(keys, CMD_INVENTORY);
  return page;
}

}  // namespace quota
