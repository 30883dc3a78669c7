#include "tools/dungeon/level_generator.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace quota::dungeon_tool {
namespace {

struct room {
  int left;
  int top;
  int width;
  int height;

  int right() const { return left + width; }
  int bottom() const { return top + height; }
  cell centre() const { return {left + width / 2, top + height / 2}; }
  // Rooms keep two walls between them, so that they read as separate rooms.
  bool crowds(const room& other) const {
    constexpr int gap = 2;
    return left < other.right() + gap && other.left < right() + gap && top < other.bottom() + gap &&
           other.top < bottom() + gap;
  }
};

int distance(cell a, cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

std::vector<room> place_rooms(int width, int height, random_source& random) {
  const int max_room_width = std::max(4, width / 6);
  const int max_room_height = std::max(3, height / 5);
  const int wanted = std::max(2, width * height / 150);
  std::vector<room> rooms;
  for (int attempt = 0; attempt < wanted * 30 && static_cast<int>(rooms.size()) < wanted;
       ++attempt) {
    room candidate{0, 0, random.between(3, max_room_width), random.between(3, max_room_height)};
    candidate.left = random.between(1, width - 1 - candidate.width);
    candidate.top = random.between(1, height - 1 - candidate.height);
    const bool crowded =
        std::any_of(rooms.begin(), rooms.end(), [&](const room& r) { return r.crowds(candidate); });
    if (!crowded) {
      rooms.push_back(candidate);
    }
  }
  return rooms;
}

// Large rooms sometimes get rounded corners or a grid of pillars; neither can split a
// room's floor, since each removed cell touches no other removed cell.
void furnish(level& map, const room& r, random_source& random) {
  for (int y = r.top; y < r.bottom(); ++y) {
    for (int x = r.left; x < r.right(); ++x) {
      map.set({x, y}, floor_cell);
    }
  }
  if (r.width >= 7 && r.height >= 5 && random.chance(1, 3)) {
    for (int y = r.top + 2; y <= r.bottom() - 3; y += 2) {
      for (int x = r.left + 2; x <= r.right() - 3; x += 2) {
        map.set({x, y}, wall_cell);
      }
    }
  } else if (r.width >= 5 && r.height >= 4 && random.chance(1, 3)) {
    for (cell corner : {cell{r.left, r.top}, cell{r.right() - 1, r.top},
                        cell{r.left, r.bottom() - 1}, cell{r.right() - 1, r.bottom() - 1}}) {
      map.set(corner, wall_cell);
    }
  }
}

cell random_cell_of(const room& r, random_source& random) {
  return {random.between(r.left, r.right() - 1), random.between(r.top, r.bottom() - 1)};
}

// An L-shaped corridor from a random cell of `from` to one of `to`; both ends lie inside rooms,
// so the whole bend stays inside too. The far end is drawn first: seeds written before the order
// was fixed here (when it was the compiler's choice) keep their dungeons.
void dig_corridor(level& map, const room& from_room, const room& to_room, random_source& random) {
  const cell to = random_cell_of(to_room, random);
  const cell from = random_cell_of(from_room, random);
  const cell bend = random.chance(1, 2) ? cell{to.x, from.y} : cell{from.x, to.y};
  for (auto [start, end] : {std::pair{from, bend}, std::pair{bend, to}}) {
    const int step_x = (end.x > start.x) - (end.x < start.x);
    const int step_y = (end.y > start.y) - (end.y < start.y);
    for (cell c = start;; c = {c.x + step_x, c.y + step_y}) {
      map.set(c, floor_cell);
      if (c.x == end.x && c.y == end.y) {
        break;
      }
    }
  }
}

// The other rooms among the first `among`, nearest first by the distance of their centres.
std::vector<std::size_t> rooms_by_distance(const std::vector<room>& rooms, std::size_t of,
                                           std::size_t among) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < among; ++i) {
    if (i != of) {
      order.push_back(i);
    }
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return distance(rooms[a].centre(), rooms[of].centre()) <
           distance(rooms[b].centre(), rooms[of].centre());
  });
  return order;
}

}  // namespace

level generate_level(int width, int height, random_source& random) {
  level map(width, height);
  const std::vector<room> rooms = place_rooms(width, height, random);
  for (const room& r : rooms) {
    furnish(map, r, random);
  }
  // Joining every room to its nearest predecessor makes a tree, hence a connected level.
  for (std::size_t i = 1; i < rooms.size(); ++i) {
    const room& target = rooms[rooms_by_distance(rooms, i, i).front()];
    dig_corridor(map, rooms[i], target, random);
  }
  // A few extra corridors to near rooms close loops, so that a level is not all dead ends.
  if (rooms.size() >= 3) {
    const int room_count = static_cast<int>(rooms.size());
    for (int extra = 0; extra < room_count / 4 + 1; ++extra) {
      const auto from = static_cast<std::size_t>(random.between(0, room_count - 1));
      const std::vector<std::size_t> near = rooms_by_distance(rooms, from, rooms.size());
      const int pick = random.between(0, std::min(2, static_cast<int>(near.size()) - 1));
      const room& target = rooms[near[static_cast<std::size_t>(pick)]];
      dig_corridor(map, rooms[from], target, random);
    }
  }
  return map;
}

}  // namespace quota::dungeon_tool
