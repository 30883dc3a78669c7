// tessel/topology.hpp — topologies: which position lies next to a position in a direction.
// Plain grids (cartesian, rectangle), grids side by side (union), cut connections (blocking)
// and cells merged by glues that may turn or mirror the direction frame (glue).
//
// Contract:
// - Topologies are immutable after construction. Moves that lead nowhere give the none
//   position (rectangle, blocking, glue) or, for a union, a position with the undefined cell
//   and the none flag clear, which no chart contains.
// - Union, blocking and glue topologies point at their components and bases without owning
//   them; those must outlive them. The glue topology owns its blocking layer and shares its
//   chart, so it is neither copied nor moved.
// - There is no virtual destructor: a topology is destroyed through its concrete type (a
//   shared_ptr made for the concrete type does that).
// - glue_topology::neighbour allocates nothing, and for a class of one cell with trivial
//   holonomy it makes exactly one base move.
#pragma once

#include <memory>
#include <algorithm>
#include <cstdint>
#include <set>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "tessel/chart.hpp"
#include "tessel/check.hpp"
#include "tessel/directions.hpp"
#include "tessel/function_ref.hpp"

namespace tessel {

template <class P, class D>
class topology {
 public:
  using position_type = P;
  using direction_type = D;
  using visitor = function_ref<bool(position<P>)>;

  // Calls f for the neighbour in each direction, in the direction set's order, until f
  // returns false. None neighbours are passed on too.
  virtual void for_each_neighbour(position<P> p, visitor f) const = 0;
  virtual position<P> neighbour(position<P> p, D d) const = 0;

  // Appends to out the neighbours that for_each_neighbour visits, in the same order. A flood
  // loops over them without a callback per neighbour; grids override it with a tight loop.
  virtual void append_neighbours(position<P> p, std::vector<position<P>>& out) const {
    for_each_neighbour(p, visitor([&out](const position<P>& q) {
                         out.push_back(q);
                         return true;
                       }));
  }

  // The same walk for a callback that returns nothing: every neighbour is visited.
  template <class F, class = std::enable_if_t<
                         std::is_void_v<std::invoke_result_t<F&, position<P>>>>>
  void for_each_neighbour(position<P> p, F&& f) const {
    for_each_neighbour(p, visitor([&f](position<P> q) {
                         f(q);
                         return true;
                       }));
  }

 protected:
  ~topology() = default;
};

// Moves by adding the unit step that the neighbourhood gives for a direction.
template <class P, class D, class Delta, class It>
class step_topology : public topology<P, D> {
 public:
  using visitor = typename topology<P, D>::visitor;
  using topology<P, D>::for_each_neighbour;

  explicit step_topology(const neighbourhood<D, Delta, It>& steps) : mNeighbourhood(&steps) {}

  void for_each_neighbour(position<P> p, visitor f) const override {
    for (It d = mNeighbourhood->dirs->begin(); d != mNeighbourhood->dirs->end(); ++d) {
      if (!f(translate(p, mNeighbourhood->deltas->delta(*d)))) return;
    }
  }

  position<P> neighbour(position<P> p, D d) const override {
    return translate(p, mNeighbourhood->deltas->delta(d));
  }

  virtual position<P> translate(position<P> p, Delta delta) const = 0;

  const neighbourhood<D, Delta, It>* mNeighbourhood;

 protected:
  ~step_topology() = default;
};

template <int N>
using standard_step_topology =
    step_topology<vec, dirN<N>, vec, typename std::vector<dirN<N>>::const_iterator>;

// The unbounded plane.
template <int N>
class cartesian_topology : public standard_step_topology<N> {
 public:
  explicit cartesian_topology(const standard_neighbourhood<N>& steps)
      : standard_step_topology<N>(steps) {}

  // The input's none flag is not consulted; a step beyond the int range has no cell.
  position<vec> translate(position<vec> p, vec delta) const override {
    vec r;
    return p.value().plus(delta, r) ? position<vec>(r) : position<vec>();
  }
};

// The plane cut to the cells x in [left, right), y in [top, bottom). Final, so that its
// neighbour walk may test the bounds itself instead of calling translate per direction.
template <int N>
class rectangle_topology final : public cartesian_topology<N> {
 public:
  using visitor = typename topology<vec, dirN<N>>::visitor;
  using topology<vec, dirN<N>>::for_each_neighbour;

