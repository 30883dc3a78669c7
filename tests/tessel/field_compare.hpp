// Shared by the flood tests: two distance fields over the same chart hold the same results (the
// same distances, and the same previous position wherever one is set).
#pragma once

#include <gtest/gtest.h>

#include "tessel/paths.hpp"

namespace field_compare {

template <class P, class D, class K>
void expect_same(const tessel::distance_field<P, D, K>& a,
                 const tessel::distance_field<P, D, K>& b) {
  ASSERT_EQ(a.mDistance.mValues, b.mDistance.mValues);
  for (std::size_t i = 0; i < a.mPrevious.mValues.size(); ++i) {
    const tessel::position<K>& x = a.mPrevious.mValues[i];
    const tessel::position<K>& y = b.mPrevious.mValues[i];
    EXPECT_TRUE(x.none ? y.none : x == y) << "slot " << i;
  }
}

}  // namespace field_compare
