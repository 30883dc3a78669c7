// tessel/objects.hpp — object containers that place shared objects on the positions of a
// chart, with ownership locks that keep an object in at most one container at a time.
//
// Contract:
// - An object type T held by a container has the locateable head: members mId (int),
//   mPosition (position<P>) and mLock (const mover<P, T>*), and operations lock(key) and
//   unlock(key). Deriving from locateable<P, T> gives exactly that, with mId taken when the
//   object is made from an id_source<P> that the caller owns: 0, 1, 2, … in creation order, so
//   the objects made from one source are ordered as they were made, and no count runs on from
//   one owner to the next.
// - lock throws std::runtime_error("Tried to lock locateable with foreign lock.") when another
//   key holds the object; unlock additionally throws "Tried to unlock placed locateable." for a
//   placed object. Objects of two id sources held together (one pile, one cross mover) would
//   share ids, and a set ordered by id keeps only one of them: placing or acquiring an object
//   whose id another held object has throws std::runtime_error("Tried to hold two locateables
//   of one id together."). Every other refusal of a container is silent (ask the can_
//   operations).
// - Life of an object: acquire -> place -> move* -> remove -> release.
// - take, at, move_from and pile stop with a check failure for a position outside the chart;
//   no operation touches memory outside the container's slots, and null objects are refused.
// - Containers have no virtual destructor: own them through their concrete type.
#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <stdexcept>

#include "tessel/chart.hpp"
#include "tessel/directions.hpp"

namespace tessel {

template <class P, class T>
class mover;

// Hands out the identities of new objects placed on positions of type P, from 0 up. Its owner
// decides which objects share one order.
template <class P>
class id_source {
 public:
  int next() { return mNext++; }

 private:
  int mNext = 0;
};

// Orders held objects by their identity, so that a walk over a set of them takes the same
// order in every run (addresses differ from run to run). Objects held together take their ids
// from one source, so that no two are equal.
struct by_locateable_id {
  template <class T>
  bool operator()(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) const {
    return a->mId < b->mId;
  }
};

// The sets of held objects, ordered by id, answer for the object itself: one of another source
// with the same id is not it.
template <class Set, class Object>
bool holds_itself(const Set& held, const Object& obj) {
  const auto found = held.find(obj);
  return found != held.end() && *found == obj;
}

// Fails loudly where the set would keep the other object of obj's id and drop obj.
template <class Set, class Object>
void require_distinct_id(const Set& held, const Object& obj) {
  const auto found = held.find(obj);
  if (found != held.end() && *found != obj)
    throw std::runtime_error("Tried to hold two locateables of one id together.");
}

// The head every held object begins with.
template <class P, class T>
struct locateable {
  explicit locateable(id_source<P>& ids) : mId(ids.next()) {}

  int mId;
  position<P> mPosition;
  const mover<P, T>* mLock = nullptr;

  void lock(const mover<P, T>* key) {
    if (mLock != nullptr && mLock != key) {
      throw std::runtime_error("Tried to lock locateable with foreign lock.");
    }
    mLock = key;
  }

  void unlock(const mover<P, T>* key) {
    lock(key);
    if (!mPosition.none) throw std::runtime_error("Tried to unlock placed locateable.");
    mLock = nullptr;
  }
};

// The key that locks objects.
template <class P, class T>
class mover {
 public:
  virtual void release(std::shared_ptr<T> obj) { obj->unlock(this); }
  virtual void acquire(std::shared_ptr<T> obj) { obj->lock(this); }
};

// A mover that also keeps every object it acquired alive until it releases it.
template <class P, class T>
class cross_mover : public mover<P, T> {
 public:
  void acquire(std::shared_ptr<T> obj) override {
    require_distinct_id(mHeld, obj);
    mover<P, T>::acquire(obj);
    mHeld.insert(obj);
  }

  void release(std::shared_ptr<T> obj) override {
    mover<P, T>::release(obj);
    if (holds_itself(mHeld, obj)) mHeld.erase(obj);
  }

  std::set<std::shared_ptr<T>, by_locateable_id> mHeld;
};

template <class P, class T>
class object_container_base {
 public:
  using object = std::shared_ptr<T>;

  // The changing operations take their own copy of the object, so that an argument naming a
  // slot's object stays alive while the slot is cleared; the questions take references.
  virtual void acquire(object obj) = 0;
  virtual void release(object obj) = 0;
  virtual void place(object obj, position<P> pos) = 0;
  virtual void remove(object obj) = 0;
  virtual void move(object obj, position<P> pos) = 0;
  virtual bool can_acquire(const object& obj) const = 0;
  virtual bool can_release(const object& obj) const = 0;
  virtual bool can_place(const object& obj, const position<P>& pos, bool moving) const = 0;
  virtual bool can_remove(const object& obj) const = 0;
  virtual bool can_move(const object& obj, const position<P>& pos) const = 0;
  virtual bool holds(const position<P>& pos, const object& obj) const = 0;
  virtual bool full(const position<P>& pos) const = 0;
  virtual bool owns(const object& obj) const = 0;

 protected:
  ~object_container_base() = default;
};

// A container whose key is its own mover part M.
template <class P, class T, class M>
class mover_container : public object_container_base<P, T>, public M {
 public:
  using object = std::shared_ptr<T>;

  void acquire(object obj) override {
    if (can_acquire(obj)) M::acquire(obj);
  }

  void release(object obj) override {
    if (can_release(obj)) M::release(obj);
  }

  bool can_acquire(const object& obj) const override {
    return obj != nullptr && (obj->mLock == nullptr || owns(obj));
  }

  bool can_release(const object& obj) const override {
    return can_acquire(obj) && obj->mPosition.none;
  }

  bool owns(const object& obj) const override { return obj != nullptr && obj->mLock == key(); }