  rectangle_topology(const standard_neighbourhood<N>& steps, int left_, int right_, int top_,
                     int bottom_)
      : cartesian_topology<N>(steps), left(left_), right(right_), top(top_), bottom(bottom_) {
    for (dirN<N> d : *steps.dirs) mSteps.push_back(steps.deltas->delta(d));
    for (int d = 0; d < N; ++d) mStepOf[d] = steps.deltas->delta(dirN<N>(d));
  }

  // The step looked up by direction value instead of through the delta map per move.
  position<vec> neighbour(position<vec> p, dirN<N> d) const override {
    return step_from(p.value(), mStepOf[d.value]);
  }

  position<vec> translate(position<vec> p, vec delta) const override {
    return step_from(p.value(), delta);
  }

  // Same visits as the step walk, with the steps looked up once at construction.
  void for_each_neighbour(position<vec> p, visitor f) const override {
    for (vec step : mSteps) {
      if (!f(step_from(p.value(), step))) return;
    }
  }

  void append_neighbours(position<vec> p, std::vector<position<vec>>& out) const override {
    each_neighbour(p, [&out](const position<vec>& q) { out.push_back(q); });
  }

  // The walk of append_neighbours, handed to f: inline for callers that know the type.
  template <class F>
  void each_neighbour(const position<vec>& p, F&& f) const {
    for (vec step : mSteps) f(step_from(p.value(), step));
  }

  int left;
  int right;
  int top;
  int bottom;

 private:
  bool inside(vec r) const { return left <= r.x && r.x < right && top <= r.y && r.y < bottom; }

  position<vec> step_from(vec from, vec step) const {
    vec r;
    return from.plus(step, r) && inside(r) ? position<vec>(r) : position<vec>();
  }

  std::vector<vec> mSteps;
  vec mStepOf[N];
};

// Component topologies side by side, told apart by an index. A move off a component keeps
// the index and the undefined cell, with the none flag clear.
template <class P, class D>
class union_topology : public topology<pair_of<P, unsigned>, D> {
 public:
  using value_type = pair_of<P, unsigned>;
  using visitor = typename topology<value_type, D>::visitor;
  using topology<value_type, D>::for_each_neighbour;

  explicit union_topology(std::vector<const topology<P, D>*> components)
      : mComponents(std::move(components)) {}

  position<value_type> neighbour(position<value_type> p, D d) const override {
    position<P> r = component(p.second).neighbour(position<P>(p.first), d);
    return position<value_type>(value_type(r.value(), p.second));
  }

  void for_each_neighbour(position<value_type> p, visitor f) const override {
    const unsigned i = p.second;
    component(i).for_each_neighbour(position<P>(p.first), [&](position<P> q) {
      return f(position<value_type>(value_type(q.value(), i)));
    });
  }

  std::vector<const topology<P, D>*> mComponents;

 private:
  // A component index past the end is a broken precondition; stop rather than read past it.
  const topology<P, D>& component(unsigned i) const {
    TESSEL_CHECK(i < mComponents.size());
    return *mComponents[i];
  }
};

// Another topology with some single moves cut: a cut (p, d) removes the move from p in
// direction d only, not the move back.
template <class P, class D>
class blocking_topology : public topology<P, D> {
 public:
  using cut = std::pair<P, D>;
  using visitor = typename topology<P, D>::visitor;
  using topology<P, D>::for_each_neighbour;

  blocking_topology(const topology<P, D>& base, const std::vector<cut>& cuts,
                    const direction_set<D>& dirs)
      : mBlocked(cuts.begin(), cuts.end()), mBase(&base), mDirections(&dirs) {}

  position<P> neighbour(position<P> p, D d) const override {
    if (!mBlocked.empty() && mBlocked.count(cut(p.value(), d)) != 0) return position<P>();
    return mBase->neighbour(p, d);
  }

  void for_each_neighbour(position<P> p, visitor f) const override {
    for (D d : *mDirections) {
      if (!f(neighbour(p, d))) return;
    }
  }

