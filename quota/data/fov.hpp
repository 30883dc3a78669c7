// quota/data/fov.hpp — a view record: one value (a map position) per cell of the view grid, and
// its scroll by one step of the player.
//
// The grid must outlive the record (it is the configuration's view grid). Access is by view
// cell; a cell outside the grid stops with a check failure instead of touching other memory.
#pragma once

#include <cstddef>
#include <vector>

#include "quota/common/failure.hpp"
#include "tessel/chart.hpp"
#include "tessel/directions.hpp"

namespace quota {

template <class T>
class fov {
 public:
  // Every cell starts with T's default value (the none position for positions).
  explicit fov(const tessel::aligned_grid* grid)
      : mGrid(grid), mCells(static_cast<std::size_t>(grid->size())) {}

  T& operator[](tessel::vec cell) { return mCells[slot(cell)]; }
  const T& operator[](tessel::vec cell) const { return mCells[slot(cell)]; }

  // Every cell takes what the cell one step in `direction` held, or T() from outside the
  // grid; the visiting order reads every source before it is overwritten.
  void scroll(tessel::dirN<8> direction) {
    const tessel::vec step = tessel::deltas8.delta(direction);
    const int width = mGrid->width;
    const int height = mGrid->height;
    for (int row = 0; row < height; ++row) {
      const int y = step.y == 1 ? row : height - 1 - row;
      for (int column = 0; column < width; ++column) {
        const int x = step.x == 1 ? column : width - 1 - column;
        const tessel::vec source(x + step.x, y + step.y);
        (*this)[tessel::vec(x, y)] = mGrid->contains(source) ? (*this)[source] : T();
      }
    }
  }

  const tessel::aligned_grid* mGrid;
  std::vector<T> mCells;

 private:
  // The grid is a plain aligned grid, so its own (non-virtual) arithmetic answers directly.
  std::size_t slot(tessel::vec cell) const {
    QUOTA_CHECK(mGrid->bounded_grid::contains(cell));
    return static_cast<std::size_t>(mGrid->bounded_grid::index(cell));
  }
};

}  // namespace quota
