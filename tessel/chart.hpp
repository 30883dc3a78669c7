// tessel/chart.hpp — charts (finite numbered sets of positions), grids, unions and
// augmentations of charts, snapshots of a chart's positions (range) and dense tables with one
// value per position (container).
//
// Contract:
// - A chart numbers its positions 0 .. size() - 1 and visits them in that order. `index` is
//   meaningful only for contained positions; whoever turns a position into a slot goes through
//   `index(member_or_none(p))` or tests `contains` first.
// - Grids check their sizes on construction (TESSEL_CHECK): "left < right && top < bottom",
//   then for aligned grids "width > 0 && height > 0".
// - A container accessed with a position its chart does not contain stops with a check
//   failure; it never touches memory outside its values. So does a union chart asked for the
//   index of a component it does not have.
// - Charts hold non-owning pointers to their parts; the parts must outlive them.
// - chart_finder gives the same answers as contains and index; it reads the chart's shape once,
//   so the chart must not change afterwards (charts never do).
#pragma once

#include <climits>
#include <cstddef>
#include <typeinfo>
#include <vector>

#include "tessel/check.hpp"
#include "tessel/directions.hpp"
#include "tessel/function_ref.hpp"

namespace tessel {

template <class P>
class chart {
 public:
  using position_type = P;
  using visitor = function_ref<bool(position<P>)>;

  virtual ~chart() = default;
  virtual int size() const = 0;
  // Visits every position in index order until f returns false; false when it was stopped.
  virtual bool for_each(visitor f) const = 0;
  virtual bool contains(position<P> p) const = 0;
  virtual int index(position<P> p) const = 0;

  position<P> member_or_none(position<P> p) const {
    return !p.none && contains(p) ? p : position<P>();
  }
};

// The cells x in [left, right), y in [top, bottom), numbered row by row.
class bounded_grid : public chart<vec> {
 public:
  bounded_grid(int left_, int right_, int top_, int bottom_)
      : left(left_), right(right_), top(top_), bottom(bottom_),
        width(static_cast<int>(span(left_, right_))),
        height(static_cast<int>(span(top_, bottom_))) {
    TESSEL_CHECK(left < right && top < bottom);
    // Every cell needs an int index.
    TESSEL_CHECK(span(left, right) <= INT_MAX / span(top, bottom));
  }

  int size() const override { return width * height; }

  bool for_each(visitor f) const override {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (!f(position<vec>(vec(x, y)))) return false;
      }
    }
    return true;
  }

  bool contains(position<vec> p) const override {
    return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
  }

  int index(position<vec> p) const override { return (p.y - top) * width + (p.x - left); }

  int left;
  int right;
  int top;
  int bottom;
  int width;
  int height;

 private:
  // In 64 bits, so that a grid too large to number fails its check instead of overflowing.
  static long long span(int low, int high) { return static_cast<long long>(high) - low; }
};

// A grid anchored at (0, 0).
class aligned_grid : public bounded_grid {
 public:
  aligned_grid(int width, int height) : bounded_grid(0, width, 0, height) {
    TESSEL_CHECK(width > 0 && height > 0);
  }
};

// Several charts side by side; component i holds the positions with index i.
template <class P>
class union_chart : public chart<pair_of<P, unsigned>> {
 public:
  using value_type = pair_of<P, unsigned>;
  using visitor = typename chart<value_type>::visitor;

  explicit union_chart(std::vector<const chart<P>*> parts) : mParts(std::move(parts)) {
    mOffsets.push_back(0);
    for (const chart<P>* part : mParts) {
      // Every position needs an int index.
      TESSEL_CHECK(part->size() <= INT_MAX - static_cast<int>(mOffsets.back()));
      mOffsets.push_back(mOffsets.back() + static_cast<unsigned>(part->size()));
    }
  }

  int size() const override { return static_cast<int>(mOffsets.back()); }

  bool for_each(visitor f) const override {
    for (unsigned i = 0; i < mParts.size(); ++i) {
      bool go_on = mParts[i]->for_each(
          [&](position<P> q) { return f(position<value_type>(value_type(q.value(), i))); });
      if (!go_on) return false;
    }
    return true;
  }

  bool contains(position<value_type> p) const override {
    return p.second < mParts.size() && mParts[p.second]->contains(position<P>(p.first));
  }

  // For a contained position this equals the part's index(member_or_none(...)) plus the
  // offset; the component is checked so that no part outside mParts is ever read.
  int index(position<value_type> p) const override {
    TESSEL_CHECK(p.second < mParts.size());
    return mParts[p.second]->index(position<P>(p.first)) + static_cast<int>(mOffsets[p.second]);
  }

  std::vector<const chart<P>*> mParts;
  std::vector<unsigned> mOffsets;
};

// Every P position with every S state, all states sharing the index of their P position.
template <class P, class S>
class augmented_chart : public chart<pair_of<P, S>> {
 public:
  using value_type = pair_of<P, S>;
  using visitor = typename chart<value_type>::visitor;

  explicit augmented_chart(const chart<P>* base) : mBase(base) {}

  int size() const override { return mBase->size(); }

  bool for_each(visitor f) const override {
    return mBase->for_each(
        [&](position<P> q) { return f(position<value_type>(value_type(q.value(), S()))); });
  }

  bool contains(position<value_type> p) const override {
    return mBase->contains(position<P>(p.first));
  }

  int index(position<value_type> p) const override { return mBase->index(position<P>(p.first)); }

  const chart<P>* mBase;
};

// The values of a chart's positions, taken once, in the chart's order.
template <class P>
class range {
 public:
  using const_iterator = typename std::vector<P>::const_iterator;