  std::set<cut> mBlocked;
  const topology<P, D>* mBase;
  const direction_set<D>* mDirections;
};

// Topologies whose positions carry an extra state S that transforms the directions of travel.
template <class P, class D, class S>
class augmented_topology : public topology<pair_of<P, S>, D> {
 protected:
  ~augmented_topology() = default;
};

template <class P, class D, class S>
class transforming_topology : public augmented_topology<P, D, S> {
 protected:
  ~transforming_topology() = default;
};

// A base topology's single move, by value. For the game's base, a union of rectangles, the move
// is worked out inline with the answer of the virtual calls it replaces; any other base, or a
// component index the union does not have, is asked through its virtual neighbour.
template <class P, class D>
class base_mover {
 public:
  explicit base_mover(const topology<P, D>& base) : mBase(&base) {}

  P operator()(const P& p, D d) const { return mBase->neighbour(position<P>(p), d).value(); }

 private:
  const topology<P, D>* mBase;
};

template <int N>
class base_mover<level_pos, dirN<N>> {
 public:
  explicit base_mover(const topology<level_pos, dirN<N>>& base) : mBase(&base) {
    if (typeid(base) != typeid(union_topology<vec, dirN<N>>)) return;
    std::vector<level_box> levels;
    for (const auto* part : static_cast<const union_topology<vec, dirN<N>>&>(base).mComponents) {
      if (typeid(*part) != typeid(rectangle_topology<N>)) return;
      const auto& r = static_cast<const rectangle_topology<N>&>(*part);
      level_box box{r.left, r.right, r.top, r.bottom, {}};
      for (int d = 0; d < N; ++d) box.steps[d] = r.mNeighbourhood->deltas->delta(dirN<N>(d));
      levels.push_back(box);
    }
    mLevels = std::move(levels);
  }

  level_pos operator()(const level_pos& p, dirN<N> d) const {
    if (p.second >= mLevels.size()) return mBase->neighbour(position<level_pos>(p), d).value();
    const level_box& box = mLevels[p.second];
    vec r;
    const bool inside = p.first.plus(box.steps[d.value], r) && box.left <= r.x &&
                        r.x < box.right && box.top <= r.y && r.y < box.bottom;
    // Off the rectangle the union keeps the component index with the undefined cell.
    return level_pos(inside ? r : vec(), p.second);
  }

 private:
  struct level_box {
    int left;
    int right;
    int top;
    int bottom;
    vec steps[N];
  };

  const topology<level_pos, dirN<N>>* mBase;
  std::vector<level_box> mLevels;  // empty unless the base is a union of rectangles
};

// Cells merged into classes by glues. Every position it hands out is canonical: its cell is
// the class representative and its orientation is read in the representative's frame.
template <class P, class D, class S, class G>
class glue_topology : public transforming_topology<P, D, S> {
 public:
  using value_type = pair_of<P, S>;
  using cut = typename blocking_topology<P, D>::cut;
  // (a, (b, s)): cells a and b become one; s maps a's direction frame to b's.
  using glue = std::pair<P, value_type>;
  using visitor = typename topology<value_type, D>::visitor;
  using topology<value_type, D>::for_each_neighbour;

  glue_topology(const topology<P, D>& base, const std::vector<cut>& cuts,
                const direction_set<D>& dirs, const std::vector<glue>& glues,
                std::shared_ptr<const chart<P>> cells)
      : mBase(&mCuts), mDirections(&dirs), mCuts(base, cuts, dirs), mCellChart(std::move(cells)),
        mRepresentative(mCellChart.get()), mMembers(mCellChart.get()),
        mHolonomy(mCellChart.get()), mFrame(mCellChart.get()), mFind(mCellChart.get()),
        mMove(base), mDirectionList(dirs.begin(), dirs.end()) {
    container<P, bool> resolved(mCellChart.get());
    mCellChart->for_each([&](position<P> c) {
      mRepresentative[c] = c.value();
      mMembers[c] = {c.value()};
      return true;
    });
    merge(glues);
    mCellChart->for_each([&](position<P> c) {
      resolved[mRepresentative[c]] = true;
      return true;
    });
    std::set<glue> pending = propagate_frames(glues, resolved);
    for (const glue& g : pending) {
      const S h = compose(compose(mFrame[g.first], g.second.second), mFrame[g.second.first].inverse());
      mHolonomy[mRepresentative[g.first]].add(h);
    }
    index_classes();
  }

