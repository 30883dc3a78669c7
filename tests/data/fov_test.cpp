/*
 * Checks the per-cell record of a view: its empty start, its scrolling by one step and its refusal
 * of cells outside the grid, followed by the centre, offset and distance helpers. Scrolling is
 * tested by filling a grid with distinct codes and comparing each cell with a copy taken
 * beforehand.
 */
#include "quota/data/fov.hpp"

#include <gtest/gtest.h>

#include "quota/rules/view_geometry.hpp"

namespace quota {
namespace {

using tessel::vec;

// A record whose every cell holds a code of its own (x + 10 y), so that moves can be traced.
fov<int> numbered(const tessel::aligned_grid& grid) {
  // The record keeps the grid's address, so the caller's grid must outlive it.
  fov<int> record(&grid);
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x) record[vec(x, y)] = 1 + x + 10 * y;
  return record;
}

TEST(Fov, ANewRecordHoldsNoneEverywhere) {
  tessel::aligned_grid grid(4, 3);
  fov<tessel::position<tessel::map_pos>> record(&grid);
  EXPECT_EQ(record.mCells.size(), 12u);
  for (const auto& cell : record.mCells) EXPECT_TRUE(cell.none);
}

TEST(Fov, ScrollMovesContentOppositeToTheStepInEveryDirection) {
  tessel::aligned_grid grid(4, 3);
  for (int d = 0; d < 8; ++d) {
    SCOPED_TRACE("direction " + std::to_string(d));
    const vec step = tessel::deltas8.delta(d);
    fov<int> record = numbered(grid);
    // scroll works in place, so the old content has to be saved first.
    const fov<int> before = record;
    record.scroll(d);
    for (int y = 0; y < grid.height; ++y) {
      for (int x = 0; x < grid.width; ++x) {
        const vec source(x + step.x, y + step.y);
        // A cell takes what lay one step ahead, or 0 if that is off the grid.
        const int expected = grid.contains(source) ? before[source] : 0;
        EXPECT_EQ((record[vec(x, y)]), expected) << x << "," << y;
      }
    }
  }
}

TEST(Fov, ScrollEastAndNorthWestByExample) {
  tessel::aligned_grid grid(3, 2);
  fov<int> east = numbered(grid);  // rows: 1 2 3 / 11 12 13
  // Direction 2 is east, and 7 below is north-west.
  east.scroll(2);
  EXPECT_EQ(east.mCells, (std::vector<int>{2, 3, 0, 12, 13, 0}));
  fov<int> north_west = numbered(grid);
  north_west.scroll(7);
  EXPECT_EQ(north_west.mCells, (std::vector<int>{0, 0, 0, 0, 1, 2}));
}

TEST(Fov, CellsOutsideTheGridAreRefused) {
  tessel::aligned_grid grid(3, 2);
  fov<int> record(&grid);
  EXPECT_THROW(record[vec(3, 0)], tessel::check_failure);
  EXPECT_THROW(record[vec(0, -1)], tessel::check_failure);
}

TEST(ViewGeometry, CentreOffsetAndDistance) {
  tessel::aligned_grid grid(24, 19);
  // Halves are cut down: 19 / 2 gives 9.
  EXPECT_EQ(view_centre(grid), vec(12, 9));
  EXPECT_EQ(view_offset(grid, vec(0, 0)), vec(-12, -9));
  // The distance is the larger of the two offsets, here 12 and 9.
  EXPECT_EQ(view_distance(grid, vec(0, 0)), 12);
  EXPECT_EQ(view_distance(grid, vec(12, 9)), 0);
  EXPECT_EQ(view_distance(grid, vec(13, 18)), 9);
}

}  // namespace
}  // namespace quota
