/*
 * Checks that the walk with_neighbour_walk supplies hands on the same positions, in the same
 * order, as the topology's own neighbour visit. walked collects what the walk delivers,
 * neighbours_of gives the expected list, and expect_same compares the two slot by slot. This runs
 * on a plain rectangle, on a glued map, and on that map behind a forwarding wrapper.
 */
#include "tessel/neighbour_walk.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/tessel/topology_fixture.hpp"

namespace {

using namespace topology_fixture;

// Forwards single moves only: a topology the walk knows nothing of.
struct forwarding_topology final : tessel::topology<map_pos, dir> {
  using tessel::topology<map_pos, dir>::for_each_neighbour;
  explicit forwarding_topology(const tessel::topology<map_pos, dir>& b) : base(b) {}
  position<map_pos> neighbour(position<map_pos> p, dir d) const override {
    return base.neighbour(p, d);
  }
  void for_each_neighbour(position<map_pos> p, visitor f) const override {
    base.for_each_neighbour(p, f);
  }
  // Held by reference, so the wrapped topology must outlive the wrapper.
  const tessel::topology<map_pos, dir>& base;
};

template <class P, class D>
std::vector<position<P>> walked(const tessel::topology<P, D>& t, const position<P>& p) {
  std::vector<position<P>> scratch;
  std::vector<position<P>> seen;
  tessel::with_neighbour_walk(t, scratch, [&](const auto& walk) {
    walk.each_neighbour(p, [&](const position<P>& q) { seen.push_back(q); });
  });
  return seen;
}

template <class P>
void expect_same(const std::vector<position<P>>& a, const std::vector<position<P>>& b) {
  // A size mismatch leaves the helper here, which keeps the loop from indexing past the end of b.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].none, b[i].none) << i;
    // Two none positions count as equal without their values being compared.
    if (!a[i].none) {
      EXPECT_TRUE(a[i] == b[i]) << i;
    }
  }
}

TEST_F(TwoLevels, EveryWalkHandsOnWhatTheTopologyVisits) {
  const rectangle_topology<8>& plain = mLevel0;
  for (const vec& cell : {vec(0, 0), vec(7, 3), vec(15, 7)})
    expect_same(walked<vec, dir>(plain, cell), neighbours_of<vec, dir>(plain, cell));

  // A doorway with a quarter turn, so that orientations change on the way.
  const map_topology glued(mLevels, {{level_pos(5, 5, 0), east}}, tessel::dirs8,
                           {{level_pos(5, 5, 0), map_pos(level_pos(9, 2, 1), sym(false, 2))}},
                           mCells);
  const forwarding_topology forwarded(glued);
  // One start beside the joined cell, one on it with a mirrored orientation, one in a corner where
  // some directions leave the level.
  for (const map_pos& p : {map_pos(level_pos(4, 5, 0)), map_pos(level_pos(9, 2, 1), sym(true, 1)),
                           map_pos(level_pos(0, 0, 1))}) {
    const auto expected = neighbours_of<map_pos, dir>(glued, p);
    expect_same(walked<map_pos, dir>(glued, p), expected);
    expect_same(walked<map_pos, dir>(forwarded, p), expected);
  }
  expect_same(walked<map_pos, dir>(glued, position<map_pos>()),
              neighbours_of<map_pos, dir>(glued, position<map_pos>()));
}

}  // namespace
