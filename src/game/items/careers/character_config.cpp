/*
 * Keeps the chosen character, career and outfit in step with two events and loads the matching
 * pictures. A selection or a dressing is reduced to one outfit preset, `SetCareer` derives the
 * career from it, and `RefreshInfo` then requests the icon and thumbnail. The pictures come back
 * through callbacks that check them against the record as it is at that moment. Load handles are
 * owned here, so a path that replaces or forgets a picture also has to release its handle.
 */
#include "game/items/careers/character_config.h"

#include <algorithm>
#include <utility>

#include "engine/content/describe.h"
#include "game/foundation/common/extension_methods.h"
#include "game/items/careers/outfits_manager.h"
#include "game/items/catalogue/game_items_asset.h"
#include "game/items/characters/character_game_item_register.h"
#include "game/items/characters/game_item_character_spawner.h"
#include "game/items/dressing/character_definition_asset.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/tags/tag_asset.h"

namespace nelva {

void CharacterConfig::Describe(engine::TypeBuilder<CharacterConfig>& type) {
  type.Base<engine::Asset>()
      .Field("OnDressableEntityCompleted", &CharacterConfig::OnDressableEntityCompleted)
      .Field("selectCharacter_Evt", &CharacterConfig::selectCharacter_Evt)
      .Field("OnCharacterConfigChanged", &CharacterConfig::OnCharacterConfigChanged)
      .Field("outfitsManager", &CharacterConfig::outfitsManager)
      .Field("_nvCharSpawner", &CharacterConfig::_nvCharSpawner)
      .Field("_itemList", &CharacterConfig::_itemList)
      .Field("outfitTag", &CharacterConfig::outfitTag)
      .Field("_gameItemType", &CharacterConfig::_gameItemType)
      .Method("Init", &CharacterConfig::Init)
      .Method("Reset", &CharacterConfig::Reset)
      .Method("RefreshInfo", &CharacterConfig::RefreshInfo);
}

std::string CharacterConfig::CareerNameKey() const {
  OutfitGameItem* career = currentCareer.Get();
  return career ? career->GetNameKey() : std::string();
}

std::string CharacterConfig::CharacterName() const {
  const CharacterGameItem* character = currentCharacter.Get();
  return character ? character->Name() : std::string();
}

engine::Color CharacterConfig::IconColor() const {
  const OutfitGameItem* career = currentCareer.Get();
  return career ? career->BaseColor() : engine::Color{1, 1, 1, 1};
}

void CharacterConfig::OnEnabled() { selectCharacter_Evt.AddEventListener({this, &CharacterConfig::OnCharacterSelectedReaction}); }

void CharacterConfig::OnDisabled() {
  selectCharacter_Evt.RemoveEventListener({this, &CharacterConfig::OnCharacterSelectedReaction});
  // Removed whether or not `Init` has run; clearing the flag below lets a later `Init` subscribe
  // again.
  OnDressableEntityCompleted.RemoveEventListener({this, &CharacterConfig::OnDressableEntityCompletedReaction});
  followingDressings_ = false;
  Forget();
}

void CharacterConfig::Init() {
  // Has to come before the selection at the end: `OnCharacterSelectedReaction` ignores the
  // character already current, so without this a repeated `Init` would load nothing.
  Forget();
  // Once each: a second Init must not make every event heard twice.
  selectCharacter_Evt.RemoveEventListener({this, &CharacterConfig::OnCharacterSelectedReaction});
  selectCharacter_Evt.AddEventListener({this, &CharacterConfig::OnCharacterSelectedReaction});
  if (!followingDressings_) {
    OnDressableEntityCompleted.AddEventListener({this, &CharacterConfig::OnDressableEntityCompletedReaction});
    followingDressings_ = true;
  }
  // Reads the spawner directly because a choice made before this point raises no new event; a null
  // character is ignored by the reaction.
  if (const GameItemCharacterSpawner* spawner = _nvCharSpawner.Get()) OnCharacterSelectedReaction(spawner->CurrentCharacter());
}

void CharacterConfig::Reset() { Forget(); }

// Clears the run-time fields and gives both loads back. It raises no event itself.
void CharacterConfig::Forget() {
  currentCharacter = nullptr;
  currentCareer = nullptr;
  outfit = nullptr;
  icon = nullptr;
  thumbnail = nullptr;
  // The member is emptied before the release, so the same handle cannot be released a second time
  // from here.
  std::exchange(iconLoad_, {}).ReleaseAsset();
  std::exchange(thumbnailLoad_, {}).ReleaseAsset();
}

void CharacterConfig::SetCareer(engine::Ref<NVPresetGameItem> preset) {
  // The same outfit is ignored, which spares the career lookup; callers still run `RefreshInfo`
  // afterwards.
  if (!preset || preset == outfit) return;
  outfit = preset;
  const OutfitsManager* careers = outfitsManager.Get();
  // Without the careers service the outfit is kept and the career becomes null, so the name key
  // reads empty and the colour white.
  currentCareer = careers ? careers->GetOutfitPackage(engine::Ref<GameItem>(preset)) : nullptr;
}

void CharacterConfig::OnCharacterSelectedReaction(engine::Ref<CharacterGameItem> character) {
  if (!character || character == currentCharacter) return;
  currentCharacter = character;
  const CharacterDefinitionAsset* definition = character->CharacterDefinition().Get();
  const GameItemsAsset* catalogue = _itemList.Get();
  if (!definition || !catalogue) return;
  for (const std::string& id : definition->Data().Presets()) {
    // The first identifier that resolves to a preset of `_gameItemType` decides the outfit; later
    // ones are not looked at.
    if (NVPresetGameItem* preset = catalogue->GetGameItem<NVPresetGameItem>(id, _gameItemType)) {
      SetCareer(preset);
      RefreshInfo();
      return;
    }
  }
}

// NOLINTBEGIN(performance-unnecessary-value-param): the event's callbacks take its payload by value
void CharacterConfig::OnDressableEntityCompletedReaction(engine::Ref<DressableEntity> entity, std::vector<std::string> before,
                                                         std::vector<std::string> after) {
  (void)before;
  const DressableEntity* dressed = entity.Get();
  if (!currentCharacter || !dressed || !dressed->Unit()) return;
  const CharacterGameItemRegister* register_ = dressed->Unit()->GetPlugin<CharacterGameItemRegister>();
  // The event also reports dressings of other entities; only one whose register names the current
  // character may change the record.
  if (!register_ || register_->referenceID() != currentCharacter) return;
  const GameItemsAsset* catalogue = _itemList.Get();
  if (!catalogue) return;
  for (const std::string& id : after) {
    NVPresetGameItem* preset = catalogue->GetGameItem<NVPresetGameItem>(id);
    if (!preset) continue;
    const std::vector<engine::Ref<TagAsset>>& tags = preset->PresetTags();
    // `outfitTag` picks the preset that stands for the outfit. If `after` names an untagged preset
    // and then a tagged one, the first is passed over and the second is passed to `SetCareer`.
    if (std::find(tags.begin(), tags.end(), outfitTag) == tags.end()) continue;
    SetCareer(preset);
    RefreshInfo();
    return;
  }
}
// NOLINTEND(performance-unnecessary-value-param)

void CharacterConfig::RefreshInfo() {
  // Each picture holds one load while it is the record's: the earlier one goes back once the new one is taken.
  engine::AssetReference earlierIcon = std::exchange(iconLoad_, {});
  // Without a career `iconLoad_` stays empty, and the earlier load is still given back below.
  if (OutfitGameItem* career = currentCareer.Get()) {
    iconLoad_ = career->Icon();
    // Raised before the picture is requested, so listeners can update the name and colour without
    // waiting; `IconArrived` raises again once the picture is accepted.
    Changed();
    ExtensionMethods::HoldReferencedAsset<engine::ui::Sprite>(iconLoad_, {this, &CharacterConfig::IconArrived});
  }
  earlierIcon.ReleaseAsset();
  engine::AssetReference earlierThumbnail = std::exchange(thumbnailLoad_, {});
  if (NVPresetGameItem* preset = outfit.Get()) {
    thumbnailLoad_ = preset->Thumbnail();
    // A second raise in the same call: with both a career and an outfit, listeners hear two
    // changes here, plus one for each picture accepted.
    Changed();
    ExtensionMethods::HoldReferencedAsset<engine::ui::Sprite>(thumbnailLoad_, {this, &CharacterConfig::ThumbnailArrived});
  }
  earlierThumbnail.ReleaseAsset();
}

namespace {

/// Whether a picture that has arrived is the one `wanted` names now: a late one of an earlier record is not.
bool IsWanted(const engine::Ref<engine::ui::Sprite>& sprite, const engine::AssetReference* wanted) {
  if (!wanted) return false;
  // An arrival without a sprite is accepted, and so empties the picture, when the wanted reference
  // has no content or is not loaded. If the wanted one is loaded, the empty arrival is dropped.
  if (!sprite) return !ExtensionMethods::HasContent(*wanted) || !wanted->IsLoaded();
  // Matching relies on the sprite's name being equal to the reference's runtime key. If the career
  // changes from A to B while A's icon loads, A's sprite name differs from B's key and the sprite
  // is dropped.
  return sprite->Name() == wanted->RuntimeKey();
}

}  // namespace

void CharacterConfig::IconArrived(engine::Ref<engine::ui::Sprite> sprite) {
  const OutfitGameItem* career = currentCareer.Get();
  // Compares with the career current at arrival, not the one current when the load began; with no
  // career nothing is accepted.
  if (!IsWanted(sprite, career ? &career->Icon() : nullptr)) return;
  icon = sprite;
  Changed();
}

void CharacterConfig::ThumbnailArrived(engine::Ref<engine::ui::Sprite> sprite) {
  const NVPresetGameItem* preset = outfit.Get();
  // The same check against the current outfit, so icon and thumbnail may arrive in either order.
  if (!IsWanted(sprite, preset ? &preset->Thumbnail() : nullptr)) return;
  thumbnail = sprite;
  Changed();
}

void CharacterConfig::Changed() const {
  if (GameEvent* changed = OnCharacterConfigChanged.Get()) changed->Raise();
}

}  // namespace nelva
