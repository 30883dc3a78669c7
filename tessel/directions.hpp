// tessel/directions.hpp — the value types of the grid library: vectors, directions, direction
// sets and delta maps with the standard neighbourhoods, the symmetries of the 8-direction star
// and their subgroups, and positions that may be none.
//
// Contract:
// - `basic_vec<T, U>` is the plane vector template (U: the undefined coordinate held by a
//   default-constructed vector); `vec` names the one instantiation the library uses,
//   basic_vec<int, INT_MAX>. Write `vec` everywhere; the template exists for other coordinates.
// - Direction and rotation arithmetic is always folded back into [0, N): nothing here fails
//   except the size check of a delta table (a programming error, TESSEL_CHECK).
// - The standard tables (dirs4/6/8, deltas4/6a/6b/8, square4, hex6a, hex6b, square8) are inline
//   variables built during static initialisation, each before anything that includes this header
//   and is initialised after it; they are never changed.
// - `position<P>` is a P value or none; a default-constructed position is none and holds P's
//   default value. `level_pos` and `map_pos` are the library's composite positions: std::pairs
//   (so `.first`/`.second` and the pair orderings hold) with named accessors.
#pragma once

#include <climits>
#include <cstddef>
#include <utility>
#include <vector>

#include "tessel/check.hpp"

namespace tessel {

// Row-major plane vector: y grows south, x grows east.
template <class T, T U>
struct basic_vec {
  T x = U;
  T y = U;

  constexpr basic_vec() = default;
  constexpr basic_vec(T column, T row) : x(column), y(row) {}

  friend constexpr basic_vec operator+(basic_vec a, basic_vec b) { return {a.x + b.x, a.y + b.y}; }

  // Sets `to` to this + step and says whether both coordinates stayed in range. Moves from the
  // undefined cell (INT_MAX, INT_MAX), which lies outside every grid, go out of range.
  constexpr bool plus(basic_vec step, basic_vec& to) const {
    return !__builtin_add_overflow(x, step.x, &to.x) && !__builtin_add_overflow(y, step.y, &to.y);
  }
  friend constexpr bool operator==(basic_vec a, basic_vec b) { return a.x == b.x && a.y == b.y; }
  friend constexpr bool operator!=(basic_vec a, basic_vec b) { return !(a == b); }
  // Row first, then column.
  friend constexpr bool operator<(basic_vec a, basic_vec b) {
    return a.y < b.y || (a.y == b.y && a.x < b.x);
  }
};

using vec = basic_vec<int, INT_MAX>;

// Folds any index into [0, n) with the machine's truncating remainder.
constexpr int normalise(int i, int n) { return ((i % n) + n) % n; }

// One of the N directions of a grid; the meaning of the index comes from the delta map in use.
template <int N>
struct dirN {
  int value = 0;

  constexpr dirN() = default;
  constexpr dirN(int i) : value(normalise(i, N)) {}  // NOLINT: directions are written as ints

  constexpr explicit operator int() const { return value; }

  friend constexpr bool operator==(dirN a, dirN b) { return a.value == b.value; }
  friend constexpr bool operator!=(dirN a, dirN b) { return a.value != b.value; }
  friend constexpr bool operator<(dirN a, dirN b) { return a.value < b.value; }
};

// Numbers the values of a direction type 0 .. count - 1, for tables with one entry per
// direction.
template <class D>
struct direction_traits;

template <int N>
struct direction_traits<dirN<N>> {
  static constexpr int count = N;
  static constexpr int index(dirN<N> d) { return d.value; }
};

// An abstract list of directions.
template <class D, class It = typename std::vector<D>::const_iterator>
class direction_set {
 public:
  using iterator = It;
  virtual It begin() const = 0;
  virtual It end() const = 0;
  virtual std::size_t size() const = 0;

 protected:
  ~direction_set() = default;
};

template <int N>
using standard_direction_set = direction_set<dirN<N>>;

// All N directions, 0 to N - 1 in ascending order.
template <int N>
class all_dirsN : public virtual standard_direction_set<N> {
 public:
  using iterator = typename std::vector<dirN<N>>::const_iterator;

  all_dirsN() {
    for (int i = 0; i < N; ++i) mDirs.emplace_back(i);
  }

  iterator begin() const override { return mDirs.begin(); }
  iterator end() const override { return mDirs.end(); }
  std::size_t size() const override { return N; }

