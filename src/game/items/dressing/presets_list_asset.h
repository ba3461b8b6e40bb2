#pragma once
// The preset catalogue service: finds presets by identifier, by category and by slot, and draws random outfits
// and skin colours. It reads the catalogue groups of its kinds and caches the preset and default-preset lists on
// first use until the asset is loaded again, so later changes of the catalogue are not seen. While the preset
// group is empty the cache is rebuilt on every call. The catalogue reference (`_gameItemsAsset`) is required.
//
// Random draws come from the running engine's preset random source, so a seeded run draws the same outfits.

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "game/items/catalogue/asset_game_items_provider.h"
#include "game/items/catalogue/color_game_item.h"
#include "game/items/catalogue/game_item_type.h"
#include "game/items/dressing/body_slot_asset.h"
#include "game/items/dressing/default_preset_game_item.h"
#include "game/items/dressing/preset_category_asset.h"
#include "game/items/dressing/preset_game_item.h"

namespace nelva {

using PresetList = std::vector<engine::Ref<PresetGameItem>>;

class PresetsListAsset : public AssetGameItemsProvider {
 public:
  static void Describe(engine::TypeBuilder<PresetsListAsset>& type);

  /// The presets of the preset group, cached.
  const PresetList& GetList();
  /// The default presets of the default-preset group; cached, and rebuilt while none are cached.
  const std::vector<engine::Ref<DefaultPresetGameItem>>& GetDefaultPresetList();
  /// The preset of that identifier in the preset group; null when absent.
  PresetGameItem* GetPresetGameItem(const std::string& preset) const;
  /// The default preset of the first default item, in list order, that names `slot`; null when none does.
  engine::Ref<PresetGameItem> GetDefaultPresetForSlot(engine::Ref<BodySlotAsset> slot);
  /// The cached list of that category itself; null when the category has no preset.
  PresetList* GetPresetsByCategory(engine::Ref<PresetCategoryAsset> category);
  /// A new list with one identifier per category of `_presetCategories`, in that order, each drawn uniformly.
  /// A category without presets gives nothing, so the list is then shorter.
  std::vector<std::string> GetRandomPack();
  /// A colour drawn uniformly from the skin-colour group; null when the group is empty or missing.
  engine::Ref<ColorGameItem> GetRandomSkinColor();

  /// The per-engine random source of the draws; tests seed it.
  static std::mt19937& Random();

  engine::Ref<GameItemType> _presetGameItemType;      ///< authored
  engine::Ref<GameItemType> _defaultPresetType;       ///< authored
  engine::Ref<GameItemType> _featureGameItemType;     ///< authored; no operation reads it
  engine::Ref<GameItemType> _skinColorsGameItemType;  ///< authored
  std::optional<PresetList> _cachedList;              ///< empty optional: not cached
  std::optional<std::vector<engine::Ref<DefaultPresetGameItem>>> _cachedDefaultItemList;
  std::vector<engine::Ref<PresetCategoryAsset>> _presetCategories;  ///< in display order
  /// Filled with the cache; keyed by category object id, which stays fixed while the category lives.
  std::map<engine::ObjectId, PresetList, bool (*)(engine::ObjectId, engine::ObjectId)> presetsByCategory{&IdBefore};
  engine::Ref<engine::Material> _blitMat;         ///< authored; kept for image copies, no operation reads it
  engine::Ref<engine::Material> _blitMatRuntime;  ///< its run-time copy, made when the asset loads

  void OnEnabled() override;

 private:
  void CheckCache();
  static bool IdBefore(engine::ObjectId a, engine::ObjectId b) {
    return a.index != b.index ? a.index < b.index : a.generation < b.generation;
  }
};

}  // namespace nelva
