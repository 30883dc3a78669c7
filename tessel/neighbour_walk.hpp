// tessel/neighbour_walk.hpp — the fastest way to hand a callback every neighbour of a position,
// for loops that walk many positions of one topology (floods, compiled flood graphs).
//
// Contract: with_neighbour_walk(steps, scratch, use) calls use(walk) once; walk.each_neighbour
// (p, f) calls f with each neighbour of p in the topology's direction order, exactly as
// for_each_neighbour would, none results included. The library's final shapes (rectangles and
// glued levels of map_topology) are walked inline; any other topology through its virtual
// append_neighbours into `scratch`, which must outlive the call.
#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "tessel/directions.hpp"
#include "tessel/glue_topology.hpp"
#include "tessel/topology.hpp"

namespace tessel {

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
