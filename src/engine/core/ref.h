#pragma once
// `Ref<T>` is how one object points at another: 8 bytes, usable with T incomplete (dereferencing needs it
// complete). It reads as null once the object is destroyed; dereferencing null throws NullReferenceError.

#include <concepts>
#include <string>
#include <typeinfo>

#include "engine/core/errors.h"
#include "engine/core/object.h"

namespace engine {

[[noreturn]] void ThrowNullReference(const std::type_info& type);

template <class T>
class Ref {
 public:
  using Element = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* object) : id_(object ? AsObject(object)->Id() : ObjectId{}) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  static Ref FromId(ObjectId id) {
    Ref ref;
    ref.id_ = id;
    return ref;
  }

  /// The object, or null when it was never set or is gone.
  T* Get() const noexcept {
    Object* object = ObjectTable::FindCurrent(id_);
    return object ? static_cast<T*>(object) : nullptr;
  }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) ThrowNullReference(typeid(T));
    return *object;
  }
  explicit operator bool() const noexcept { return Get() != nullptr; }

  /// The same object seen as a U, or null when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  ObjectId Id() const { return id_; }
  /// For the content loader, which fills references once their objects exist.
  ObjectId& IdForLoading() { return id_; }
  /// Equal when both point at the same object; two refs to destroyed objects are both null and equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  static const Object* AsObject(const T* object) { return object; }
  ObjectId id_;
};

}  // namespace engine
