#pragma once
// The kinds of game items. A kind is an authored `GameItemType` asset (presets, skin colours, environments,
// hotspots, careers and so on); an item or a catalogue group stores the int of its kind in a `GameItemTypeEnum`
// field. Code never names a kind, it only compares them, and kinds compare by their int values.

#include <string>

#include "game/foundation/common/asset_enum.h"

namespace nelva {

class GameItemType : public AssetValue {
 public:
  static void Describe(engine::TypeBuilder<GameItemType>& type);

  std::string _description;  ///< a developer note, never read at run time
};

class GameItemTypeEnum : public AssetEnum {
 public:
  static void Describe(engine::TypeBuilder<GameItemTypeEnum>& type);

  using AssetEnum::AssetEnum;
  using AssetEnum::Equals;

  const engine::TypeInfo& GetEnumType() const override;
};

}  // namespace nelva
