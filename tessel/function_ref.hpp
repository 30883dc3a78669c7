// tessel/function_ref.hpp — a non-owning reference to a callable, for callbacks passed down
// through virtual operations (neighbour visits, chart walks).
//
// Contract: a function_ref only borrows the callable it was made from; the callable must
// outlive every call through the reference (it does when the reference is a parameter bound to
// a lambda at the call site). Making one allocates nothing.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace tessel {

template <class Signature>
class function_ref;

template <class R, class... Args>
class function_ref<R(Args...)> {
 public:
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, function_ref> &&
                                              std::is_invocable_r_v<R, F&, Args...>>>
  function_ref(F&& callable)  // NOLINT: implicit so that a lambda can be passed directly
      : mObject(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
        mCall([](void* object, Args&&... args) -> R {
          return (*static_cast<std::remove_reference_t<F>*>(object))(std::forward<Args>(args)...);
        }) {}

  // Arguments reach the callable by reference, so a position is not copied once more on its
  // way through.
  R operator()(Args... args) const { return mCall(mObject, std::forward<Args>(args)...); }

 private:
  void* mObject;
  R (*mCall)(void*, Args&&...);
};

}  // namespace tessel
