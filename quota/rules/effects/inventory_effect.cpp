// The "Inventory" kind: picking up the first item of the user's cell into its slot.
#include <memory>

#include "quota/data/actor.hpp"
#include "quota/data/item.hpp"
#include "quota/rules/effects/effect_handlers.hpp"
#include "quota/rules/effects/effect_support.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"
#include "quota/rules/message_log.hpp"

namespace quota {

namespace {

// The places after the first to which a displaced item may move.
constexpr unsigned FIRST_SPARE_PLACE = 1;
constexpr unsigned LAST_SPARE_PLACE = 7;

// Moves the item at place 0 of the slot to the first free spare place; without one it is lost,
// and returned so that the player can be told.
std::shared_ptr<inventory_item> make_room(inventory_container& inventory, slot_t slot) {
  const std::shared_ptr<inventory_item> old = inventory.at(inventory_pos(slot, 0));
  if (!old) return nullptr;
  for (unsigned place = FIRST_SPARE_PLACE; place <= LAST_SPARE_PLACE; ++place) {
    if (inventory.can_move(old, inventory_pos(slot, place))) {
      inventory.move(old, inventory_pos(slot, place));
      return nullptr;
    }
  }
  inventory.remove(old);
  inventory.release(old);
  return old;
}

}  // namespace

void pickup_check(event_activate& use, game& world) {
  const game_map& map = world.mMap;
  const auto& where = use.user->mPosition;
  if (map.contains(where) && !map.mItems->pile(where).empty()) use.performed = true;
}

void pickup(event_activate& use, game& world) {
  const std::shared_ptr<actor>& user_pointer = use.user;
  actor& user = *user_pointer;
  game_map& map = world.mMap;
  if (!map.contains(user.mPosition)) return;
  const auto& pile = map.mItems->pile(user.mPosition);
  if (pile.empty()) return;

  // A copy of the pointer: removing the item changes the pile it came from.
  const std::shared_ptr<map_item> found = *pile.begin();
  map.mItems->remove(found);
  map.mItems->release(found);

  auto carried = std::make_shared<inventory_item>(world.mIds.mSlotItems, *found->mTemplate);
  const slot_t slot = carried->mTemplate->slot;
  const std::shared_ptr<inventory_item> lost = make_room(user.mInventory, slot);
  user.mInventory.acquire(carried);
  user.mInventory.place(carried, inventory_pos(slot, 0));
  user.recompute();
  if (user_pointer != world.mPlayer || !world.config().mPresentation.tells_progress) return;
  add_message(world.mMessages, world.config(), "You pick up the %s.",
              carried->mTemplate->name.c_str());
  if (lost)
    add_message(world.mMessages, world.config(), "It replaces the %s.",
                lost->mTemplate->name.c_str());
}

}  // namespace quota
