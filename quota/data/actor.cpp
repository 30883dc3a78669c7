#include "quota/data/actor.hpp"

#include <cmath>
#include <cstddef>

namespace quota {

namespace {

// Hands a new inventory item of the named template to the inventory at (slot, 0).
void give_start_item(const content& data, inventory_container& inventory,
                     tessel::id_source<inventory_pos>& ids, const std::string& item_name,
                     const std::string& slot_name) {
  auto thing = std::make_shared<inventory_item>(ids, data.mItemTemplates.at(item_name));
  inventory.acquire(thing);
  inventory.place(thing, inventory_pos(data.mInventory.slot(slot_name), 0));
}

// Builds an effective record in place, part by part. A recompute mostly finds the very specials
// it found last time: a slot that already holds the right one is left alone, so that no
// reference count (each in its own block of memory) is touched for it.
class record_builder {
 public:
  // The record becomes `base`, ...
  record_builder(temp& total, const temp& base) : mTotal(total) {
    add_specials(base);
    mTotal.stats = base.stats;
    mTotal.value = base.value;
    if (mTotal.name != base.name) mTotal.name = base.name;
  }

  // ... plus each part added, ...
  void add(const temp& part) {
    mTotal.stats += part.stats;
    add_specials(part);
    mTotal.value += part.value;
  }

  // ... and without any specials left over from before.
  void finish() {
    mTotal.specials.erase(mTotal.specials.begin() + static_cast<std::ptrdiff_t>(mCount),
                          mTotal.specials.end());
  }

 private:
  void add_specials(const temp& part) {
    std::vector<std::shared_ptr<special>>& list = mTotal.specials;
    for (const std::shared_ptr<special>& s : part.specials) {
      if (mCount == list.size())
        list.push_back(s);
      else if (list[mCount] != s)
        list[mCount] = s;
      ++mCount;
    }
  }

  temp& mTotal;
  std::size_t mCount = 0;  // specials placed so far; the rest of the list goes at the end
};

}  // namespace

actor::actor(const content& data, object_ids& ids, bool with_view, const std::string& name)
    : tessel::locateable<map_pos, actor>(ids.mMapObjects), mContent(data),
      mOffsetX(data.mConfig.HALF_LIFE), mOffsetY(data.mConfig.HALF_LIFE),
      mInventory(data.mInventory.mInventoryChart.get()) {
  mBase = data.mActorTemplates.at(name);
  if (name == template_names::WIZARD) {
    give_start_item(data, mInventory, ids.mSlotItems, template_names::ROAST_CHICKEN, "Head");
    give_start_item(data, mInventory, ids.mSlotItems, template_names::MAGIC_WAND, "Hand");
  }
  recompute();
  mHealth = mStats.stats.max_health;
  mMana = mStats.stats.max_mana;
  mAllegiance = allegiance::WILDLIFE;
  mCP = 30;
  if (with_view) {
    mView = std::make_shared<view_record>(data.mConfig.mViewGrid.get());
    mMemory = std::make_shared<view_record>(data.mConfig.mViewGrid.get());
  }
}

void actor::recompute() {
  record_builder total(mStats, mBase);
  int spent = 0;
  for (const temp& levelup : mLevelups) {
    if (mCP >= levelup.value + spent) {
      total.add(levelup);
      spent += levelup.value;
    }
  }
  int index = 0;
  for (const inventory_pos& place : *mContent.mInventory.mPositions) {
    const std::shared_ptr<inventory_item>& thing = mInventory.at_index(index++);
    if (thing && thing->mTemplate->slot == place.first) total.add(*thing->mTemplate);
  }
  total.finish();
}

int actor::health_bar_tile() const {
  const configuration& settings = mContent.mConfig;
  return settings.FIRST_HEALTHBAR +
         health_bar_choice(mHealth, mStats.stats.max_health, settings.mHealthLevels);
}

bool hostile(allegiance a, allegiance b) {
  switch (a) {
    case allegiance::POACHER: return b != allegiance::POACHER;
    case allegiance::RANGER: return b == allegiance::POACHER;
    case allegiance::WILDLIFE: return b != allegiance::RANGER && b != allegiance::WILDLIFE;
    case allegiance::LICENSED_WIZARD: return b == allegiance::POACHER || b == allegiance::WILDLIFE;
    default: return true;
  }
}

int health_bar_choice(int health, int max_health, const std::vector<int>& levels) {
  QUOTA_CHECK(!levels.empty());
  const float ratio = static_cast<float>(health) / static_cast<float>(max_health);
  const float last = static_cast<float>(levels.back());
  float best = 1.0f;
  int choice = static_cast<int>(levels.size()) - 1;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const float distance = std::fabs(ratio - static_cast<float>(levels[i]) / last);
    if (best > distance) {
      best = distance;
      choice = static_cast<int>(i);
    }
  }
  return choice;
}

}  // namespace quota
