#include "game/flow/variables/value_data.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

#include "engine/content/describe.h"

namespace nelva {
namespace {

std::int32_t Mix(std::int32_t h, std::uint32_t field) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(h) * 397u ^ field);
}

std::uint32_t HashOf(float value) {
  std::uint32_t bits = 0;
  static_assert(sizeof(bits) == sizeof(value));
  if (value == 0.0f) value = 0.0f;  // -0 and 0 hash alike
  std::memcpy(&bits, &value, sizeof(bits));
  return bits;
}

std::uint32_t HashOf(engine::ObjectId id) { return id ? id.index * 2654435761u ^ id.generation : 0; }

}  // namespace

const char* VarTypeName(VarType type) {
  for (const engine::EnumName& name : EnumNames(VarType{})) {
    if (name.value == static_cast<int>(type)) return name.name;
  }
  return "?";
}

bool Approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

bool Approximately(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

void ValueData::Describe(engine::TypeBuilder<ValueData>& type) {
  type.Field("_varType", &ValueData::_varType)
      .Field("_boolValue", &ValueData::_boolValue)
      .Field("_intValue", &ValueData::_intValue)
      .Field("_floatValue", &ValueData::_floatValue)
      .Field("_stringValue", &ValueData::_stringValue)
      .Field("_assetValue", &ValueData::_assetValue)
      .Field("_objectValue", &ValueData::_objectValue)
      .Field("_vector3Value", &ValueData::_vector3Value);
}

ValueData ValueData::Create(VarType kind) {
  ValueData value;
  value._varType = kind;
  return value;
}

void ValueData::SetData(const ValueData& other) {
  switch (_varType) {
    case VarType::NOT_SET: break;
    case VarType::BOOL: _boolValue = other._boolValue; break;
    case VarType::INT: _intValue = other._intValue; break;
    case VarType::FLOAT: _floatValue = other._floatValue; break;
    case VarType::STRING: _stringValue = other._stringValue; break;
    case VarType::OBJECT: _objectValue = other._objectValue; break;
    case VarType::ASSET: _assetValue = other._assetValue; break;
    case VarType::VECTOR3: _vector3Value = other._vector3Value; break;
  }
}

bool ValueData::EqualsData(const ValueData& other) const {
  if (_varType != other._varType) return false;
  switch (_varType) {
    case VarType::BOOL: return _boolValue == other._boolValue;
    case VarType::INT: return _intValue == other._intValue;
    case VarType::FLOAT: return Approximately(_floatValue, other._floatValue);
    case VarType::STRING: return _stringValue == other._stringValue;
    case VarType::OBJECT: return _objectValue == other._objectValue;
    // Two values that hold the same asset are equal here too, as they are under ==.
    case VarType::ASSET: return _assetValue == other._assetValue;
    case VarType::VECTOR3: return Approximately(_vector3Value, other._vector3Value);
    case VarType::NOT_SET: return false;
  }
  return false;
}

bool ValueData::Same(const ValueData* a, const ValueData* b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return a->EqualsData(*b);
}

bool ValueData::Equals(const ValueData& other) const {
  return _varType == other._varType && _boolValue == other._boolValue && _intValue == other._intValue &&
         _floatValue == other._floatValue && _stringValue == other._stringValue && _objectValue == other._objectValue &&
         _vector3Value == other._vector3Value && _assetValue == other._assetValue;
}

std::int32_t ValueData::GetHashCode() const {
  std::int32_t h = static_cast<std::int32_t>(_varType);
  h = Mix(h, _boolValue ? 1u : 0u);
  h = Mix(h, static_cast<std::uint32_t>(_intValue));
  h = Mix(h, HashOf(_floatValue));
  h = Mix(h, _stringValue.empty() ? 0u : static_cast<std::uint32_t>(std::hash<std::string>{}(_stringValue)));
  h = Mix(h, HashOf(_objectValue ? _objectValue.Id() : engine::ObjectId{}));
  h = Mix(h, HashOf(_vector3Value.x) ^ (HashOf(_vector3Value.y) << 2) ^ (HashOf(_vector3Value.z) >> 2));
  h = Mix(h, HashOf(_assetValue ? _assetValue.Id() : engine::ObjectId{}));
  return h;
}

ValueData ValueData::Sum(const ValueData* a, const ValueData* b) {
  ValueData result;
  if (!a || !b) throw std::runtime_error("null value");
  if (a->_varType != b->_varType) throw std::runtime_error("wrong var type");
  result._varType = a->_varType;
  switch (a->_varType) {
    case VarType::BOOL: throw std::runtime_error("no sum operator for booleans");
    case VarType::ASSET: throw std::runtime_error("no sum operator for assets");
    case VarType::INT: result._intValue = a->_intValue + b->_intValue; break;
    case VarType::FLOAT: result._floatValue = a->_floatValue + b->_floatValue; break;
    case VarType::STRING: result._stringValue = a->_stringValue + b->_stringValue; break;
    case VarType::NOT_SET:
    case VarType::OBJECT:
    case VarType::VECTOR3: break;
  }
  return result;
}

}  // namespace nelva

