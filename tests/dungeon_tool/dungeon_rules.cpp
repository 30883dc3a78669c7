/*
 * Checks a dungeon text in stages, each relying on the ones before. The layout comes first,
 * because later stages index rows without checking them; then markers are collected and paired,
 * and a union-find over all cells tests each level on its own. Only a dungeon without faults so
 * far has its doorways joined, to test that the levels hang together and differ from each other.
 * Faults are gathered as readable sentences, and an empty list means that every stage passed.
 */
#include "dungeon_rules.hpp"

#include <algorithm>
#include <map>
#include <numeric>
#include <sstream>
#include <utility>

namespace quota::dungeon_tool_test {
namespace {

struct place {
  int level;
  int x;
  int y;
};

// Gives the rows, stored level after level, coordinates of level, x and y. The rows must already
// have passed layout_faults, since at() checks its coordinates against the shape and not against
// the strings.
class dungeon_text {
 public:
  dungeon_text(std::vector<std::string> rows, dungeon_shape shape)
      : mRows(std::move(rows)), mShape(shape) {}

  // Outside a level is wall, as the game frames every level with walls.
  char at(int level, int x, int y) const {
    if (x < 0 || y < 0 || x >= mShape.width || y >= mShape.height) {
      return '#';
    }
    return mRows[static_cast<std::size_t>(level * mShape.height + y)][static_cast<std::size_t>(x)];
  }
  bool open(int level, int x, int y) const { return at(level, x, y) != '#'; }
  // Numbers the cells in reading order. With levels of 20 by 10, x 3, y 2 on level 1 is (1 * 10 +
  // 2) * 20 + 3 = 243.
  int index(const place& p) const { return (p.level * mShape.height + p.y) * mShape.width + p.x; }

 private:
  std::vector<std::string> mRows;
  dungeon_shape mShape;
};

// Disjoint sets of cell numbers, kept as a forest in which a root is its own parent. Two cells are
// connected exactly when root() gives the same number for both, and a root is only valid until the
// next join.
class union_find {
 public:
  explicit union_find(std::size_t size) : mParent(size) {
    std::iota(mParent.begin(), mParent.end(), std::size_t{0});
  }
  std::size_t root(std::size_t i) {
    while (mParent[i] != i) {
      // Path halving: each visited node is hung on its grandparent, which shortens later searches.
      // A chain 3 -> 2 -> 1 -> 0 searched from 3 becomes 3 -> 1 -> 0, with 2 still under 1.
      i = mParent[i] = mParent[mParent[i]];
    }
    return i;
  }
  void join(std::size_t a, std::size_t b) { mParent[root(a)] = root(b); }

