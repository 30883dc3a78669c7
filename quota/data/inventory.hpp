// quota/data/inventory.hpp — inventory slots: the slot identifier, the charts of inventory
// positions and the inventory table read from "Game/inventory.json".
//
// An inventory position is (slot s, place i): slot s of component i. Component i holds place i
// of the slots 0 .. size_i - 1, so a slot has place i only when component i is large enough.
// Loading fails with a report naming the file (bad JSON, a mistyped element, a size outside 0 to
// 64, more than 64 entries or 256 positions). The game's own table must also give every slot
// place 0, where a pick-up puts the item: the first entry's size is at least the entry count
// (require_first_places).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quota/common/failure.hpp"
#include "quota/data/content_files.hpp"
#include "tessel/chart.hpp"

namespace quota {

// A slot number, wrapped so that it can be the value of a tessel position.
struct slot_t {
  int number = 0;

  constexpr slot_t() = default;
  constexpr slot_t(int n) : number(n) {}  // NOLINT: slots are numbered

  friend constexpr bool operator==(slot_t a, slot_t b) { return a.number == b.number; }
  friend constexpr bool operator!=(slot_t a, slot_t b) { return a.number != b.number; }
  friend constexpr bool operator<(slot_t a, slot_t b) { return a.number < b.number; }
};

using inventory_pos = std::pair<slot_t, unsigned>;

// One component of an inventory: the slots 0 .. mSize - 1.
class slot_chart : public tessel::chart<slot_t> {
 public:
  explicit slot_chart(int size) : mSize(size) {}

  int size() const override { return mSize; }
  bool for_each(visitor f) const override;
  bool contains(tessel::position<slot_t> p) const override;
  int index(tessel::position<slot_t> p) const override { return p.number; }

  int mSize;
};

using inventory_chart = tessel::union_chart<slot_t>;

class inventory_table {
 public:
  // Reads an inventory file: a JSON array of [name, size] entries.
  explicit inventory_table(const std::string& file, const content_files& files = content_files());
  inventory_table(const inventory_table&) = delete;
  inventory_table& operator=(const inventory_table&) = delete;

  // The slot of a name; an unknown name fails with unknown slot "NAME" (invalid map<K, T> key),
  // after the key `path` that gave it when there is one.
  slot_t slot(const std::string& name, const std::string& path = "") const {
    return lookup(mSlots, name, "slot", path);
  }

  std::vector<std::unique_ptr<slot_chart>> mComponents;  // owned parts of the chart
  std::shared_ptr<inventory_chart> mInventoryChart;
  std::map<std::string, int> mSlots;
  // Every inventory position in chart index order: the i-th one owns slot i of a container.
  std::unique_ptr<const tessel::range<inventory_pos>> mPositions;
};

// Fails, naming the first entry's size, unless every slot of the table has place 0.
void require_first_places(const inventory_table& table);

}  // namespace quota
