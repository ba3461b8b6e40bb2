#pragma once
// Reading a use's arguments by position. A missing value reads as none: a null reference, false, 0 or empty
// text; an asset or object of another type than the one asked reads as none too.

#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/core/ref.h"
#include "game/flow/graph/sm_content_asset.h"

namespace nelva {

inline const ValueData* ValueAt(const UseValues& values, std::size_t index) {
  return index < values.size() ? &values[index] : nullptr;
}

/// The asset, or else the object, that the value at `index` holds, when it is a T.
template <class T>
engine::Ref<T> ObjectAt(const UseValues& values, std::size_t index) {
  const ValueData* value = ValueAt(values, index);
  if (!value) return nullptr;
  engine::Object* object = value->AssetValue().Get();
  if (!object) object = value->ObjectValue().Get();
  return engine::Ref<T>(dynamic_cast<T*>(object));
}

/// Whether the value at `index` holds neither an asset nor an object.
inline bool EmptyAt(const UseValues& values, std::size_t index) {
  const ValueData* value = ValueAt(values, index);
  return !value || (!value->AssetValue() && !value->ObjectValue());
}

inline bool BoolAt(const UseValues& values, std::size_t index) {
  const ValueData* value = ValueAt(values, index);
  return value && value->BoolValue();
}

inline int IntAt(const UseValues& values, std::size_t index) {
  const ValueData* value = ValueAt(values, index);
  return value ? value->IntValue() : 0;
}

inline std::string StringAt(const UseValues& values, std::size_t index) {
  const ValueData* value = ValueAt(values, index);
  return value ? value->StringValue() : std::string();
}

/// An argument of type T at `index`: references through `ObjectAt`, plain values through their readers.
template <class T>
T ArgumentAt(const UseValues& values, std::size_t index) {
  if constexpr (std::is_same_v<T, bool>) {
    return BoolAt(values, index);
  } else if constexpr (std::is_same_v<T, int>) {
    return IntAt(values, index);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return StringAt(values, index);
  } else {
    return ObjectAt<typename T::Element>(values, index);
  }
}

}  // namespace nelva
