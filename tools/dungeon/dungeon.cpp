#include "tools/dungeon/dungeon.hpp"

#include "tools/dungeon/doorways.hpp"
#include "tools/dungeon/level_generator.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quota::dungeon_tool {
namespace {

struct doorway_end {
  char marker;
  opening side;
};

// How many doorways join level i to level i + 1, within the supply of marker characters.
std::vector<int> doorway_counts(int level_count, random_source& random) {
  std::vector<int> counts;
  int characters_left = static_cast<int>(marker_characters.size());
  for (int pair = 0; pair + 1 < level_count; ++pair) {
    const int pairs_after = level_count - 2 - pair;
    const int most = std::min(doorways_per_pair_maximum,
                              characters_left - pairs_after * doorways_per_pair_minimum);
    counts.push_back(random.between(doorways_per_pair_minimum, most));
    characters_left -= counts.back();
  }
  return counts;
}

// Doorways placed one after another can crowd a small level, so a level that runs out of
// space is laid out afresh; the limit only guards against a hopeless size.
constexpr int level_attempts = 100;

level level_with_doorways(int index, int width, int height, const std::vector<doorway_end>& ends,
                          random_source& random) {
  for (int attempt = 0; attempt < level_attempts; ++attempt) {
    level map = generate_level(width, height, random);
    doorway_digger digger(map);
    const bool placed = std::all_of(ends.begin(), ends.end(), [&](const doorway_end& end) {
      return digger.place(end.marker, end.side, random);
    });
    if (placed) {
      return map;
    }
  }
  throw std::runtime_error("cannot fit the doorways into level " + std::to_string(index));
}

}  // namespace

std::vector<level> build_dungeon(int level_count, int width, int height, random_source& random) {
  const std::vector<int> counts = doorway_counts(level_count, random);
  // ends[l] lists the markers of level l: the upper ends of its downward doorways and the
  // lower ends of the doorways that arrive from the level above.
  std::vector<std::vector<doorway_end>> ends(static_cast<std::size_t>(level_count));
  std::size_t next_marker = 0;
  for (std::size_t pair = 0; pair < counts.size(); ++pair) {
    for (int i = 0; i < counts[pair]; ++i) {
      const char marker = marker_characters[next_marker++];
      ends[pair].push_back({marker, opening::west});
      ends[pair + 1].push_back({marker, opening::east});
    }
  }
  std::vector<level> levels;
  for (int l = 0; l < level_count; ++l) {
    levels.push_back(
        level_with_doorways(l, width, height, ends[static_cast<std::size_t>(l)], random));
  }
  return levels;
}

}  // namespace quota::dungeon_tool
