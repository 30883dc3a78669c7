/*
 * Turns a JSON list of slot entries into charts of inventory positions. Entry j plays two parts:
 * its name becomes slot number j, and its size says how many slots, counted from 0, have place j.
 * Sizes are checked while reading, and the members are filled only after the whole list has
 * passed.
 */
#include "quota/data/inventory.hpp"

namespace quota {

namespace {

// Every actor holds one container over all positions, so their number is what memory pays for.
constexpr std::size_t MAX_SLOT_ENTRIES = 64;
constexpr int MAX_SLOT_SIZE = 64;
// Tighter than the two limits above together: four entries of size 64 reach 256, and any further
// entry must have size 0.
constexpr long long MAX_INVENTORY_POSITIONS = 256;

}  // namespace

// A pick-up puts the item at place 0 of its slot, which only the first component can give: its
// size must exceed every slot number.
void require_first_places(const inventory_table& table) {
  // With three entries and a first size of 2, slots 0 and 1 pass and slot 2 is reported. An empty
  // table passes, having no slot to test.
  const int first = table.mComponents.empty() ? 0 : table.mComponents.front()->mSize;
  for (const auto& [name, number] : table.mSlots)
    if (number >= first)
      throw std::runtime_error("key \"0.1\": the first entry's size " + std::to_string(first) +
                               " leaves slot \"" + name + "\" without place 0; it must be at " +
                               "least the number of entries, " +
                               std::to_string(table.mComponents.size()));
}

// Visits slots in ascending order, matching index(), and hands a visitor's early stop on to the
// caller as false.
bool slot_chart::for_each(visitor f) const {
  for (int s = 0; s < mSize; ++s)
    if (!f(tessel::position<slot_t>(slot_t(s)))) return false;
  return true;
}

bool slot_chart::contains(tessel::position<slot_t> p) const {
  return 0 <= p.number && p.number < mSize;
}

inventory_table::inventory_table(const std::string& file, const content_files& files) {
  with_file_context(file, [&] {
    json_document document = files.read(file);
    json_node root = document.root();
    std::vector<int> sizes;
    std::map<std::string, int> slots;
    const std::size_t count = root.array().size();
    if (count > MAX_SLOT_ENTRIES)
      throw std::runtime_error("the top level: " + std::to_string(count) +
                               " slot entries, more than " + std::to_string(MAX_SLOT_ENTRIES));
    long long positions = 0;
    for (std::size_t j = 0; j < count; ++j) {
      json_node entry = root[j];
      int size = entry[1].integer();
      if (size < 0)
        throw std::runtime_error("key \"" + entry[1].path() + "\": negative slot size " +
                                 std::to_string(size));
      size = entry[1].integer_in(0, MAX_SLOT_SIZE);
      positions += size;
      if (positions > MAX_INVENTORY_POSITIONS)
        throw std::runtime_error("key \"" + entry[1].path() + "\": the slot sizes add up to " +
                                 std::to_string(positions) + ", more than " +
                                 std::to_string(MAX_INVENTORY_POSITIONS) + " positions");
      sizes.push_back(size);
      // A repeated name keeps the later entry's number, while both entries still add a component.
      slots[entry[0].string()] = static_cast<int>(j);
    }
    std::vector<const tessel::chart<slot_t>*> parts;
    for (int size : sizes) {
      // Growing mComponents moves the unique_ptrs but not the charts they own, so the raw pointers
      // in parts stay valid.
      mComponents.push_back(std::make_unique<slot_chart>(size));
      parts.push_back(mComponents.back().get());
    }
    mInventoryChart = std::make_shared<inventory_chart>(parts);
    // The range is built on the chart's raw pointer, so the chart must exist first and stay alive
    // as long.
    mPositions = std::make_unique<const tessel::range<inventory_pos>>(mInventoryChart.get());
    mSlots = std::move(slots);
  });
}

}  // namespace quota
