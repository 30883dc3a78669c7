/*
 * Builds the inventory's positions from a JSON array whose entries hold a name and a size. Each
 * entry becomes a slot_chart numbering its cells from 0 to size - 1, and inventory_chart receives
 * these charts in file order. inventory() reads the file on its first call and shares that one
 * table afterwards.
 */
#include "game/data/inventory.hpp"

namespace quota {

bool slot_chart::for_each(visitor f) const {
  for (int s = 0; s < mSize; ++s)
    if (!f(tessel::position<slot_t>(slot_t(s)))) return false;
  return true;
}

bool slot_chart::contains(tessel::position<slot_t> p) const {
  return 0 <= p.number && p.number < mSize;
}

inventory_table::inventory_table(const std::string& file) {
  with_file_context(file, [&] {
    json_document document(file);
    json_node root = document.root();
    std::vector<int> sizes;
    std::map<std::string, int> slots;
    const std::size_t count = root.array().size();
    for (std::size_t j = 0; j < count; ++j) {
      json_node entry = root[j];
      int size = entry[1].integer();
      if (size < 0)
        throw std::runtime_error("key \"" + entry[1].path() + "\": negative slot size " +
                                 std::to_string(size));
      sizes.push_back(size);
      // A repeated name keeps its last index, though both entries still get a chart.
      slots[entry[0].string()] = static_cast<int>(j);
    }
    std::vector<const tessel::chart<slot_t>*> parts;
    for (int size : sizes) {
      // The plain pointers in parts stay valid as mComponents grows, because each chart is its own
      // allocation.
      mComponents.push_back(std::make_unique<slot_chart>(size));
      parts.push_back(mComponents.back().get());
    }
    mInventoryChart = std::make_shared<inventory_chart>(parts);
    mPositions = std::make_unique<const tessel::range<inventory_pos>>(mInventoryChart.get());
    mSlots = std::move(slots);
  });
}

const inventory_table& inventory() {
  static const inventory_table table("Game/inventory.json");
  return table;
}

}  // namespace quota
