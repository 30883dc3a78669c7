#include "quota/rules/exploring.hpp"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "quota/data/actor.hpp"
#include "quota/data/key_words.hpp"
#include "quota/rules/game.hpp"
#include "quota/rules/message_log.hpp"

namespace quota {

namespace {

using tessel::map_pos;
using tessel::position;

// ": press K to WHAT" with the key the configuration gives the command; "" when none does.
std::string press(const game& g, int command, const char* what) {
  const std::string key = first_readable_key(g.config().mKeys, command);
  return key.empty() ? "" : ": press " + key + " to " + what;
}

// Whether the doorway has a side on the level.
bool touches(const game_map::doorway& d, unsigned level) {
  return d.west_level == level || d.east_level == level;
}

// The cells of the player's level that he can walk to, nearest first (breadth first over the
// glued topology): floor cells of the level, and the doorways that touch it, which end a way.
std::vector<position<map_pos>> reachable_on_level(const game& g) {
  const game_map& map = g.mMap;
  const position<map_pos> start = g.mPlayer->mPosition;
  std::vector<position<map_pos>> order;
  if (!map.contains(start)) return order;
  const unsigned level = start.level();
  std::vector<bool> reached(static_cast<std::size_t>(map.mChart->size()), false);
  reached[static_cast<std::size_t>(map.cell_index(start))] = true;
  order.push_back(start);
  for (std::size_t next = 0; next < order.size(); ++next) {
    const position<map_pos> from = order[next];
    if (next > 0 && map.doorway_at(from)) continue;
    for (int d = 0; d < 8; ++d) {
      const position<map_pos> to = map.mTopology->neighbour(from, tessel::dirN<8>(d));
      const int i = map.cell_index(to);
      if (i < 0 || reached[static_cast<std::size_t>(i)] || map.is_blocked(to)) continue;
      const game_map::doorway* door = map.doorway_at(to);
      if (door ? !touches(*door, level) : to.level() != level) continue;
      reached[static_cast<std::size_t>(i)] = true;
      order.push_back(to);
    }
  }
  return order;
}

// The player walks to `goal` as travel does, along a flood that reaches the whole dungeon.
void walk_to(game& g, const position<map_pos>& goal) {
  actor& player = *g.mPlayer;
  player.mDestination = goal;
  player.mTravelField->reset();
  player.mTravelField->add_source(goal);
  player.mTravelField->propagate(static_cast<unsigned>(g.mMap.mChart->size()), *g.mMap.mWalkable);
  player.mTravelling = true;
}

// Where a walk through the doorway onto `level` ends: the doorway itself when it is a cell of
// that level, else its first floor neighbour there (none if it has none).
position<map_pos> beyond(const game_map& map, const game_map::doorway& d, unsigned level) {
  const position<map_pos> cell(d.cell);
  if (cell.level() == level) return cell;
  for (int direction : {6, 2, 7, 5, 1, 3, 0, 4}) {
    const position<map_pos> n = map.mTopology->neighbour(cell, tessel::dirN<8>(direction));
    if (map.contains(n) && !map.is_blocked(n) && n.level() == level) return n;
  }
  return {};
}

}  // namespace

bool explore(game& g) {
  const game_map& map = g.mMap;
  const std::vector<position<map_pos>> reachable = reachable_on_level(g);
  // The first is where the player stands.
  for (std::size_t i = 1; i < reachable.size(); ++i) {
    const position<map_pos>& cell = reachable[i];
    if (g.mSeen[static_cast<std::size_t>(map.cell_index(cell))] || map.doorway_at(cell)) continue;
    g.mWalk = game::walk_kind::exploring;
    walk_to(g, cell);
    return true;
  }
  const bool deepest = g.mPlayer->mPosition.level() + 1 >= map.mGrids.size();
  const std::string said = "Nothing is left unseen on this level" +
                           (deepest ? std::string() : press(g, CMD_DESCEND, "go down")) + ".";
  g.stop_travel(said.c_str());
  return false;
}

void start_doorway_walk(game& g, int step) {
  const game_map& map = g.mMap;
  const position<map_pos> here = g.mPlayer->mPosition;
  if (!map.contains(here)) return;
  const long wanted = static_cast<long>(here.level()) + step;
  for (const position<map_pos>& cell : reachable_on_level(g)) {
    const game_map::doorway* door = map.doorway_at(cell);
    if (!door || !g.mSeen[static_cast<std::size_t>(map.cell_index(cell))]) continue;
    const unsigned other = door->west_level == here.level() ? door->east_level : door->west_level;
    if (static_cast<long>(other) != wanted) continue;
    const position<map_pos> goal = beyond(map, *door, other);
    if (goal.none) continue;
    g.mWalk = game::walk_kind::through_doorway;
    walk_to(g, goal);
    return;
  }
  add_message(g.mMessages, g.config(), "No way %s seen yet%s.", step > 0 ? "down" : "up",
              press(g, CMD_EXPLORE, "explore").c_str());
}

}  // namespace quota