  bool can_remove(const object& obj) const override { return can_acquire(obj); }

  bool can_move(const object& obj, const position<P>& pos) const override {
    return can_remove(obj) && this->can_place(obj, pos, true);
  }

  void move(object obj, position<P> pos) override {
    if (!can_move(obj, pos)) return;
    this->remove(obj);
    this->place(obj, pos);
  }

 protected:
  ~mover_container() = default;

  const mover<P, T>* key() const { return static_cast<const M*>(this); }

  // The shared rule of both containers; `placed_here` tells whether pos already holds obj.
  bool placement_allowed(const object& obj, bool placed_here, bool moving, bool is_full) const {
    if (placed_here) return true;
    if (!obj->mPosition.none && !moving) return false;
    return !is_full;
  }
};

template <class P, class T>
using plain_mover_container = mover_container<P, T, mover<P, T>>;

// At most one object per position; an empty slot holds a null pointer.
template <class P, class T, class MC = plain_mover_container<P, T>>
class unique_container : public MC, private container<P, std::shared_ptr<T>> {
  using slots = container<P, std::shared_ptr<T>>;

 public:
  using object = std::shared_ptr<T>;

  explicit unique_container(const chart<P>* cells) : slots(cells) {}

  bool can_place(const object& obj, const position<P>& pos, bool moving) const override {
    return placeable_slot(obj, pos, moving) >= 0;
  }

  void place(object obj, position<P> pos) override {
    const int i = placeable_slot(obj, pos, false);
    if (i < 0) return;
    settle(obj, pos, i);
  }

  // The answer of remove followed by place, with the target slot looked up once: once the move
  // is allowed, the removal leaves that slot empty or holding obj, so the placement succeeds.
  void move(object obj, position<P> pos) override {
    if (!this->can_remove(obj)) return;
    const int i = placeable_slot(obj, pos, true);
    if (i < 0) return;
    remove(obj);
    settle(obj, pos, i);
  }

  void remove(object obj) override {
    if (!this->can_remove(obj)) return;
    // Only a slot that really holds the object is cleared: a stale or missing position must
    // not empty another object's slot or index outside the chart.
    const int i = slots::find(obj->mPosition);
    if (i >= 0 && slots::by_index(i) == obj) slots::by_index(i) = nullptr;
    obj->lock(this->key());
    obj->mPosition = position<P>();
  }

  bool holds(const position<P>& pos, const object& obj) const override {
    const int i = slots::find(pos);
    return i >= 0 && slots::by_index(i) == obj;
  }

  bool full(const position<P>& pos) const override {
    const int i = slots::find(pos);
    return i >= 0 && slots::by_index(i) != nullptr;
  }

  object take(position<P> pos) {
    object r = slots::operator[](pos);
    remove(r);
    return r;
  }

  void move_from(position<P> from, position<P> to) { this->move(slots::operator[](from), to); }

  object at(position<P> pos) const { return slots::operator[](pos); }
  // The object in the slot of chart index i (null when empty), for walks in chart order.
  const object& at_index(int i) const { return slots::by_index(i); }

 private:
  // The slot that may take obj at pos, or -1: the chart's slot is looked up once for all the
  // questions of the placement rule.
  int placeable_slot(const object& obj, const position<P>& pos, bool moving) const {
    const int i = slots::find(pos);
    if (i < 0 || !this->owns(obj)) return -1;
    const object& here = slots::by_index(i);
    return this->placement_allowed(obj, here == obj, moving, here != nullptr) ? i : -1;
  }

  void settle(const object& obj, const position<P>& pos, int slot) {
    slots::by_index(slot) = obj;
    obj->lock(this->key());
    obj->mPosition = pos;
  }
};

// Up to mCapacity objects per position, each position's set ordered by object identity.
template <class P, class T, class MC = plain_mover_container<P, T>>
class pile_container : public MC,
                       private container<P, std::set<std::shared_ptr<T>, by_locateable_id>> {
  using slots = container<P, std::set<std::shared_ptr<T>, by_locateable_id>>;

 public:
  using object = std::shared_ptr<T>;

  pile_container(const chart<P>* cells, unsigned capacity) : slots(cells), mCapacity(capacity) {}

  bool can_place(const object& obj, const position<P>& pos, bool moving) const override {
    if (!in_chart(pos) || !this->owns(obj)) return false;
    return this->placement_allowed(obj, holds(pos, obj), moving, full(pos));
  }

  void place(object obj, position<P> pos) override {
    if (!can_place(obj, pos, false)) return;
    require_distinct_id(slots::operator[](pos), obj);
    slots::operator[](pos).insert(obj);
    obj->lock(this->key());
    obj->mPosition = pos;
  }

  // Even when the object is held elsewhere this re-locks it, which raises the foreign-lock
  // error instead of silently dropping the request.
  void remove(object obj) override {
    if (obj == nullptr) return;
    if (this->can_remove(obj) && in_chart(obj->mPosition) &&
        holds_itself(slots::operator[](obj->mPosition), obj)) {
      slots::operator[](obj->mPosition).erase(obj);
    }
    obj->lock(this->key());
    obj->mPosition = position<P>();
  }

  bool holds(const position<P>& pos, const object& obj) const override {
    return in_chart(pos) && holds_itself(slots::operator[](pos), obj);
  }

  bool full(const position<P>& pos) const override {
    return !in_chart(pos) || slots::operator[](pos).size() >= mCapacity;
  }

  using pile_set = std::set<object, by_locateable_id>;
  const pile_set& pile(position<P> pos) const { return slots::operator[](pos); }

  unsigned mCapacity;

 private:
  bool in_chart(const position<P>& pos) const { return slots::find(pos) >= 0; }
};

}  // namespace tessel
