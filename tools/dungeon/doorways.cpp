/*
 * Digs one dead-end corridor per marker into a level that already has floor. A placement tries
 * interior cells in random order; each try checks the spot, reserves the 3×3 block around it and
 * searches for the cheapest route from the block's open side to existing floor. Floor and marker
 * are written only once a route is known, and a failed try puts the reservations back.
 * Reservations of successful tries last as long as the digger, so markers of one level must go
 * through the same digger to respect each other.
 */
#include "tools/dungeon/doorways.hpp"

#include <array>
#include <climits>
#include <functional>
#include <queue>
#include <tuple>
#include <utility>

namespace quota::dungeon_tool {
namespace {

// East, south, west, north: turning means a change of index.
constexpr std::array<cell, 4> steps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
// Indices into steps, so they must follow any reordering of that table.
constexpr int west_step = 2;
constexpr int east_step = 0;
// A turn costs as much as a few straight steps, so corridors run straight and bend rarely.
constexpr int turn_cost = 4;

cell offset(cell c, cell d) { return {c.x + d.x, c.y + d.y}; }

}  // namespace

doorway_digger::doorway_digger(level& map)
    : mMap(map), mProtected(static_cast<std::size_t>(map.width()) * map.height(), false) {}

// The index is not range-checked, so c must lie inside the level; callers test interior first or
// stay within one cell of an interior cell.
bool doorway_digger::is_protected(cell c) const {
  return mProtected[static_cast<std::size_t>(c.y) * mMap.width() + c.x];
}

void doorway_digger::set_protected(cell c, bool value) {
  mProtected[static_cast<std::size_t>(c.y) * mMap.width() + c.x] = value;
}

bool doorway_digger::place(char marker, opening side, random_source& random) {
  // Every cell is a candidate, in random order, so a free spot is found whenever one exists.
  std::vector<cell> candidates;
  for (int y = 1; y < mMap.height() - 1; ++y) {
    for (int x = 1; x < mMap.width() - 1; ++x) {
      candidates.push_back({x, y});
    }
  }
  // Both bounds of between are inclusive, so an element may be swapped with itself, which an
  // unbiased shuffle needs.
  for (std::size_t i = candidates.size(); i > 1; --i) {
    std::swap(candidates[i - 1],
              candidates[static_cast<std::size_t>(random.between(0, static_cast<int>(i) - 1))]);
  }
  for (cell c : candidates) {
    if (try_at(c, marker, side)) {
      return true;
    }
  }
  return false;
}

bool doorway_digger::fits(cell marker_cell, cell open_cell) const {
  // An interior marker cell also keeps its whole 3×3 block inside the level, as the unchecked
  // indexing of mProtected requires.
  if (!mMap.interior(marker_cell) || !mMap.interior(open_cell)) {
    return false;
  }
  for (cell c : {marker_cell, open_cell}) {
    if (!mMap.is_wall(c) || is_protected(c)) {
      return false;
    }
  }
  // The walls around the marker may be shared with an earlier marker's walls.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (!mMap.is_wall({marker_cell.x + dx, marker_cell.y + dy})) {
        return false;
      }
    }
  }
  return true;
}

bool doorway_digger::try_at(cell marker_cell, char marker, opening side) {
  const int outward = side == opening::west ? west_step : east_step;
  const cell open_cell = offset(marker_cell, steps[outward]);
  if (!fits(marker_cell, open_cell)) {
    return false;
  }
  // The block may overlap one reserved for an earlier marker, so a failed try must restore the old
  // flags; clearing all nine would expose that marker's walls.
  std::array<bool, 9> was_protected{};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const cell c{marker_cell.x + dx, marker_cell.y + dy};
      was_protected[static_cast<std::size_t>((dy + 1) * 3 + dx + 1)] = is_protected(c);
      set_protected(c, true);
    }
  }
  // The block is reserved before digging so that the route cannot cut through the marker's own
  // walls; its only way out of open_cell is straight outward.
  if (dig_to_floor(open_cell, outward)) {
    mMap.set(marker_cell, marker);
    return true;
  }
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      set_protected({marker_cell.x + dx, marker_cell.y + dy},
                    was_protected[static_cast<std::size_t>((dy + 1) * 3 + dx + 1)]);
    }
  }
  return false;
}

// The cheapest 4-neighbour path from `start` to unprotected floor, counting turns, through
// interior cells that no marker protects; it is dug only when it exists.
bool doorway_digger::dig_to_floor(cell start, int first_direction) {
  const int width = mMap.width();
  // A state is a cell plus the direction of arrival, since the cost of the next step depends on
  // both. With width 20, cell (3, 2) and direction 1 give (2 * 20 + 3) * 4 + 1 = 173; dividing by
  // 4 and then by 20 recovers them.
  const auto state_of = [&](cell c, int direction) {
    return (static_cast<std::size_t>(c.y) * width + c.x) * steps.size() +
           static_cast<std::size_t>(direction);
  };
  const std::size_t state_count = static_cast<std::size_t>(width) * mMap.height() * steps.size();
  std::vector<int> cost(state_count, INT_MAX);
  // state_count is one past the last state and means "no predecessor"; the start keeps it, because
  // no route can beat its cost of 0.
  std::vector<std::size_t> came_from(state_count, state_count);
  using entry = std::tuple<int, std::size_t>;
  std::priority_queue<entry, std::vector<entry>, std::greater<entry>> frontier;
  cost[state_of(start, first_direction)] = 0;
  frontier.push({0, state_of(start, first_direction)});
  while (!frontier.empty()) {
    const auto [state_cost, state] = frontier.top();
    frontier.pop();
    // A state is queued again whenever a cheaper route to it turns up, and this drops the outdated
    // entries.
    if (state_cost > cost[state]) {
      continue;
    }
    const std::size_t cell_index = state / steps.size();
    const cell here{static_cast<int>(cell_index % width), static_cast<int>(cell_index / width)};
    if (mMap.at(here) == floor_cell && !is_protected(here)) {
      for (std::size_t s = state; s != state_count; s = came_from[s]) {
        const std::size_t index = s / steps.size();
        mMap.set({static_cast<int>(index % width), static_cast<int>(index / width)}, floor_cell);
      }
      return true;
    }
    const int direction = static_cast<int>(state % steps.size());
    for (int next = 0; next < static_cast<int>(steps.size()); ++next) {
      const cell there = offset(here, steps[static_cast<std::size_t>(next)]);
      if (!mMap.interior(there) || is_protected(there)) {
        continue;
      }
      // Going straight on costs 1, a step after a turn 5.
      const int next_cost = state_cost + 1 + (next == direction ? 0 : turn_cost);
      const std::size_t next_state = state_of(there, next);
      if (next_cost < cost[next_state]) {
        cost[next_state] = next_cost;
        came_from[next_state] = state;
        frontier.push({next_cost, next_state});
      }
    }
  }
  return false;
}

}  // namespace quota::dungeon_tool
