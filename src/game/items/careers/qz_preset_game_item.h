#pragma once
// A wearable preset of this game: the preset with what the product's dressing steps apply while it is worn, its
// blend-shape values, a body mask that hides the skin under the garment, the legs' visibility, addons, the world
// tags it brings and the tags of the preset itself (a career outfit carries the outfit tag). Like every item it
// keeps no run-time state.
//
// The body mask may be unset (`HasBodyMask`). The addons are addon items; the list holds them as game items until
// the addon kind has a type of its own, which changes nothing in content. Morph records are authored and their
// references never null, except `otherPreset` of a specific record.

#include <array>
#include <vector>

#include "engine/content/asset_reference.h"
#include "engine/core/ref.h"
#include "game/items/careers/morph_game_item.h"
#include "game/items/careers/morph_id_asset.h"
#include "game/items/dressing/preset_game_item.h"
#include "game/items/tags/tag_asset.h"

namespace nelva {

class QZPresetGameItem : public PresetGameItem {
 public:
  /// Whether the preset sets a morph (`OUTPUT`, `OUTPUT_ADVANCED`) or takes it from another one (`INPUT`).
  enum class MorphDirection { INPUT = 0, OUTPUT = 1, OUTPUT_ADVANCED = 2 };

  /// A value for the morph while this preset is worn together with `otherPreset`.
  struct SpecificMorphData {
    static void Describe(engine::TypeBuilder<SpecificMorphData>& type);

    engine::Ref<QZPresetGameItem> otherPreset;
    float selfValue = 0;
    float otherPresetValue = 0;
  };

  /// One blend-shape value of the preset.
  struct MorphValueData {
    static void Describe(engine::TypeBuilder<MorphValueData>& type);

    engine::Ref<MorphGameItem> morph;
    engine::Ref<MorphIDAsset> morphID;
    MorphDirection direction = MorphDirection::INPUT;
    float value = 0;
    std::vector<SpecificMorphData> specificDatas;
  };

  static void Describe(engine::TypeBuilder<QZPresetGameItem>& type);

  const std::vector<MorphValueData>& Morphs() const { return _morphs; }
  const engine::AssetReference& BodyMask() const { return _bodyMask; }
  bool HasBodyMask() const { return _bodyMask.RuntimeKeyIsValid(); }
  float LeftLegVisibility() const { return _leftLegVisibility; }
  float RightLegVisibility() const { return _rightLegVisibility; }
  bool LegsVisible() const { return _legsVisible; }
  const std::vector<engine::Ref<GameItem>>& Addons() const { return _addons; }
  const std::vector<engine::Ref<ARTagAsset>>& Tags() const { return _tags; }
  const std::vector<engine::Ref<TagAsset>>& PresetTags() const { return _presetTags; }

  std::vector<MorphValueData> _morphs;
  engine::AssetReference _bodyMask;  ///< a texture; may be unset
  float _leftLegVisibility = 0;      ///< for the body material's left-leg visibility
  float _rightLegVisibility = 0;
  bool _legsVisible = true;
  std::vector<engine::Ref<GameItem>> _addons;  ///< addon items attached while the preset is worn
  std::vector<engine::Ref<ARTagAsset>> _tags;  ///< world tags that come with the preset
  std::vector<engine::Ref<TagAsset>> _presetTags;
};

constexpr std::array<engine::EnumName, 3> EnumNames(QZPresetGameItem::MorphDirection) {
  return {{{"INPUT", 0}, {"OUTPUT", 1}, {"OUTPUT_ADVANCED", 2}}};
}

}  // namespace nelva
