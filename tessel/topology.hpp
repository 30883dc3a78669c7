// tessel/topology.hpp — topologies: which position lies next to a position in a direction.
// Plain grids (cartesian, rectangle), grids side by side (union) and cut connections
// (blocking); the glued space is in glue_topology.hpp.
//
// Contract:
// - Topologies are immutable after construction. Moves that lead nowhere give the none
//   position (rectangle, blocking) or, for a union, a position with the undefined cell and the
//   none flag clear, which no chart contains.
// - Union and blocking topologies point at their components and bases without owning them;
//   those must outlive them.
// - There is no virtual destructor: a topology is destroyed through its concrete type (a
//   shared_ptr made for the concrete type does that).
#pragma once

#include <set>
#include <type_traits>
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
  template <class F,
            class = std::enable_if_t<std::is_void_v<std::invoke_result_t<F&, position<P>>>>>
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

}  // namespace tessel
