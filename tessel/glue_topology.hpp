// tessel/glue_topology.hpp — cells of a base topology merged by glues that may turn or mirror
// the direction frame, such as a stack of levels joined at marked cells.
//
// Contract:
// - Immutable after construction. A move that is cut or leads off the chart gives the none
//   position; positions are canonical (a class of glued cells is named by its representative,
//   the orientation re-expressed in the representative's frame).
// - The glue topology points at its base without owning it (the base must outlive it), owns
//   its blocking layer and shares its chart, so it is neither copied nor moved.
// - neighbour allocates nothing, and for a class of one cell with trivial holonomy it makes
//   exactly one base move.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include "tessel/chart.hpp"
#include "tessel/check.hpp"
#include "tessel/directions.hpp"
#include "tessel/topology.hpp"

namespace tessel {

// A base topology's single move, by value. For a base that is a union of rectangles, the move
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
    const bool inside = p.first.plus(box.steps[d.value], r) && box.left <= r.x && r.x < box.right &&
                        box.top <= r.y && r.y < box.bottom;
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
        mRepresentative(mCellChart.get()), mHolonomy(mCellChart.get()), mFrame(mCellChart.get()),
        mFind(mCellChart.get()), mMove(base), mDirectionList(dirs.begin(), dirs.end()) {
    // The chart visits its cells in index order: each starts as its own representative.
    std::size_t next = 0;
    mCellChart->for_each([&](position<P> c) {
      TESSEL_CHECK(next < mRepresentative.mValues.size());
      mRepresentative.mValues[next++] = c.value();
      return true;
    });
    const std::map<P, std::set<P>> classes = merge(glues);
    // Exactly the representatives are resolved, with the identity frame.
    container<P, bool> resolved(mCellChart.get());
    for (std::size_t i = 0; i < resolved.mValues.size(); ++i)
      resolved.mValues[i] = mFind(mRepresentative.mValues[i]) == static_cast<int>(i);
    std::set<glue> pending = propagate_frames(glues, resolved);
    for (const glue& g : pending) {
      const S h =
          compose(compose(mFrame[g.first], g.second.second), mFrame[g.second.first].inverse());
      mHolonomy[mRepresentative[g.first]].add(h);
    }
    index_classes(classes);
  }

  glue_topology(const glue_topology&) = delete;
  glue_topology& operator=(const glue_topology&) = delete;

  // For a representative, every cell of its class (itself included) in level_pos order; empty
  // for any other cell.
  std::set<P> members(const P& cell) const {
    const int i = cell_index(cell);
    const cell_data& c = mCellData[static_cast<std::size_t>(i)];
    if (mFind(c.representative) != i) return {};
    if (c.group < 0) return {cell};
    const class_data& group = mClasses[static_cast<std::size_t>(c.group)];
    std::set<P> all;
    for (int m = 0; m < group.member_count; ++m)
      all.insert(mMemberList[static_cast<std::size_t>(group.first_member + m)].cell);
    return all;
  }

  // Whether the cell's moves are the base topology's own: it is a class of its own in the
  // identity frame, with only the identity as holonomy, and none of its moves is cut. A move
  // between two plain cells therefore keeps the orientation and reaches the base's cell.
  bool plain(const P& cell) const {
    const int i = mFind(cell);
    return i >= 0 && flagged(mPlain, i);
  }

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
    S frame_inverse;         // from this cell's frame back to the representative's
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

  // Joins the classes of each glue's two cells, in the order given; gives the members of every
  // class of more than one cell by its representative (any other cell is a class of its own).
  std::map<P, std::set<P>> merge(const std::vector<glue>& glues) {
    std::map<P, std::set<P>> classes;
    const auto members_of = [&classes](const P& r) -> std::set<P>& {
      std::set<P>& members = classes[r];
      if (members.empty()) members.insert(r);
      return members;
    };
    for (const glue& g : glues) {
      const P ra = mRepresentative[g.first];
      const P rb = mRepresentative[g.second.first];
      if (ra == rb) continue;
      std::set<P> moved = std::move(members_of(rb));
      classes.erase(rb);
      std::set<P>& joined = members_of(ra);
      for (const P& m : moved) {
        joined.insert(m);
        mRepresentative[m] = ra;
      }
    }
    return classes;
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
  void index_classes(const std::map<P, std::set<P>>& classes) {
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
      const auto merged = classes.find(data.representative);
      const bool single = merged == classes.end();
      const G& holonomy = mHolonomy.mValues[i];
      int turns = 0;
      bool identity_only = true;
      for (S g : holonomy) {
        ++turns;
        identity_only = identity_only && g == S();
      }
      if (single && mFrame.mValues[i] == S() && turns == 1 && identity_only) continue;
      class_data group{static_cast<int>(mMemberList.size()), 0, 0, 0};
      const auto add_member = [&](const P& m) {
        const cell_data& other = mCellData[static_cast<std::size_t>(mFind(m))];
        mMemberList.push_back(member{m, mFrame[m], other.cuts});
      };
      if (single) {
        add_member(data.representative);
      } else {
        for (const P& m : merged->second) add_member(m);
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

// Glued levels of 8-direction grids: level cells with an orientation.
using map_topology = glue_topology<level_pos, dirN<8>, symN<8>, dihedral_subgroup<8>>;

}  // namespace tessel
