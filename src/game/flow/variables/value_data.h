#pragma once
// A tagged value: every value carries all eight fields and only the one of its kind means anything. The
// properties read and write the fields with no check of the kind. A store hands out its own value objects, so a
// caller that keeps a pointer sees later writes.
//
// In content a value is written by what it holds: `true`, `3`, `1.5`, `"text"`, `[x, y, z]`, `{"asset": name}`,
// `{"object": path}`, `null` for none, or `{"int": 3}`-style for an explicit kind (see docs/graphs.md).

#include <cstdint>
#include <string>

#include "engine/content/asset.h"
#include "engine/content/describe.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "game/flow/variables/var_type.h"

namespace nelva {

class ValueData {
 public:
  static void Describe(engine::TypeBuilder<ValueData>& type);

  /// A new value of that kind with every other field at its default.
  static ValueData Create(VarType kind);

  VarType GetVarType() const { return _varType; }
  void SetVarType(VarType kind) { _varType = kind; }
  bool BoolValue() const { return _boolValue; }
  void BoolValue(bool value) { _boolValue = value; }
  std::int32_t IntValue() const { return _intValue; }
  void IntValue(std::int32_t value) { _intValue = value; }
  float FloatValue() const { return _floatValue; }
  void FloatValue(float value) { _floatValue = value; }
  const std::string& StringValue() const { return _stringValue; }
  void StringValue(std::string value) { _stringValue = std::move(value); }
  engine::Ref<engine::Asset> AssetValue() const { return _assetValue; }
  void AssetValue(engine::Ref<engine::Asset> value) { _assetValue = value; }
  engine::Ref<engine::Object> ObjectValue() const { return _objectValue; }
  void ObjectValue(engine::Ref<engine::Object> value) { _objectValue = value; }
  engine::Vector3 Vector3Value() const { return _vector3Value; }
  void Vector3Value(engine::Vector3 value) { _vector3Value = value; }

  /// A new value with all eight fields copied.
  ValueData Clone() const { return *this; }
  /// Copies from `other` the one field of this value's own kind; the kind itself is not copied.
  void SetData(const ValueData& other);
  /// Equal kinds and equal fields of that kind: floats and vectors approximately, objects and assets by identity.
  /// `NOT_SET` is never equal.
  bool EqualsData(const ValueData& other) const;
  /// All eight fields equal, floats exactly.
  bool Equals(const ValueData& other) const;
  std::int32_t GetHashCode() const;

  /// `a + b`; null operands are absent values. Throws on absent operands, different kinds, booleans and assets.
  static ValueData Sum(const ValueData* a, const ValueData* b);
  /// The same reference is equal; an absent operand is unequal to a present one.
  static bool Same(const ValueData* a, const ValueData* b);

  VarType _varType = VarType::NOT_SET;
  bool _boolValue = false;
  std::int32_t _intValue = 0;
  float _floatValue = 0;
  std::string _stringValue;  ///< empty stands for absent
  engine::Ref<engine::Asset> _assetValue;
  engine::Ref<engine::Object> _objectValue;
  engine::Vector3 _vector3Value{0, 0, 0};
};

inline bool operator==(const ValueData& a, const ValueData& b) { return ValueData::Same(&a, &b); }
inline ValueData operator+(const ValueData& a, const ValueData& b) { return ValueData::Sum(&a, &b); }

/// The engine's approximate equality of floats and of vectors.
bool Approximately(float a, float b);
bool Approximately(engine::Vector3 a, engine::Vector3 b);

}  // namespace nelva

namespace engine {

template <>
struct Serializer<nelva::ValueData> {
  static std::string Expected();
  static void Read(nelva::ValueData& value, const ContentValue& content, ReadContext& context);
  static void Write(const nelva::ValueData& value, ContentValue& content, WriteContext& context);
};

}  // namespace engine
