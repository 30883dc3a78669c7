// The rule check itself must notice each kind of broken dungeon, or the tests that rely
// on it would pass anything.
#include "dungeon_rules.hpp"
#include "generator_process.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace quota::dungeon_tool_test {
namespace {

using rows_t = std::vector<std::string>;

// Rows count through the whole file, so with levels of 10 rows, row 14 is row 4 of the second
// level.
struct spot {
  std::size_t row;
  std::size_t column;
};

// Scans in reading order and counts `occurrence` down only on a match, so 0 gives the first use of
// a marker and 1 the second, which in a good dungeon is the end on the lower level. A missing
// marker is recorded as a failure that does not end the test, and the caller goes on with cell (0,
// 0).
spot find(const rows_t& rows, char marker, int occurrence) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (rows[r][c] == marker && occurrence-- == 0) {
        return {r, c};
      }
    }
  }
  ADD_FAILURE() << "no marker " << marker;
  return {0, 0};
}

// A wall cell with walls all around, on the first level (rows 1 .. 8 of 10).
spot solid_wall(const rows_t& rows) {
  for (std::size_t r = 1; r + 1 < 10; ++r) {
    for (std::size_t c = 1; c + 1 < rows[r].size(); ++c) {
      // The three slices join into the 3 × 3 block around (r, c), which the loop bounds keep
      // inside the level. Nine wall characters mean that opening the centre makes a floor cell
      // with no open neighbour.
      if (rows[r - 1].substr(c - 1, 3) + rows[r].substr(c - 1, 3) + rows[r + 1].substr(c - 1, 3) ==
          "#########") {
        return {r, c};
      }
    }
  }
  ADD_FAILURE() << "no solid wall";
  return {0, 0};
}

TEST(DungeonRules, NoticeEveryKindOfBrokenDungeon) {
  const dungeon_shape shape{2, 20, 10};
  const generator_folder folder;
  const std::string good = folder.generate("1", shape.levels, shape.width, shape.height);
  // The unchanged dungeon has to be faultless first, or a fault found below could not be put down
  // to the mutation.
  ASSERT_TRUE(dungeon_faults(good, shape).empty()) << dungeon_faults(good, shape).front();

  const std::pair<const char*, std::function<void(rows_t&)>> mutations[] = {
      {"a row missing", [](rows_t& rows) { rows.pop_back(); }},
      {"a row too long", [](rows_t& rows) { rows[3] += '#'; }},
      {"a tab in a row", [](rows_t& rows) { rows[3][0] = '\t'; }},
      {"a marker used once",
       [](rows_t& rows) {
         const spot s = find(rows, 'a', 1);
         rows[s.row][s.column] = '.';
       }},
      {"a marker used three times",
       [](rows_t& rows) {
         const spot s = find(rows, 'b', 0);
         rows[s.row][s.column] = 'a';
       }},
      {"both ends on one level",
       [](rows_t& rows) {
         // The second 'a' lies on the second level, so its row trades places with the row at the
         // same height on the first, such as row 14 with row 4.
         const spot s = find(rows, 'a', 1);
         std::swap(rows[s.row - 10], rows[s.row]);
       }},
      {"floor north of the upper end",
       [](rows_t& rows) {
         const spot s = find(rows, 'a', 0);
         rows[s.row - 1][s.column] = '.';
       }},
      {"floor south of the lower end",
       [](rows_t& rows) {
         const spot s = find(rows, 'a', 1);
         rows[s.row + 1][s.column] = '.';
       }},
      {"floor east of the upper end",
       [](rows_t& rows) {
         const spot s = find(rows, 'a', 0);
         rows[s.row][s.column + 1] = '.';
       }},
      {"no corridor west of the upper end",
       [](rows_t& rows) {
         const spot s = find(rows, 'a', 0);
         rows[s.row][s.column - 1] = '#';
       }},
      {"a cell cut off",
       [](rows_t& rows) {
         const spot s = solid_wall(rows);
         rows[s.row][s.column] = '.';
       }},
      {"a single doorway",
       [](rows_t& rows) {
         // Both ends of the other markers go, so none is left without its partner and 'a' is the
         // only doorway.
         for (char marker : {'b', 'c', 'd'}) {
           for (std::string& row : rows) {
             std::replace(row.begin(), row.end(), marker, '#');
           }
         }
       }},
      {"levels alike",
       [](rows_t& rows) {
         // Rows 10 to 19 become copies of rows 0 to 9; then the markers on both levels turn into
         // walls, which leaves two identical levels without doorways.
         std::copy(rows.begin(), rows.begin() + 10, rows.begin() + 10);
         for (std::string& row : rows) {
           std::replace_if(
               row.begin(), row.end(), [](char c) { return c != '#' && c != '.'; }, '#');
         }
       }},
  };
  for (const auto& [name, mutate] : mutations) {
    // Every mutation gets fresh rows of the good dungeon, so the changes do not add up.
    rows_t rows;
    std::istringstream lines(good);
    for (std::string row; std::getline(lines, row);) {
      rows.push_back(row);
    }
    mutate(rows);
    std::string text;
    for (const std::string& row : rows) {
      text += row + '\n';
    }
    EXPECT_FALSE(dungeon_faults(text, shape).empty()) << name << " passed:\n" << text;
  }
}

}  // namespace
}  // namespace quota::dungeon_tool_test