  explicit range(const chart<P>* source) : mSource(source) {
    mValues.reserve(static_cast<std::size_t>(source->size()));
    source->for_each([this](position<P> p) {
      mValues.push_back(p.value());
      return true;
    });
  }

  const_iterator begin() const { return mValues.begin(); }
  const_iterator end() const { return mValues.end(); }
  std::size_t size() const { return mValues.size(); }

  const chart<P>* mSource;
  std::vector<P> mValues;
};

// The chart's own answer, through its virtual operations; kept out of line so that the
// arithmetic paths below stay small enough to inline.
template <class P>
[[gnu::noinline]] int index_through_chart(const chart<P>& c, const P& p) {
  const position<P> q(p);
  return c.contains(q) ? c.index(q) : -1;
}

// The index of a position in a chart, or -1 when the chart does not contain it (the none flag
// is not consulted). Hot loops ask it instead of the chart: charts built of plain grids (a grid,
// a union of grids, an augmentation of such a union) are answered by inline arithmetic with
// the same numbering, any other chart through its virtual operations.
template <class P>
class chart_finder {
 public:
  explicit chart_finder(const chart<P>* c) : mChart(c) {}

  int operator()(const P& p) const { return index_through_chart(*mChart, p); }

 private:
  const chart<P>* mChart;
};

// One plain grid's cells, numbered from `offset` on.
struct grid_box {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int offset = 0;

  static bool is_plain(const chart<vec>& c) {
    return typeid(c) == typeid(bounded_grid) || typeid(c) == typeid(aligned_grid);
  }

  grid_box() = default;
  grid_box(const bounded_grid& g, int first)
      : left(g.left), right(g.right), top(g.top), bottom(g.bottom), offset(first) {}

  int find(vec v) const {
    if (v.x < left || v.x >= right || v.y < top || v.y >= bottom) return -1;
    return offset + (v.y - top) * (right - left) + (v.x - left);
  }
};

template <>
class chart_finder<vec> {
 public:
  explicit chart_finder(const chart<vec>* c) : mChart(c), mPlain(grid_box::is_plain(*c)) {
    if (mPlain) mBox = grid_box(static_cast<const bounded_grid&>(*c), 0);
  }

  int operator()(vec v) const { return mPlain ? mBox.find(v) : index_through_chart(*mChart, v); }

 private:
  const chart<vec>* mChart;
  bool mPlain;
  grid_box mBox;
};

template <>
class chart_finder<level_pos> {
 public:
  explicit chart_finder(const chart<level_pos>* c) : mChart(c) {
    if (c == nullptr || typeid(*c) != typeid(union_chart<vec>)) return;
    const auto& joined = static_cast<const union_chart<vec>&>(*c);
    std::vector<grid_box> boxes;
    for (std::size_t i = 0; i < joined.mParts.size(); ++i) {
      if (!grid_box::is_plain(*joined.mParts[i])) return;
      boxes.emplace_back(static_cast<const bounded_grid&>(*joined.mParts[i]),
                         static_cast<int>(joined.mOffsets[i]));
    }
    mBoxes = std::move(boxes);
    mPlain = true;
  }

  int operator()(const level_pos& p) const {
    if (!mPlain) return index_through_chart(*mChart, p);
    return p.second < mBoxes.size() ? mBoxes[p.second].find(p.first) : -1;
  }

 private:
  const chart<level_pos>* mChart;
  bool mPlain = false;
  std::vector<grid_box> mBoxes;
};

template <>
class chart_finder<map_pos> {
 public:
  explicit chart_finder(const chart<map_pos>* c)
      : mChart(c), mPlain(typeid(*c) == typeid(augmented_chart<level_pos, symN<8>>)),
        mCells(mPlain ? static_cast<const augmented_chart<level_pos, symN<8>>&>(*c).mBase
                      : nullptr) {}

  int operator()(const map_pos& p) const {
    return mPlain ? mCells(p.first) : index_through_chart(*mChart, p);
  }

 private:
  const chart<map_pos>* mChart;
  bool mPlain;
  chart_finder<level_pos> mCells;
};

// One value-initialised T per position of a chart.
template <class P, class T>
class container {
 public:
  using reference = typename std::vector<T>::reference;
  using const_reference = typename std::vector<T>::const_reference;

  explicit container(const chart<P>* index) : container(index, T()) {}
  // Every slot starts as `initial`.
  container(const chart<P>* index, const T& initial)
      : mIndex(index), mValues(static_cast<std::size_t>(index->size()), initial), mFind(index) {}

  reference operator[](position<P> p) { return mValues[slot_of(p)]; }
  const_reference operator[](position<P> p) const { return mValues[slot_of(p)]; }

  // Direct access by a chart index, for callers that already computed it.
  reference by_index(int i) { return mValues[checked(i)]; }
  const_reference by_index(int i) const { return mValues[checked(i)]; }

  const chart<P>* mIndex;
  std::vector<T> mValues;

 protected:
  // The slot of a position, or -1 when the chart does not hold it.
  int find(const position<P>& p) const { return p.none ? -1 : mFind(p.value()); }

 private:
  std::size_t slot_of(const position<P>& p) const {
    const int i = find(p);
    // On a miss the chart's own test runs, so that the failure names the broken condition.
    if (i < 0) TESSEL_CHECK(!p.none && mIndex->contains(p));
    return checked(i);
  }

  std::size_t checked(int i) const {
    TESSEL_CHECK(i >= 0 && static_cast<std::size_t>(i) < mValues.size());
    return static_cast<std::size_t>(i);
  }

  chart_finder<P> mFind;
};

}  // namespace tessel
