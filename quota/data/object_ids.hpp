// quota/data/object_ids.hpp — where one game's actors and items get their ids.
//
// Actors and map items share one sequence, so that ids follow the order in which they were made
// (the turn order follows the actors' ids); items made for an inventory have their own. A game
// owns one, and each game counts from 0.
#pragma once

#include "quota/data/inventory.hpp"
#include "tessel/directions.hpp"
#include "tessel/objects.hpp"

namespace quota {

struct object_ids {
  tessel::id_source<tessel::map_pos> mMapObjects;
  tessel::id_source<inventory_pos> mSlotItems;
};

}  // namespace quota