 private:
  std::vector<std::size_t> mParent;
};

std::string where(const place& p) {
  return "level " + std::to_string(p.level) + " (" + std::to_string(p.x) + ", " +
         std::to_string(p.y) + ")";
}

std::vector<std::string> layout_faults(const std::vector<std::string>& rows, dungeon_shape shape) {
  std::vector<std::string> faults;
  if (rows.size() != static_cast<std::size_t>(shape.levels * shape.height)) {
    faults.push_back("expected " + std::to_string(shape.levels * shape.height) + " rows, got " +
                     std::to_string(rows.size()));
    // With a wrong number of rows, no row can be assigned to a level, so the rest is not looked
    // at.
    return faults;
  }
  for (std::size_t r = 0; r < rows.size() && faults.size() < 5; ++r) {
    if (rows[r].size() != static_cast<std::size_t>(shape.width)) {
      faults.push_back("row " + std::to_string(r) + " has " + std::to_string(rows[r].size()) +
                       " characters");
    }
    for (char c : rows[r]) {
      // Bytes beyond ASCII are refused whether char is signed or not: they are either negative or
      // greater than '~'. One bad character per row is enough, hence the break.
      if (c <= ' ' || c > '~') {
        faults.push_back("row " + std::to_string(r) + " holds character code " +
                         std::to_string(static_cast<int>(c)));
        break;
      }
    }
  }
  return faults;
}

// open_side is the x step towards the corridor: -1 for the upper end, +1 for the lower. That
// neighbour must be plain floor, so another marker does not count, and the other three straight
// neighbours must be wall. Diagonal neighbours are not examined.
void check_doorway(const dungeon_text& dungeon, char marker, const place& p, int open_side,
                   std::vector<std::string>& faults) {
  const bool corridor = dungeon.at(p.level, p.x + open_side, p.y) == '.';
  const bool walled = dungeon.at(p.level, p.x, p.y - 1) == '#' &&
                      dungeon.at(p.level, p.x, p.y + 1) == '#' &&
                      dungeon.at(p.level, p.x - open_side, p.y) == '#';
  if (!corridor || !walled) {
    faults.push_back(std::string("marker '") + marker + "' at " + where(p) +
                     (open_side < 0 ? " is not a corridor end from the west"
                                    : " does not start a corridor to the east"));
  }
}

}  // namespace

std::vector<std::string> dungeon_faults(const std::string& text, dungeon_shape shape) {
  std::vector<std::string> rows;
  std::istringstream lines(text);
  for (std::string row; std::getline(lines, row);) {
    rows.push_back(row);
  }
  std::vector<std::string> faults = layout_faults(rows, shape);
  if (!faults.empty()) {
    return faults;
  }
  const dungeon_text dungeon(rows, shape);

  std::map<char, std::vector<place>> markers;
  for (int l = 0; l < shape.levels; ++l) {
    for (int y = 0; y < shape.height; ++y) {
      for (int x = 0; x < shape.width; ++x) {
        const char c = dungeon.at(l, x, y);
        if (c != '#' && c != '.') {
          // Cells are scanned level by level, so the first place of a marker is on the upper level
          // whenever its two places are on different levels.
          markers[c].push_back({l, x, y});
        }
      }
    }
  }
  std::vector<int> doorways(static_cast<std::size_t>(shape.levels), 0);
  for (const auto& [marker, places] : markers) {
    // Catches single and triple uses, two ends on one level, and ends more than one level apart.
    // Such a marker is skipped before places[1] is used below and does not count as a doorway.
    if (places.size() != 2 || places[1].level != places[0].level + 1) {
      faults.push_back(std::string("marker '") + marker + "' is not one doorway from " +
                       where(places[0]) + " to the next level");
      continue;
    }
    ++doorways[static_cast<std::size_t>(places[0].level)];
    check_doorway(dungeon, marker, places[0], -1, faults);
    check_doorway(dungeon, marker, places[1], +1, faults);
  }
  // A dungeon of one level has no pairs, so it passes here without doorways.
  for (int l = 0; l + 1 < shape.levels; ++l) {
    const int count = doorways[static_cast<std::size_t>(l)];
    if (count < 2 || count > 4) {
      faults.push_back(std::to_string(count) + " doorways join levels " + std::to_string(l) +
                       " and " + std::to_string(l + 1));
    }
  }

  // Levels on their own (8-neighbour steps), then the whole with every doorway joined.
  const std::size_t cells = static_cast<std::size_t>(shape.levels) * shape.width * shape.height;
  union_find parts(cells);
  for (int l = 0; l < shape.levels; ++l) {
    for (int y = 0; y < shape.height; ++y) {
      for (int x = 0; x < shape.width; ++x) {
        // Four of the eight directions suffice, because each neighbouring pair is met from one of
        // its two cells. Steps over the edge read as wall, so no index is computed for them.
        for (auto [dx, dy] : {std::pair{1, 0}, {1, 1}, {0, 1}, {-1, 1}}) {
          if (dungeon.open(l, x, y) && dungeon.open(l, x + dx, y + dy)) {
            parts.join(dungeon.index({l, x, y}), dungeon.index({l, x + dx, y + dy}));
          }
        }
      }
    }
  }
  std::vector<std::size_t> level_roots;
  for (int l = 0; l < shape.levels; ++l) {
    // The number of cells is no valid index, so it can stand for no floor found yet.
    std::size_t root = cells;
    for (int y = 0; y < shape.height; ++y) {
      for (int x = 0; x < shape.width; ++x) {
        if (!dungeon.open(l, x, y)) {
          continue;
        }
        const std::size_t here = parts.root(dungeon.index({l, x, y}));
        if (root == cells) {
          root = here;
        } else if (here != root && faults.size() < 10) {
          faults.push_back(where({l, x, y}) + " is cut off from the rest of its level");
        }
      }
    }
    if (root == cells) {
      faults.push_back("level " + std::to_string(l) + " has no floor");
    }
    level_roots.push_back(root);
  }
  // The joins below need exactly two places for each marker, and the root lookups need a real cell
  // for each level; this return guarantees both.
  if (!faults.empty()) {
    return faults;
  }
  for (const auto& [marker, places] : markers) {
    // Joining waits until the levels have been checked alone. Otherwise two halves of a level that
    // are linked only through another level would count as connected.
    parts.join(dungeon.index(places[0]), dungeon.index(places[1]));
  }
  for (int l = 1; l < shape.levels; ++l) {
    // The stored roots date from before the doorway joins, so they are looked up again.
    if (parts.root(level_roots[static_cast<std::size_t>(l)]) != parts.root(level_roots[0])) {
      faults.push_back("level " + std::to_string(l) + " cannot be reached from level 0");
    }
  }
  for (int a = 0; a < shape.levels; ++a) {
    for (int b = a + 1; b < shape.levels; ++b) {
      const auto first = rows.begin() + a * shape.height;
      const auto second = rows.begin() + b * shape.height;
      // Markers are compared as well, so two levels with the same walls but different marker
      // letters are not alike.
      if (std::equal(first, first + shape.height, second)) {
        faults.push_back("levels " + std::to_string(a) + " and " + std::to_string(b) +
                         " are alike");
      }
    }
  }
  return faults;
}

}  // namespace quota::dungeon_tool_test