 private:
  std::vector<dirN<N>> mDirs;
};

// An abstract map from a direction to its unit step.
template <class Delta, class D>
class delta_map {
 public:
  virtual Delta delta(D d) const = 0;

 protected:
  ~delta_map() = default;
};

template <int N>
class all_deltasN : public delta_map<vec, dirN<N>> {
 public:
  explicit all_deltasN(std::vector<vec> deltas) : mDeltas(std::move(deltas)) {
    TESSEL_CHECK(mDeltas.size() == N);
  }

  vec delta(dirN<N> d) const override { return mDeltas[static_cast<std::size_t>(d.value)]; }

  std::vector<vec> mDeltas;
};

// The direction set and delta map a step topology moves by (non-owning).
template <class D, class Delta = vec, class It = typename std::vector<D>::const_iterator>
struct neighbourhood {
  const direction_set<D, It>* dirs;
  const delta_map<Delta, D>* deltas;
};

template <int N>
using standard_neighbourhood = neighbourhood<dirN<N>>;

inline const all_dirsN<4> dirs4;
inline const all_dirsN<6> dirs6;
inline const all_dirsN<8> dirs8;

inline const all_deltasN<4> deltas4({{0, -1}, {1, 0}, {0, 1}, {-1, 0}});
inline const all_deltasN<6> deltas6a({{0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}, {-1, -1}});
inline const all_deltasN<6> deltas6b({{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}});
// Clockwise from north: N, NE, E, SE, S, SW, W, NW.
inline const all_deltasN<8> deltas8(
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}});

inline const standard_neighbourhood<4> square4{&dirs4, &deltas4};
inline const standard_neighbourhood<6> hex6a{&dirs6, &deltas6a};
inline const standard_neighbourhood<6> hex6b{&dirs6, &deltas6b};
inline const standard_neighbourhood<8> square8{&dirs8, &deltas8};

// A symmetry of the N-direction star: mirror first (d -> -d), then rotate clockwise by rot.
template <int N>
struct symN {
  bool flip = false;
  int rot = 0;

  constexpr symN() = default;
  constexpr symN(bool mirrored, int rotation) : flip(mirrored), rot(normalise(rotation, N)) {}

  static constexpr symN identity() { return {}; }

  constexpr dirN<N> apply(dirN<N> d) const { return dirN<N>((flip ? -d.value : d.value) + rot); }

  constexpr symN inverse() const { return flip ? *this : symN(false, -rot); }

  friend constexpr bool operator==(symN a, symN b) { return a.flip == b.flip && a.rot == b.rot; }
  friend constexpr bool operator!=(symN a, symN b) { return !(a == b); }
  friend constexpr bool operator<(symN a, symN b) {
    return a.flip != b.flip ? b.flip : a.rot < b.rot;
  }
};

// First `first`, then `then`: compose(a, b).apply(d) == b.apply(a.apply(d)).
template <int N>
constexpr symN<N> compose(symN<N> first, symN<N> then) {
  return symN<N>(first.flip != then.flip, then.rot + (then.flip ? -first.rot : first.rot));
}

// Greatest common divisor, keeping each remainder non-negative; gcd(a, 0) == a.
constexpr int gcd(int a, int b) {
  while (b != 0) {
    int r = ((a % b) + b) % b;
    a = b;
    b = r;
  }
  return a;
}

// A subgroup of the 2N symmetries in closed form: the rotations by multiples of
// rotation_step, and (when has_reflection) the mirrored elements (true, r) with
// r == reflection_rot (mod rotation_step).
template <int N>
struct dihedral_subgroup {
  bool has_reflection = false;
  int rotation_step = N;
  int reflection_rot = N;

  class iterator;

  bool contains(symN<N> s) const {
    if (s.flip) {
      return has_reflection &&
             normalise(normalise(reflection_rot, N) - s.rot, N) % rotation_step == 0;
    }
    return s.rot % rotation_step == 0;
  }

  // Grows to the smallest subgroup holding the old one and s.
  void add(symN<N> s) {
    if (has_reflection && rotation_step == 1) return;
    if (contains(s)) return;
    if (!s.flip) {
      rotation_step = gcd(rotation_step, s.rot);
    } else if (has_reflection) {
      symN<N> t = compose(s, symN<N>(true, normalise(reflection_rot, N)));
      rotation_step = gcd(rotation_step, t.rot);
    } else {
      has_reflection = true;
      reflection_rot = s.rot;
    }
    rotation_step = normalise(rotation_step, N);
    if (rotation_step == 0) rotation_step = N;
    reflection_rot = reflection_rot % rotation_step;
  }

