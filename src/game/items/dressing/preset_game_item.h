#pragma once
// A wearable preset: a piece that occupies some body slots and comes with a loadable template (whose root carries
// a `PresetObject`), a base colour, an optional mask texture and optional linked presets that are worn with it.
// Like every item it keeps no run-time state. The base colour may be null and the mask reference empty. A linked
// preset occupies no slot of its own: the main preset declares every slot the pair takes.

#include <vector>

#include "engine/content/asset_reference.h"
#include "engine/core/ref.h"
#include "game/items/catalogue/color_game_item.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/dressing/body_slot_asset.h"
#include "game/items/dressing/preset_category_asset.h"

namespace nelva {

class PresetGameItem : public GameItem {
 public:
  static void Describe(engine::TypeBuilder<PresetGameItem>& type);

  engine::Ref<PresetCategoryAsset> PresetCategory() const { return _presetCategory; }
  /// The template to load; references to it count their loads.
  engine::AssetReference& Template() { return _template; }
  const engine::AssetReference& Template() const { return _template; }
  engine::Ref<ColorGameItem> baseColor() const { return _baseColor; }
  engine::AssetReference& MaskTexture() { return _maskTexture; }
  const engine::AssetReference& MaskTexture() const { return _maskTexture; }
  const std::vector<engine::Ref<BodySlotAsset>>& UsedSlots() const { return _usedSlots; }
  const engine::AssetReference& Thumbnail() const { return _thumbnail; }
  const std::vector<engine::Ref<PresetGameItem>>& Linked() const { return _linked; }

  engine::Ref<PresetCategoryAsset> _presetCategory;    ///< authored
  engine::AssetReference _template;                    ///< authored
  engine::Ref<ColorGameItem> _baseColor;               ///< authored; may be null
  engine::AssetReference _maskTexture;                 ///< a texture; may be empty
  std::vector<engine::Ref<BodySlotAsset>> _usedSlots;  ///< the slots the preset occupies
  engine::AssetReference _thumbnail;                   ///< the preset's picture for lists
  std::vector<engine::Ref<PresetGameItem>> _linked;    ///< presets worn together with this one
};

}  // namespace nelva
