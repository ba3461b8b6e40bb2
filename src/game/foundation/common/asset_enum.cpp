/*
 * Compares enum-like values held either in an asset (`AssetValue`) or in a plain field
 * (`AssetEnum`). Equality goes by the stored value alone, so two different assets with the same
 * `enumValue` are equal. The overloads accept either form, and a null argument equals nothing.
 */
#include "game/foundation/common/asset_enum.h"

#include "engine/content/describe.h"

namespace nelva {

void AssetValue::Describe(engine::TypeBuilder<AssetValue>& type) {
  type.Base<engine::Asset>().Field("enumValue", &AssetValue::enumValue);
}

bool AssetValue::Equals(const AssetEnum& other) const { return enumValue == other.enumValue(); }

bool AssetValue::Equals(engine::Ref<AssetValue> other) const {
  const AssetValue* value = other.Get();
  return value && enumValue == value->enumValue;
}

bool AssetValue::Equals(const AssetEnum* other) const { return other && Equals(*other); }

bool AssetValue::Equals(const engine::Object* other) const {
  // Refs check liveness; a pointer reaching here is alive, so only its class matters.
  const auto* value = dynamic_cast<const AssetValue*>(other);
  return value && enumValue == value->enumValue;
}

void AssetEnum::Describe(engine::TypeBuilder<AssetEnum>& type) { type.Field("_enumValue", &AssetEnum::_enumValue); }

bool AssetEnum::Equals(const AssetEnum& other) const { return _enumValue == other._enumValue; }

// The reference is resolved once and checked, since the asset may be absent.
bool AssetEnum::Equals(engine::Ref<AssetValue> other) const {
  const AssetValue* value = other.Get();
  return value && _enumValue == value->enumValue;
}

// The type reported is that of the asset form, `AssetValue`, not of this class.
const engine::TypeInfo& AssetEnum::GetEnumType() const { return engine::TypeOf<AssetValue>(); }

bool AssetEnum::Equals(const AssetEnum* other) const {
  if (!other) return false;
  if (other == this) return true;
  return Equals(*other);
}

// Only an `AssetValue` can match here; an object of another class fails the cast and compares
// unequal.
bool AssetEnum::Equals(const engine::Object* other) const {
  const auto* value = dynamic_cast<const AssetValue*>(other);
  return value && Equals(engine::Ref<AssetValue>(value));
}

}  // namespace nelva