  glue_topology(const glue_topology&) = delete;
  glue_topology& operator=(const glue_topology&) = delete;

  // The cell's representative, with the orientation re-expressed in the representative's frame.
  value_type canonical(value_type p) const {
    const int i = cell_index(p.first);
    return value_type(mRepresentative.by_index(i), compose(p.second, mFrame.by_index(i).inverse()));
  }

  position<value_type> neighbour(position<value_type> p, D d) const override {
    if (p.none) return position<value_type>();
    const int i = mFind(p.first);
    if (i < 0) return position<value_type>();
    // A plain cell leaves from itself with no cut to test: its entry is not needed.
    if (flagged(mPlain, i)) return arrive(compose(compose(p.second, S()), S()), p.first, 0, d);
    return move(mCellData[static_cast<std::size_t>(i)], p.second, d);
  }

  // The cell of p is looked up once for all directions.
  void for_each_neighbour(position<value_type> p, visitor f) const override {
    const cell_data* c = cell_of(p);
    for (D d : *mDirections) {
      if (!f(c == nullptr ? position<value_type>() : move(*c, p.second, d))) return;
    }
  }

  void append_neighbours(position<value_type> p,
                         std::vector<position<value_type>>& out) const override {
    each_neighbour(p, [&out](const position<value_type>& q) { out.push_back(q); });
  }

  // The walk of append_neighbours, handed to f: inline for callers that know the type.
  template <class F>
  void each_neighbour(const position<value_type>& p, F&& f) const {
    const cell_data* c = cell_of(p);
    for (D d : mDirectionList) f(c == nullptr ? position<value_type>() : move(*c, p.second, d));
  }

  const topology<P, D>* mBase;
  const direction_set<D>* mDirections;
  blocking_topology<P, D> mCuts;
  std::shared_ptr<const chart<P>> mCellChart;
  container<P, P> mRepresentative;
  container<P, std::set<P>> mMembers;
  container<P, G> mHolonomy;
  container<P, S> mFrame;

 private:
  using traits = direction_traits<D>;
  static_assert(traits::count <= 32, "a cut mask holds one bit per direction");

  // A member of a class, with what a move out of the class reads of it.
  struct member {
    P cell;
    S frame;
    std::uint32_t cuts;  // bit d set: the move in direction d is cut
  };

  // A class of several members or with a holonomy: its members in set order and the
  // holonomy's elements in enumeration order, as ranges of mMemberList and mTurnList.
  struct class_data {
    int first_member;
    int member_count;
    int first_turn;
    int turn_count;
  };

  // Per chart index, derived from the tables above once they are complete; a move reads only
  // this entry for the cell it leaves and the one for the cell it reaches.
  struct cell_data {
    P representative;
    S frame_inverse;        // from this cell's frame back to the representative's
    std::uint32_t cuts = 0;  // bit d set: the move in direction d is cut
    // -1 for a cell that is a class of its own with only the identity as holonomy (the move
    // then needs no class data); otherwise the class in mClasses.
    int group = -1;
  };

  int cell_index(const P& cell) const {
    const position<P> c(cell);
    TESSEL_CHECK(mCellChart->contains(c));
    return mCellChart->index(c);
  }

  const cell_data* cell_of(const position<value_type>& p) const {
    if (p.none) return nullptr;
    const int i = mFind(p.first);
    return i < 0 ? nullptr : &mCellData[static_cast<std::size_t>(i)];
  }

