/*
 * Scans a game's map, turn order and player records and turns broken rules into lines of text,
 * changing nothing in the game. round_faults runs its four checks in a fixed order over one shared
 * list to which they only append, so a fault found early does not hide a later one. The purge
 * check spans a step of the game: dead_off_map collects ids before it, and purge_faults looks up
 * the same ids after it.
 */
#include "invariants.hpp"

#include <map>
#include <set>

#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"

namespace soak {

namespace {

using quota::actor;
using quota::game;
using tessel::map_pos;
using tessel::position;

std::string actor_name(const actor& a) { return a.mBase.name + " #" + std::to_string(a.mId); }

// Turns the container inside out in one pass, from cell to actor into actor to set of cell
// indices, then compares both ways. An actor held by two cells ends up with a set of two, which a
// lookup at its own position alone would miss.
void check_actor_places(const game& g, std::vector<std::string>& faults) {
  const quota::game_map& map = g.mMap;
  std::map<const actor*, std::set<int>> cells_of;
  for (const map_pos& p : *map.mRange) {
    const std::shared_ptr<actor> occupant = map.mActors->at(p);
    if (occupant) cells_of[occupant.get()].insert(map.mChart->index(p));
  }
  for (const auto& [a, cells] : cells_of) {
    const auto entry = g.mTurnOrder.find(a->mId);
    // Compares the object as well as the id: a different actor entered under the same id counts as
    // missing.
    if (entry == g.mTurnOrder.end() || entry->second.get() != a)
      faults.push_back(actor_name(*a) + " is in the actor container but not in the turn order");
  }
  for (const auto& [id, a] : g.mTurnOrder) {
    const auto found = cells_of.find(a.get());
    const std::size_t held = found == cells_of.end() ? 0 : found->second.size();
    const bool on_map = !a->mPosition.none && map.mChart->contains(a->mPosition);
    if (!on_map && held != 0)
      faults.push_back(actor_name(*a) + " is off the map but the container holds it");
    // The count comes first because found may be end(): with 0 cells held, the || stops before
    // found is dereferenced. Two cells are a fault even if one is the right one.
    if (on_map && (held != 1 || *found->second.begin() != map.mChart->index(a->mPosition)))
      faults.push_back(actor_name(*a) + " is held in " + std::to_string(held) +
                       " cells, not just where it stands");
  }
}

void check_piles(const game& g, std::vector<std::string>& faults) {
  for (const map_pos& p : *g.mMap.mRange) {
    const std::size_t size = g.mMap.mItems->pile(p).size();
    if (size > quota::game_map::ITEMS_PER_CELL)
      faults.push_back("a pile holds " + std::to_string(size) + " items");
  }
}

void check_health(const game& g, std::vector<std::string>& faults) {
  for (const auto& [id, a] : g.mTurnOrder) {
    // The dead are skipped, so their health may have any value.
    if (!a->mAlive) continue;
    const int maximum = a->mStats.stats.max_health;
    if (a->mHealth < 0 || a->mHealth > maximum)
      faults.push_back(actor_name(*a) + " has health " + std::to_string(a->mHealth) + " of " +
                       std::to_string(maximum));
  }
}

void check_view_records(const game& g, std::vector<std::string>& faults) {
  const tessel::level_pos unlit = quota::game_map::outside().location();
  for (const auto& [record, what] :
       {std::pair{g.mPlayer->mView.get(), "view"}, std::pair{g.mPlayer->mMemory.get(), "memory"}}) {
    for (const tessel::vec& cell : *g.config().mViewCells) {
      const position<map_pos>& seen = (*record)[cell];
      // The order matters: none is ruled out before value() is read, and the unlit position is
      // accepted before the chart is asked.
      if (seen.none || seen.value().location() == unlit || g.mMap.mChart->contains(seen)) continue;
      faults.push_back(std::string("the player's ") + what + " holds a cell off the map at (" +
                       std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")");
      // The first bad cell ends the whole check, so one broken record gives one line instead of
      // one per cell; after a fault in the view, the memory is not looked at in this call.
      return;
    }
  }
}

}  // namespace

std::vector<std::string> round_faults(const game& g) {
  std::vector<std::string> faults;
  check_actor_places(g, faults);
  check_piles(g, faults);
  check_health(g, faults);
  check_view_records(g, faults);
  return faults;
}

// Gives ids, not pointers, so the list stays usable after the step has erased the entries.
std::vector<std::int32_t> dead_off_map(const game& g) {
  std::vector<std::int32_t> ids;
  for (const auto& [id, a] : g.mTurnOrder)
    if (!a->mAlive && a->mPosition.none) ids.push_back(id);
  return ids;
}

std::vector<std::string> purge_faults(const game& g, const std::vector<std::int32_t>& purged) {
  std::vector<std::string> faults;
  for (std::int32_t id : purged) {
    const auto entry = g.mTurnOrder.find(id);
    if (entry != g.mTurnOrder.end())
      faults.push_back(actor_name(*entry->second) + " is dead and off the map, yet not purged");
  }
  return faults;
}

}  // namespace soak
