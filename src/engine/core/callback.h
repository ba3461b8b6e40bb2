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
      : object_(method ? owner : nullptr), owner_(method ? owner->Id() : ObjectId{}), method_(static_cast<Method>(method)) {}

  /// Calls the owner's method; does nothing when the owner is gone or the callback is empty. The owner is called
  /// through the pointer kept beside its id once the object table says that it still holds that object there;
  /// an empty callback has no owner, so that check alone tells both.
  void operator()(Args... args) const {
    if (ObjectTable::HoldsCurrent(owner_, object_)) [[likely]]
      (object_->*method_)(args...);
  }

  bool Alive() const { return ObjectTable::HoldsCurrent(owner_, object_); }
  explicit operator bool() const { return method_ != nullptr; }
  ObjectId Owner() const { return owner_; }

  friend bool operator==(const Callback& a, const Callback& b) { return a.owner_ == b.owner_ && a.method_ == b.method_; }

 private:
  using Method = void (Object::*)(Args...);

  Object* object_ = nullptr;  ///< the owner, valid only while the table holds it under `owner_`
  ObjectId owner_;
  Method method_ = nullptr;
};

}  // namespace engine