  // Leaves the class of c through the first member (set order) and holonomy element
  // (enumeration order) whose transformed move is neither cut nor off the chart. A class of one
  // cell with trivial holonomy makes exactly one base move.
  position<value_type> move(const cell_data& c, S orientation, D d) const {
    if (c.group < 0) {
      // The general loop below for one member whose frame and only turn are the identity.
      return arrive(compose(compose(orientation, S()), S()), c.representative, c.cuts, d);
    }
    const class_data& group = mClasses[static_cast<std::size_t>(c.group)];
    const member* m = mMemberList.data() + group.first_member;
    const member* const last = m + group.member_count;
    const S* const turns = mTurnList.data() + group.first_turn;
    for (; m != last; ++m) {
      for (int t = 0; t < group.turn_count; ++t) {
        const position<value_type> q =
            arrive(compose(compose(orientation, turns[t]), m->frame), m->cell, m->cuts, d);
        if (!q.none) return q;
      }
    }
    return position<value_type>();
  }

  // The canonical position reached by the move from cell in direction d turned by u, or none
  // when the move is cut or leads off the chart.
  position<value_type> arrive(S u, const P& cell, std::uint32_t cuts, D d) const {
    const D e = u.apply(d);
    // A cut move gives the none position, whose undefined cell no chart contains.
    const bool cut_here = ((cuts >> traits::index(e)) & 1u) != 0;
    const P target = cut_here ? P() : mMove(cell, e);
    const int j = mFind(target);
    if (j < 0) return position<value_type>();
    // Filled in place: built from a temporary pair, the answer would be copied in other widths
    // than its parts were just written in, which stalls the processor in the hot walks.
    position<value_type> q;
    q.none = false;
    if (flagged(mAlone, j)) {
      // A class of its own is its own representative and keeps the identity frame.
      q.first = target;
      q.second = compose(u, S());
    } else {
      const cell_data& reached = mCellData[static_cast<std::size_t>(j)];
      q.first = reached.representative;
      q.second = compose(u, reached.frame_inverse);
    }
    return q;
  }

  static bool flagged(const std::vector<std::uint64_t>& flags, int i) {
    const std::size_t at = static_cast<std::size_t>(i);
    return ((flags[at / 64] >> (at % 64)) & 1u) != 0;
  }

  // Joins the classes of each glue's two cells, in the order given.
  void merge(const std::vector<glue>& glues) {
    for (const glue& g : glues) {
      const P ra = mRepresentative[g.first];
      const P rb = mRepresentative[g.second.first];
      if (ra == rb) continue;
      const std::set<P> moved = mMembers[rb];
      for (const P& m : moved) {
        mMembers[ra].insert(m);
        mRepresentative[m] = ra;
        mMembers[m].clear();
      }
    }
  }

  // Spreads frames from the representatives along the glues, in passes until one makes no
  // progress; returns the glues that closed a cycle (both ends already resolved).
  std::set<glue> propagate_frames(const std::vector<glue>& glues, container<P, bool>& resolved) {
    std::set<glue> pending(glues.begin(), glues.end());
    bool progress = true;
    while (progress) {
      progress = false;
      const std::set<glue> current = std::move(pending);
      pending.clear();
      for (const glue& g : current) {
        P first = g.first;
        P second = g.second.first;
        S t = g.second.second;
        if (resolved[second] && !resolved[first]) {
          std::swap(first, second);
          t = t.inverse();
        }
        if (!resolved[first] || resolved[second]) {
          pending.insert(g);
          continue;
        }
        mFrame[second] = compose(mFrame[first], t);
        resolved[second] = true;
        progress = true;
      }
    }
    return pending;
  }