namespace engine {

using nelva::ValueData;
using nelva::VarType;

std::string Serializer<ValueData>::Expected() {
  return "a value: true, 3, 1.5, \"text\", [x, y, z], {\"asset\": name}, {\"object\": path} or null";
}

void Serializer<ValueData>::Read(ValueData& value, const ContentValue& content, ReadContext& context) {
  value = ValueData();
  switch (content.kind) {
    case ContentValue::Kind::Null: return;
    case ContentValue::Kind::Bool:
      value._varType = VarType::BOOL;
      value._boolValue = content.boolean;
      return;
    case ContentValue::Kind::Int:
      value._varType = VarType::INT;
      Serializer<std::int32_t>::Read(value._intValue, content, context);
      return;
    case ContentValue::Kind::Float:
      value._varType = VarType::FLOAT;
      value._floatValue = static_cast<float>(content.number);
      return;
    case ContentValue::Kind::String:
      value._varType = VarType::STRING;
      value._stringValue = content.text;
      return;
    case ContentValue::Kind::Array:
      value._varType = VarType::VECTOR3;
      Serializer<Vector3>::Read(value._vector3Value, content, context);
      return;
    case ContentValue::Kind::Object: break;
  }
  if (content.Find("_varType")) {
    context.ReadFields(TypeOf<ValueData>(), &value, content);
    return;
  }
  if (content.members.size() != 1) FailExpected(context, content, Expected());
  const auto& [key, inner] = content.members.front();
  if (key == "asset") {
    value._varType = VarType::ASSET;
    Serializer<Ref<Asset>>::Read(value._assetValue, inner, context);
  } else if (key == "object") {
    value._varType = VarType::OBJECT;
    Serializer<Ref<Object>>::Read(value._objectValue, inner, context);
  } else if (key == "bool") {
    value._varType = VarType::BOOL;
    Serializer<bool>::Read(value._boolValue, inner, context);
  } else if (key == "int") {
    value._varType = VarType::INT;
    Serializer<std::int32_t>::Read(value._intValue, inner, context);
  } else if (key == "float") {
    value._varType = VarType::FLOAT;
    Serializer<float>::Read(value._floatValue, inner, context);
  } else if (key == "string") {
    value._varType = VarType::STRING;
    Serializer<std::string>::Read(value._stringValue, inner, context);
  } else if (key == "vector3") {
    value._varType = VarType::VECTOR3;
    Serializer<Vector3>::Read(value._vector3Value, inner, context);
  } else {
    context.Fail(content, "unknown kind of value \"" + key + "\" (expected asset, object, bool, int, float, string or vector3)");
  }
}

void Serializer<ValueData>::Write(const ValueData& value, ContentValue& content, WriteContext& context) {
  switch (value._varType) {
    case VarType::NOT_SET: content = ContentValue{}; return;
    case VarType::BOOL: content = ContentValue::Bool(value._boolValue); return;
    case VarType::INT: content = ContentValue::Int(value._intValue); return;
    case VarType::FLOAT:
      content = ContentValue::Object();
      content.Set("float", ContentValue::Float(value._floatValue));
      return;
    case VarType::STRING: content = ContentValue::String(value._stringValue); return;
    case VarType::VECTOR3: Serializer<Vector3>::Write(value._vector3Value, content, context); return;
    case VarType::ASSET:
    case VarType::OBJECT: {
      ContentValue name;
      if (value._varType == VarType::ASSET) {
        Serializer<Ref<Asset>>::Write(value._assetValue, name, context);
      } else {
        Serializer<Ref<Object>>::Write(value._objectValue, name, context);
      }
      content = ContentValue::Object();
      content.Set(value._varType == VarType::ASSET ? "asset" : "object", std::move(name));
      return;
    }
  }
}

}  // namespace engine
