#pragma once
// `Callback<Args...>` is an owner and one of its member functions: comparable, so that it can be removed again,
// free of allocation, and skipped once its owner is gone.

#include <cstring>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <class T>
  requires std::is_base_of_v<Object, T> Callback(T* owner, void (T::*method)(Args...)) : owner_(owner->Id()), thunk_(&Invoke<T>) {
    static_assert(sizeof(method) <= sizeof(method_));
    std::memcpy(method_, &method, sizeof(method));
  }

  /// Calls the owner's method; does nothing when the owner is gone or the callback is empty.
  void operator()(Args... args) const {
    if (!thunk_) return;
    if (Object* owner = ObjectTable::Current()->Find(owner_)) thunk_(owner, method_, args...);
  }

  bool Alive() const { return thunk_ && ObjectTable::Current()->Find(owner_); }
  explicit operator bool() const { return thunk_ != nullptr; }
  ObjectId Owner() const { return owner_; }

  friend bool operator==(const Callback& a, const Callback& b) {
    return a.owner_ == b.owner_ && a.thunk_ == b.thunk_ && std::memcmp(a.method_, b.method_, sizeof(method_)) == 0;
  }

 private:
  using Storage = unsigned char[16];

  template <class T>
  static void Invoke(Object* owner, const Storage& storage, Args... args) {
    void (T::*method)(Args...);
    std::memcpy(&method, storage, sizeof(method));
    (static_cast<T*>(owner)->*method)(args...);
  }

  ObjectId owner_;
  void (*thunk_)(Object*, const Storage&, Args...) = nullptr;
  alignas(8) Storage method_{};
};

}  // namespace engine