  // Lays the finished tables out by chart index for the moves. Classes whose holonomy lists the
  // same elements as the first class share its entry in mTurnList.
  void index_classes() {
    const std::size_t size = mRepresentative.mValues.size();
    mCellData.resize(size);
    for (const cut& k : mCuts.mBlocked) {
      const int i = mFind(k.first);
      if (i >= 0) mCellData[static_cast<std::size_t>(i)].cuts |= 1u << traits::index(k.second);
    }
    std::vector<int> group_of_representative(size, -1);
    for (std::size_t i = 0; i < size; ++i) {
      cell_data& data = mCellData[i];
      data.representative = mRepresentative.mValues[i];
      data.frame_inverse = mFrame.mValues[i].inverse();
      if (mFind(data.representative) != static_cast<int>(i)) continue;
      const std::set<P>& members = mMembers.mValues[i];
      const G& holonomy = mHolonomy.mValues[i];
      int turns = 0;
      bool identity_only = true;
      for (S g : holonomy) {
        ++turns;
        identity_only = identity_only && g == S();
      }
      const bool alone =
          members.size() == 1 && mFrame.mValues[i] == S() && turns == 1 && identity_only;
      if (alone) continue;
      class_data group{static_cast<int>(mMemberList.size()), 0, 0, 0};
      for (const P& m : members) {
        const cell_data& other = mCellData[static_cast<std::size_t>(mFind(m))];
        mMemberList.push_back(member{m, mFrame[m], other.cuts});
      }
      group.member_count = static_cast<int>(mMemberList.size()) - group.first_member;
      group.first_turn = static_cast<int>(mTurnList.size());
      for (S g : holonomy) mTurnList.push_back(g);
      group.turn_count = static_cast<int>(mTurnList.size()) - group.first_turn;
      if (!mClasses.empty() && group.turn_count == mClasses.front().turn_count &&
          std::equal(mTurnList.begin() + group.first_turn, mTurnList.end(), mTurnList.begin())) {
        mTurnList.resize(static_cast<std::size_t>(group.first_turn));
        group.first_turn = 0;
      }
      group_of_representative[i] = static_cast<int>(mClasses.size());
      mClasses.push_back(group);
    }
    mAlone.assign((size + 63) / 64, 0);
    mPlain.assign((size + 63) / 64, 0);
    for (std::size_t i = 0; i < size; ++i) {
      const int r = mFind(mCellData[i].representative);
      mCellData[i].group = group_of_representative[static_cast<std::size_t>(r)];
      if (mCellData[i].group >= 0) continue;
      mAlone[i / 64] |= std::uint64_t{1} << (i % 64);
      if (mCellData[i].cuts == 0) mPlain[i / 64] |= std::uint64_t{1} << (i % 64);
    }
  }

  chart_finder<P> mFind;
  base_mover<P, D> mMove;
  std::vector<D> mDirectionList;  // mDirections, read once
  std::vector<cell_data> mCellData;
  // One bit per chart index, a small fraction of mCellData's memory, so that most moves never
  // read it: mAlone marks the cells that are a class of their own (group -1), mPlain those of
  // them that also have no cut move.
  std::vector<std::uint64_t> mAlone;
  std::vector<std::uint64_t> mPlain;
  std::vector<class_data> mClasses;
  std::vector<member> mMemberList;
  std::vector<S> mTurnList;
};

// The glued dungeon space of the game: level cells with an orientation.
using map_topology = glue_topology<level_pos, dirN<8>, symN<8>, dihedral_subgroup<8>>;

namespace detail {
template <class T>
struct is_dir_n : std::false_type {};
template <int N>
struct is_dir_n<dirN<N>> : std::true_type {};
}  // namespace detail

// Any topology's walk, through its virtual append_neighbours into a reused list.
template <class P, class D>
struct virtual_walk {
  const topology<P, D>* steps;
  std::vector<position<P>>* neighbours;

  template <class F>
  void each_neighbour(const position<P>& p, F&& f) const {
    neighbours->clear();
    steps->append_neighbours(p, *neighbours);
    for (const position<P>& n : *neighbours) f(n);
  }
};

// Calls use(walk) with the fastest walk of steps' neighbours, an object whose
// each_neighbour(p, f) hands f every neighbour of p in the topology's order: the library's
// final shapes walk inline, any other topology through its virtual walk into `scratch`.
template <class P, class D, class Use>
void with_neighbour_walk(const topology<P, D>& steps, std::vector<position<P>>& scratch,
                         Use&& use) {
  if constexpr (std::is_same_v<P, vec> && detail::is_dir_n<D>::value) {
    using rectangle = rectangle_topology<direction_traits<D>::count>;
    if (const auto* r = dynamic_cast<const rectangle*>(&steps)) return use(*r);
  }
  if constexpr (std::is_same_v<topology<P, D>, topology<map_pos, dirN<8>>>) {
    if (typeid(steps) == typeid(map_topology)) return use(static_cast<const map_topology&>(steps));
  }
  use(virtual_walk<P, D>{&steps, &scratch});
}

}  // namespace tessel