  // Identity first, then the other rotations, then the mirrored elements.
  iterator begin() const;
  iterator end() const;
};

// Cursor over a subgroup's elements; the end iterator is any cursor with its end flag set.
template <int N>
class dihedral_subgroup<N>::iterator {
 public:
  iterator(const dihedral_subgroup& group, bool ended) : mGroup(group), mEnded(ended) {}

  symN<N> operator*() const { return mCurrent; }

  iterator& operator++() {
    const int step = normalise(mGroup.rotation_step, N);
    const int first_mirror = normalise(mGroup.reflection_rot, N);
    mCurrent.rot = normalise(mCurrent.rot + step, N);
    if (!mCurrent.flip) {
      if (mCurrent.rot == 0) {
        if (mGroup.has_reflection) {
          mCurrent = symN<N>(true, first_mirror);
        } else {
          mEnded = true;
        }
      }
    } else if (mCurrent.rot == first_mirror) {
      mEnded = true;
    }
    return *this;
  }

  friend bool operator==(const iterator& a, const iterator& b) {
    return a.mEnded == b.mEnded && (a.mEnded || a.mCurrent == b.mCurrent);
  }
  friend bool operator!=(const iterator& a, const iterator& b) { return !(a == b); }

 private:
  dihedral_subgroup mGroup;
  symN<N> mCurrent;
  bool mEnded;
};

template <int N>
typename dihedral_subgroup<N>::iterator dihedral_subgroup<N>::begin() const {
  return iterator(*this, false);
}

template <int N>
typename dihedral_subgroup<N>::iterator dihedral_subgroup<N>::end() const {
  return iterator(*this, true);
}

// A P value, or none. Two none positions are not equal, and none is less than nothing.
template <class P>
struct position : P {
  bool none = true;

  position() : P() {}
  position(const P& value) : P(value), none(false) {}  // NOLINT: a value is a position

  const P& value() const { return *this; }
  P& value() { return *this; }

  virtual bool equals(const position& o) const { return !none && !o.none && value() == o.value(); }
  // The value order; o's none flag is not looked at.
  virtual bool less(const position& o) const { return !none && value() < o.value(); }

  friend bool operator==(const position& a, const position& b) { return a.equals(b); }
  friend bool operator!=(const position& a, const position& b) { return !a.equals(b); }
  friend bool operator<(const position& a, const position& b) { return a.less(b); }
};

// A cell of one level: ordered by the cell (row, column), then the level.
struct level_pos : std::pair<vec, unsigned> {
  level_pos() : std::pair<vec, unsigned>(vec(), 0u) {}
  level_pos(vec cell, unsigned level) : std::pair<vec, unsigned>(cell, level) {}
  level_pos(int x, int y, unsigned level) : std::pair<vec, unsigned>(vec(x, y), level) {}

  const vec& cell() const { return first; }
  vec& cell() { return first; }
  unsigned level() const { return second; }
  unsigned& level() { return second; }
};

// A cell with the orientation of whoever stands there: ordered by the level_pos, then the
// orientation. cell() and level() reach into the level_pos; location() is the level_pos itself.
struct map_pos : std::pair<level_pos, symN<8>> {
  map_pos() : std::pair<level_pos, symN<8>>(level_pos(), symN<8>()) {}
  map_pos(level_pos location, symN<8> orientation = {})
      : std::pair<level_pos, symN<8>>(location, orientation) {}

  const level_pos& location() const { return first; }
  level_pos& location() { return first; }
  const vec& cell() const { return first.first; }
  vec& cell() { return first.first; }
  unsigned level() const { return first.second; }
  unsigned& level() { return first.second; }
  symN<8> orientation() const { return second; }
  symN<8>& orientation() { return second; }
};

// The position type made of a P and an S: std::pair in general, and the library's named pairs
// where they apply (a vec with a component index is a level_pos; a level_pos with an
// orientation is a map_pos).
template <class P, class S>
struct paired {
  using type = std::pair<P, S>;
};
template <>
struct paired<vec, unsigned> {
  using type = level_pos;
};
template <>
struct paired<level_pos, symN<8>> {
  using type = map_pos;
};
template <class P, class S>
using pair_of = typename paired<P, S>::type;

}  // namespace tessel
