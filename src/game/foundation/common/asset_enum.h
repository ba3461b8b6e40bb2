#pragma once
// An enumeration that grows by assets instead of code: each value is an `AssetValue` asset holding an int, and a
// field of type `AssetEnum` stores the int of the chosen value (content: {"_enumValue": 3}). Values and fields
// compare by their ints; a missing value (never set, or destroyed) equals nothing.
//
// Subclasses of AssetEnum name their own value class in `GetEnumType` (item kinds, for one). A subclass that
// overrides one `Equals` should bring the others back with `using AssetEnum::Equals`.

#include "engine/content/asset.h"
#include "engine/core/ref.h"

namespace engine {
class TypeInfo;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace nelva {

class AssetEnum;

class AssetValue : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<AssetValue>& type);

  bool Equals(const AssetEnum& other) const;
  bool Equals(engine::Ref<AssetValue> other) const;
  /// The forms for any object: false when it is missing or of another class.
  bool Equals(const AssetEnum* other) const;
  bool Equals(const engine::Object* other) const;

  operator int() const { return enumValue; }

  int enumValue = 0;  ///< authored
};

class AssetEnum {
 public:
  static void Describe(engine::TypeBuilder<AssetEnum>& type);

  AssetEnum() = default;
  explicit AssetEnum(int value) : _enumValue(value) {}
  AssetEnum(const AssetEnum&) = default;
  AssetEnum& operator=(const AssetEnum&) = default;
  virtual ~AssetEnum() = default;

  int enumValue() const { return _enumValue; }

  virtual bool Equals(const AssetEnum& other) const;
  virtual bool Equals(engine::Ref<AssetValue> other) const;
  /// The class whose assets are the values of this enumeration.
  virtual const engine::TypeInfo& GetEnumType() const;

  /// The forms for any object: false when it is missing, true for this very field, else by class.
  bool Equals(const AssetEnum* other) const;
  bool Equals(const engine::Object* other) const;

  friend bool operator==(const AssetEnum& a, engine::Ref<AssetValue> b) { return a.Equals(b); }

  int _enumValue = 0;  ///< authored: the int of the chosen value
};

}  // namespace nelva
