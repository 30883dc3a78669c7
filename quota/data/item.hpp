// quota/data/item.hpp — an item: a map item (positions map_pos) or an inventory item
// (positions (slot, place)), each owning a private copy of its template.
//
// The locateable head comes from tessel: the id is taken from the source given, the game's
// map-object ids for a map item and its slot-item ids for an inventory item (object_ids.hpp).
#pragma once

#include <memory>
#include <string>

#include "quota/data/inventory.hpp"
#include "quota/data/templates.hpp"
#include "tessel/directions.hpp"
#include "tessel/objects.hpp"

namespace quota {

template <class P>
class item : public tessel::locateable<P, item<P>> {
 public:
  // From a template record; the copy clones its specials with the slot as source.
  explicit item(tessel::id_source<P>& ids, const item_template& record)
      : tessel::locateable<P, item<P>>(ids), mTemplate(std::make_shared<item_template>(record)) {}

  std::shared_ptr<item_template> mTemplate;
};

using map_item = item<tessel::map_pos>;
using inventory_item = item<inventory_pos>;

}  // namespace quota
