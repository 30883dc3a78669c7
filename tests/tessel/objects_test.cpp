/*
 * Exercises the containers that put shared objects on the cells of a chart, here a 4 by 3 grid,
 * holding one object per cell or a bounded pile. An object goes through a fixed order of calls:
 * acquire locks it to one container, place puts it on a cell, move shifts it, remove or take lifts
 * it off, and release gives up the lock. The container's cells and the object's own mPosition and
 * mLock must agree throughout, so the tests check both sides. They also separate requests that are
 * quietly refused from those that throw.
 */
#include "tessel/objects.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "check_failure_matcher.hpp"

namespace {

using tessel::aligned_grid;
using tessel::position;
using tessel::vec;

// The smallest object the containers accept: it adds nothing to its base, which draws the id from
// the given source and carries the position and the lock.
struct token : tessel::locateable<vec, token> {
  explicit token(tessel::id_source<vec>& ids) : locateable(ids) {}
};
using token_ptr = std::shared_ptr<token>;
using unique = tessel::unique_container<vec, token>;
using pile = tessel::pile_container<vec, token>;
using crossing =
    tessel::unique_container<vec, token,
                             tessel::mover_container<vec, token, tessel::cross_mover<vec, token>>>;

// Turns a thrown std::runtime_error into its text, so that a test can compare the exact message. A
// call that throws nothing yields "no error", which fails such a comparison readably; exceptions
// of other types pass through.
template <class F>
std::string runtime_error_of(F&& f) {
  try {
    f();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "no error";
}

class Containers : public ::testing::Test {
 protected:
  aligned_grid mGrid{4, 3};
  // Must stay declared above mToken, whose initializer draws from it. As mToken is the first to
  // draw, it has id 0 in every test.
  tessel::id_source<vec> mIds;
  token_ptr mToken = std::make_shared<token>(mIds);
};

TEST_F(Containers, IdsFollowCreationOrderWithinTheirOwnSource) {
  const token first(mIds);
  const token second(mIds);
  EXPECT_EQ(first.mId, mToken->mId + 1);
  EXPECT_EQ(second.mId, first.mId + 1);
  tessel::id_source<vec> fresh;  // another owner's objects count from 0 again
  // Each temporary is destroyed at the end of its statement, yet the next one gets 1: an id is not
  // handed out again.
  EXPECT_EQ(token(fresh).mId, 0);
  EXPECT_EQ(token(fresh).mId, 1);
}

TEST_F(Containers, LifeCycleOfAnObject) {
  unique cells(&mGrid);
  cells.place(mToken, vec(1, 1));  // not acquired yet
  EXPECT_TRUE(mToken->mPosition.none);
  EXPECT_FALSE(cells.holds(vec(1, 1), mToken));

  cells.acquire(mToken);
  EXPECT_TRUE(cells.owns(mToken));
  cells.place(mToken, vec(1, 1));
  EXPECT_TRUE(cells.holds(vec(1, 1), mToken));
  EXPECT_EQ(mToken->mPosition.value(), vec(1, 1));
  EXPECT_EQ(cells.at(vec(1, 1)), mToken);

  cells.place(mToken, vec(2, 2));  // placing again is no move
  EXPECT_EQ(cells.at(vec(2, 2)), nullptr);

  cells.move(mToken, vec(3, 2));
  EXPECT_EQ(cells.at(vec(1, 1)), nullptr);
  EXPECT_EQ(cells.at(vec(3, 2)), mToken);

  cells.release(mToken);  // still placed: refused
  EXPECT_TRUE(cells.owns(mToken));

  cells.remove(mToken);
  EXPECT_TRUE(mToken->mPosition.none);
  EXPECT_TRUE(cells.owns(mToken));  // removed objects stay locked
  EXPECT_EQ(cells.at(vec(3, 2)), nullptr);

  cells.release(mToken);
  EXPECT_EQ(mToken->mLock, nullptr);
}

TEST_F(Containers, UniqueCellRefusesASecondObject) {
  unique cells(&mGrid);
  const token_ptr other = std::make_shared<token>(mIds);
  for (const token_ptr& t : {mToken, other}) cells.acquire(t);
  cells.place(mToken, vec(0, 0));
  cells.place(other, vec(1, 0));
  cells.place(other, vec(0, 0));
  // The place above would fail on any cell, since other already stands on one. Only this move
  // shows that the occupied cell itself refuses.
  cells.move(other, vec(0, 0));
  EXPECT_EQ(cells.at(vec(0, 0)), mToken);
  EXPECT_EQ(other->mPosition.value(), vec(1, 0));
  EXPECT_TRUE(cells.full(vec(0, 0)));
  EXPECT_FALSE(cells.full(vec(2, 0)));

  // The cell is full, but with the object being moved, which must neither block itself nor be
  // lost.
  cells.move(mToken, vec(0, 0));  // onto its own cell
  EXPECT_EQ(cells.at(vec(0, 0)), mToken);
  EXPECT_EQ(mToken->mPosition.value(), vec(0, 0));

  // Names the object by its cell, so this also shows that the refused calls left other at (1, 0).
  cells.move_from(vec(1, 0), vec(2, 2));
  EXPECT_EQ(cells.at(vec(2, 2)), other);
}

TEST_F(Containers, RefusesPositionsOutsideTheChartAndNullObjects) {
  unique cells(&mGrid);
  cells.acquire(mToken);
  // Two ways to be off the chart: a position that is none, and x = 4 where the columns run from 0
  // to 3.
  for (const position<vec>& outside : {position<vec>(), position<vec>(vec(4, 0))}) {
    EXPECT_FALSE(cells.can_place(mToken, outside, false));
    cells.place(mToken, outside);
    EXPECT_FALSE(cells.holds(outside, mToken));
    EXPECT_FALSE(cells.full(outside));
  }
  EXPECT_TRUE(mToken->mPosition.none);

  const token_ptr nothing;
  EXPECT_FALSE(cells.can_acquire(nothing));
  EXPECT_FALSE(cells.can_place(nothing, vec(0, 0), false));
  cells.place(nothing, vec(0, 0));
  cells.remove(nothing);
  EXPECT_EQ(cells.at(vec(0, 0)), nullptr);

  // Placing off the chart is quietly refused, but reading, taking or moving from such a cell has
  // no object to answer with and raises a check failure.
  EXPECT_CHECK_FAILURE(cells.at(vec(4, 0)), "!p.none && mIndex->contains(p)", "chart.hpp");
  EXPECT_CHECK_FAILURE(cells.take(position<vec>()), "!p.none && mIndex->contains(p)", "chart.hpp");
  EXPECT_CHECK_FAILURE(cells.move_from(vec(0, -1), vec(0, 0)), "!p.none && mIndex->contains(p)",
                       "chart.hpp");
}

TEST_F(Containers, TakeRemovesAndTakeOfEmptyCellGivesNull) {
  unique cells(&mGrid);
  EXPECT_EQ(cells.take(vec(2, 1)), nullptr);
  cells.acquire(mToken);
  cells.place(mToken, vec(2, 1));
  EXPECT_EQ(cells.take(vec(2, 1)), mToken);
  EXPECT_TRUE(mToken->mPosition.none);
  EXPECT_EQ(cells.at(vec(2, 1)), nullptr);
  EXPECT_TRUE(cells.owns(mToken));
}

TEST_F(Containers, AtIndexReadsTheSlotOfAChartIndex) {
  unique cells(&mGrid);
  cells.acquire(mToken);
  cells.place(mToken, vec(2, 1));
  EXPECT_EQ(cells.at_index(mGrid.index(vec(2, 1))), mToken);
  EXPECT_EQ(cells.at_index(0), nullptr);
  // Valid indices run from 0 to size() - 1, so size() is the first one past the end.
  EXPECT_THROW(cells.at_index(mGrid.size()), tessel::check_failure);
  EXPECT_THROW(cells.at_index(-1), tessel::check_failure);
}

TEST_F(Containers, ForeignContainerCannotTakeAnObject) {
  unique first(&mGrid);
  unique second(&mGrid);
  first.acquire(mToken);
  first.place(mToken, vec(0, 0));
  // Acquiring an object that another container has locked does nothing and does not throw; the
  // direct lock call below does throw.
  second.acquire(mToken);
  EXPECT_FALSE(second.owns(mToken));
  second.place(mToken, vec(1, 1));
  EXPECT_EQ(second.at(vec(1, 1)), nullptr);
  EXPECT_EQ(runtime_error_of([&] { mToken->lock(&second); }),
            "Tried to lock locateable with foreign lock.");
  // The right container asks here, but the token still stands on a cell. Unlocking it directly
  // throws, where release would just refuse.
  EXPECT_EQ(runtime_error_of([&] { mToken->unlock(&first); }),
            "Tried to unlock placed locateable.");
  EXPECT_TRUE(first.holds(vec(0, 0), mToken));
}

TEST_F(Containers, APileListsItsObjectsByIdentityNotByAddress) {
  pile heaps(&mGrid, 10);
  std::vector<token_ptr> tokens;
  for (int i = 0; i < 8; ++i) {
    tokens.push_back(std::make_shared<token>(mIds));
    // Gives 100, 97, 94 and so on down to 79 for i = 7. The ids are set before placing because the
    // pile is ordered by them.
    tokens.back()->mId = 100 - 3 * i;  // identities that run against the order of allocation
  }
  // A mixed order, so that the ascending list expected below cannot come from the order of placing
  // either.
  for (int i : {5, 0, 7, 2, 6, 1, 3, 4}) {
    heaps.acquire(tokens[i]);
    heaps.place(tokens[i], vec(1, 2));
  }
  std::vector<int> ids;
  for (const token_ptr& t : heaps.pile(vec(1, 2))) ids.push_back(t->mId);
  EXPECT_EQ(ids, (std::vector<int>{79, 82, 85, 88, 91, 94, 97, 100}));
}

TEST_F(Containers, PileHoldsUpToItsCapacity) {
  pile heaps(&mGrid, 10);
  for (int i = 0; i < 10; ++i) {
    const token_ptr t = std::make_shared<token>(mIds);
    heaps.acquire(t);
    heaps.place(t, vec(1, 2));
    EXPECT_TRUE(heaps.holds(vec(1, 2), t));
  }
  EXPECT_TRUE(heaps.full(vec(1, 2)));
  heaps.acquire(mToken);
  heaps.place(mToken, vec(1, 2));
  EXPECT_TRUE(mToken->mPosition.none);
  EXPECT_EQ(heaps.pile(vec(1, 2)).size(), 10u);
  // A pile counts a position off the chart as full, whereas the unique container answers false for
  // it.
  EXPECT_TRUE(heaps.full(position<vec>()));
  EXPECT_TRUE(heaps.full(vec(-1, 0)));
  EXPECT_FALSE(heaps.full(vec(0, 0)));

  // Needs no second acquire: the refused place left the token locked to this container.
  heaps.place(mToken, vec(0, 0));
  heaps.move(mToken, vec(1, 2));  // full: refused
  EXPECT_EQ(mToken->mPosition.value(), vec(0, 0));
  heaps.remove(mToken);
  EXPECT_TRUE(heaps.pile(vec(0, 0)).empty());
  heaps.release(mToken);
  EXPECT_EQ(mToken->mLock, nullptr);
}

TEST_F(Containers, PileRemoveOfForeignObjectRaisesTheLockError) {
  pile mine(&mGrid, 3);
  pile theirs(&mGrid, 3);
  theirs.acquire(mToken);
  theirs.place(mToken, vec(2, 2));
  // Unlike place, which ignores an object locked elsewhere, removing one throws and leaves it
  // where it stands.
  EXPECT_EQ(runtime_error_of([&] { mine.remove(mToken); }),
            "Tried to lock locateable with foreign lock.");
  EXPECT_TRUE(theirs.holds(vec(2, 2), mToken));
}

TEST_F(Containers, CrossMoverKeepsObjectsAliveUntilReleased) {
  crossing cells(&mGrid);
  std::weak_ptr<token> watch;
  {
    // The only strong reference outside the container, gone when this block ends. As the token is
    // also off its cell by then, mHeld alone keeps it alive.
    const token_ptr t = std::make_shared<token>(mIds);
    watch = t;
    cells.acquire(t);
    cells.place(t, vec(3, 0));
    cells.remove(t);
  }
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(cells.mHeld.size(), 1u);
  // The temporary from lock() lives until the end of this statement, so expiry can be checked only
  // in the next one.
  cells.release(watch.lock());
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(cells.mHeld.empty());
}

// Two id sources give two objects of id 0; held together, a set by id would keep one and
// answer for both. Placing or acquiring the second fails loudly instead, and leaves it out.
TEST_F(Containers, ObjectsOfTwoIdSourcesHeldTogetherFailLoudly) {
  tessel::id_source<vec> other_ids;
  const token_ptr stranger = std::make_shared<token>(other_ids);
  ASSERT_EQ(stranger->mId, mToken->mId);
  const std::string error = "Tried to hold two locateables of one id together.";

  pile heaps(&mGrid, 5);
  heaps.acquire(mToken);
  // A pile accepts both, since ids clash only within one cell. The crossing container below holds
  // objects from acquire on, so there the second acquire already fails.
  heaps.acquire(stranger);
  heaps.place(mToken, vec(1, 1));
  EXPECT_EQ(runtime_error_of([&] { heaps.place(stranger, vec(1, 1)); }), error);
  EXPECT_TRUE(stranger->mPosition.none);
  EXPECT_FALSE(heaps.holds(vec(1, 1), stranger));
  EXPECT_TRUE(heaps.holds(vec(1, 1), mToken));
  heaps.place(stranger, vec(2, 1));  // apart, both are held
  EXPECT_TRUE(heaps.holds(vec(2, 1), stranger));
  EXPECT_EQ(runtime_error_of([&] { heaps.move(stranger, vec(1, 1)); }), error);  // nor by a move
  EXPECT_FALSE(heaps.holds(vec(1, 1), stranger));
  EXPECT_TRUE(heaps.holds(vec(1, 1), mToken));
  heaps.remove(stranger);  // removing the one takes nothing of the other
  EXPECT_TRUE(heaps.holds(vec(1, 1), mToken));

  crossing cells(&mGrid);
  // Each source has given out 0 already, so both of these get id 1.
  const token_ptr mine = std::make_shared<token>(mIds);
  const token_ptr theirs = std::make_shared<token>(other_ids);
  ASSERT_EQ(mine->mId, theirs->mId);
  cells.acquire(mine);
  EXPECT_EQ(runtime_error_of([&] { cells.acquire(theirs); }), error);
  EXPECT_EQ(theirs->mLock, nullptr);
  EXPECT_EQ(cells.mHeld.size(), 1u);
  cells.release(theirs);  // not held: nothing of the other goes
  EXPECT_EQ(cells.mHeld.size(), 1u);
}

TEST_F(Containers, CrossMoverOrdersHeldObjectsById) {
  crossing cells(&mGrid);
  // Has id 1 against 0 for mToken and is acquired first, so finding mToken at the front shows
  // order by id, not by arrival.
  const token_ptr later = std::make_shared<token>(mIds);
  cells.acquire(later);
  cells.acquire(mToken);
  ASSERT_EQ(cells.mHeld.size(), 2u);
  EXPECT_EQ(*cells.mHeld.begin(), mToken);
}

}  // namespace
