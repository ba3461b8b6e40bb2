#pragma once
// An addon: an object worn on a bone of a character (a camera on a strap, a badge), made from a template and
// placed at an offset under the bone of its pivot. `AddonPivotAsset` names an attachment point; a character maps
// pivots to bones. The pivot may be null: the addon then attaches nowhere.

#include <string>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "game/foundation/common/id_asset.h"
#include "game/items/catalogue/game_item.h"

namespace nelva {

class AddonPivotAsset : public IDAsset {
 public:
  static void Describe(engine::TypeBuilder<AddonPivotAsset>& type);
};

class AddonGameItem : public GameItem {
 public:
  static void Describe(engine::TypeBuilder<AddonGameItem>& type);

  const std::string& AddonTemplate() const { return _addonTemplate; }
  engine::Ref<AddonPivotAsset> PivotAsset() const { return _pivotAsset; }
  engine::Vector3 posOffset() const { return _posOffset; }
  engine::Vector3 rotOffset() const { return _rotOffset; }

  std::string _addonTemplate;  ///< the name of the addon's template
  engine::Ref<AddonPivotAsset> _pivotAsset;
  engine::Vector3 _posOffset{0};  ///< local position under the bone
  engine::Vector3 _rotOffset{0};  ///< local Euler angles under the bone, degrees
};

}  // namespace nelva
