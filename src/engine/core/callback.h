#pragma once
// `Callback<Args...>` is an owner and one of its member functions: comparable, so that it can be removed again,
// free of allocation, and skipped once its owner is gone.

#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <class... Args>
class Callback {
 public:
  Callback() = default;

  /// The method is kept as a member of `Object`, which T derives from, so that a call needs no thunk that
  /// restores T: calling it on the owner, which is a T, is the original member's call.
  /// The method may be declared by T or by one of its bases.
  template <class T, class M>
  requires std::is_base_of_v<Object, M> && std::is_base_of_v<M, T> Callback(T* owner, void (M::*method)(Args...))
      : owner_(owner->Id()), method_(static_cast<Method>(method)) {}

  /// Calls the owner's method; does nothing when the owner is gone or the callback is empty.
  void operator()(Args... args) const {
    if (!method_) return;
    if (Object* owner = ObjectTable::Current()->Find(owner_)) (owner->*method_)(args...);
  }

  bool Alive() const { return method_ && ObjectTable::Current()->Find(owner_); }
  explicit operator bool() const { return method_ != nullptr; }
  ObjectId Owner() const { return owner_; }

  friend bool operator==(const Callback& a, const Callback& b) { return a.owner_ == b.owner_ && a.method_ == b.method_; }

 private:
  using Method = void (Object::*)(Args...);

  ObjectId owner_;
  Method method_ = nullptr;
};

}  // namespace engine
