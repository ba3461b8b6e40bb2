/*
 * Answers queries about presets from two lists read from the catalogue on demand, and makes random
 * choices from them. CheckCache fills the preset list and the category map together, so both
 * always describe the same read. The default presets have a cache of their own, while skin colours
 * and single presets are asked of the catalogue each time. OnEnabled drops both caches. All draws
 * advance one generator held by the engine.
 */
#include "game/items/dressing/presets_list_asset.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "game/items/catalogue/game_items_asset.h"

namespace nelva {
namespace {

/// The draws of one run; a fixed seed, so that a script plays the same outfits twice.
struct PresetRandom {
  std::mt19937 engine{20261229u};
};

// The list must not be empty: the bounds are inclusive, so three entries give 0 to 2, but a size
// of zero would wrap to the largest std::size_t. Both callers check first.
template <class T>
std::size_t Draw(const std::vector<T>& list) {
  std::uniform_int_distribution<std::size_t> range(0, list.size() - 1);
  return range(PresetsListAsset::Random());
}

}  // namespace

void PresetsListAsset::Describe(engine::TypeBuilder<PresetsListAsset>& type) {
  type.Base<AssetGameItemsProvider>()
      .Field("_presetGameItemType", &PresetsListAsset::_presetGameItemType)
      .Field("_defaultPresetType", &PresetsListAsset::_defaultPresetType)
      .Field("_featureGameItemType", &PresetsListAsset::_featureGameItemType)
      .Field("_skinColorsGameItemType", &PresetsListAsset::_skinColorsGameItemType)
      .Field("_presetCategories", &PresetsListAsset::_presetCategories)
      .Field("_blitMat", &PresetsListAsset::_blitMat);
}

// Returned by reference so that each draw advances the stored generator. Packs and skin colours
// share it, so an extra draw of one shifts the later results of the other.
std::mt19937& PresetsListAsset::Random() { return engine::Engine::Current().State<PresetRandom>().engine; }

void PresetsListAsset::OnEnabled() {
  _cachedList.reset();
  _cachedDefaultItemList.reset();
  presetsByCategory.clear();
  // The copy is made only while none exists, so enabling the asset again does not make a second
  // one.
  if (const engine::Material* source = _blitMat.Get(); source && !_blitMatRuntime) _blitMatRuntime = source->Instantiate();
}

void PresetsListAsset::CheckCache() {
  if (_cachedList && !_cachedList->empty()) return;
  // A missing group is stored as an empty list, which the check above treats as not cached, so the
  // next call reads again.
  _cachedList = _gameItemsAsset->GetListByType<PresetGameItem>(_presetGameItemType).value_or(PresetList{});
  presetsByCategory.clear();
  for (const engine::Ref<PresetGameItem>& preset : *_cachedList) {
    // Null entries stay in the cached list but enter no category, so callers of GetList have to
    // expect them.
    if (!preset) continue;
    presetsByCategory[preset->PresetCategory().Id()].push_back(preset);
  }
}

const PresetList& PresetsListAsset::GetList() {
  CheckCache();
  return *_cachedList;
}

const std::vector<engine::Ref<DefaultPresetGameItem>>& PresetsListAsset::GetDefaultPresetList() {
  if (!_cachedDefaultItemList || _cachedDefaultItemList->empty()) {
    _cachedDefaultItemList = _gameItemsAsset->GetListByType<DefaultPresetGameItem>(_defaultPresetType)
                                 .value_or(std::vector<engine::Ref<DefaultPresetGameItem>>{});
  }
  return *_cachedDefaultItemList;
}

PresetGameItem* PresetsListAsset::GetPresetGameItem(const std::string& preset) const {
  return _gameItemsAsset->GetGameItem<PresetGameItem>(preset, _presetGameItemType);
}

engine::Ref<PresetGameItem> PresetsListAsset::GetDefaultPresetForSlot(engine::Ref<BodySlotAsset> slot) {
  for (const engine::Ref<DefaultPresetGameItem>& item : GetDefaultPresetList()) {
    if (!item) continue;
    const auto& slots = item->Slots();
    // The first item naming the slot ends the search, even if its default preset is null.
    if (std::find(slots.begin(), slots.end(), slot) != slots.end()) return item->DefaultPreset();
  }
  return nullptr;
}

PresetList* PresetsListAsset::GetPresetsByCategory(engine::Ref<PresetCategoryAsset> category) {
  CheckCache();
  auto found = presetsByCategory.find(category.Id());
  // Points into the cache, so changes made through it are seen by later calls, and it is no longer
  // valid once the cache is rebuilt or dropped.
  return found == presetsByCategory.end() ? nullptr : &found->second;
}

std::vector<std::string> PresetsListAsset::GetRandomPack() {
  CheckCache();
  std::vector<std::string> pack;
  pack.reserve(_presetCategories.size());
  for (const engine::Ref<PresetCategoryAsset>& category : _presetCategories) {
    // Authoring gives every category a preset; one without is passed over rather than drawn from nothing.
    const PresetList* presets = GetPresetsByCategory(category);
    // Categories holding 3, 0 and 2 presets give two identifiers, so positions in the pack need
    // not match positions in the category list.
    if (!presets || presets->empty()) continue;
    pack.push_back((*presets)[Draw(*presets)]->GameItemID());
  }
  return pack;
}

engine::Ref<ColorGameItem> PresetsListAsset::GetRandomSkinColor() {
  const auto colors = _gameItemsAsset->GetListByType<ColorGameItem>(_skinColorsGameItemType);
  if (!colors || colors->empty()) return nullptr;
  return (*colors)[Draw(*colors)];
}

}  // namespace nelva
