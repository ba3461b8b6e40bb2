/*
 * Keeps the cards, the large picture and the name in step with one selected character, and on
 * confirmation writes that character to the saved progress and announces it. Enabling runs Init,
 * which reads the saved career and character and sets the toggles silently; from then on toggle
 * changes pass through CheckToggleIsOn to CharacterSelected, which moves the selection. Pictures
 * come from the presets the career unlocks, and their load handles are kept until the screen is
 * destroyed.
 */
#include "game/world/character/character_selector.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/foundation/common/extension_methods.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/items/careers/nv_preset_game_item.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/catalogue/game_items_asset.h"
#include "game/items/dressing_extras/nv_game_item_character_spawner.h"

namespace nelva {

void CharacterSelector::CharacterSelectorButton::Describe(engine::TypeBuilder<CharacterSelectorButton>& type) {
  type.Field("icon", &CharacterSelectorButton::icon)
      .Field("toggle", &CharacterSelectorButton::toggle)
      .Field("characterGameItem", &CharacterSelectorButton::characterGameItem)
      .Field("animator", &CharacterSelectorButton::animator)
      .Field("trigger", &CharacterSelectorButton::trigger);
}

void CharacterSelector::Describe(engine::TypeBuilder<CharacterSelector>& type) {
  type.Base<engine::Component>()
      .Field("_characterSelected", &CharacterSelector::_characterSelected)
      .Field("OnChoosingCharacter", &CharacterSelector::OnChoosingCharacter)
      .Field("_selectedWaitEvt", &CharacterSelector::_selectedWaitEvt)
      .Field("_initialCharacterByDefault", &CharacterSelector::_initialCharacterByDefault)
      .Field("_userConfigAsset", &CharacterSelector::_userConfigAsset)
      .Field("_characterSpawner", &CharacterSelector::_characterSpawner)
      .Field("avatarSelected", &CharacterSelector::avatarSelected)
      .Field("_itemList", &CharacterSelector::_itemList)
      .Field("avatarName", &CharacterSelector::avatarName)
      .Field("characterSelectorButtons", &CharacterSelector::characterSelectorButtons)
      .Field("_lastCharacterSpawned", &CharacterSelector::_lastCharacterSpawned)
      .Field("_currentSelected", &CharacterSelector::_currentSelected)
      .Field("_selectedCharCareer", &CharacterSelector::_selectedCharCareer)
      .Field("_initialized", &CharacterSelector::_initialized)
      .Method("Init", &CharacterSelector::Init)
      .Method("CheckToggleIsOn", &CharacterSelector::CheckToggleIsOn)
      .Method("ConfirmSelected", &CharacterSelector::ConfirmSelected);
}

void CharacterSelector::OnWake() {
  for (CharacterSelectorButton& button : characterSelectorButtons) {
    if (engine::ui::Toggle* toggle = button.toggle.Get())
      toggle->valueChanged.Add({this, &CharacterSelector::OnToggleValueChanged});
  }
}

void CharacterSelector::OnDestroyed() {
  for (CharacterSelectorButton& button : characterSelectorButtons) {
    if (engine::ui::Toggle* toggle = button.toggle.Get())
      toggle->valueChanged.Remove({this, &CharacterSelector::OnToggleValueChanged});
  }
  for (engine::AssetReference& load : loads_) load.ReleaseAsset();
  loads_.clear();
}

void CharacterSelector::OnEnabled() {
  // Raised before Init, so whatever its listeners change is in place when the saved state is read.
  if (GameEvent* choosing = OnChoosingCharacter.Get()) choosing->Raise();
  if (!_initialized) Init();
}

// Clearing the flag makes the next enabling run Init again, so a selection that was not confirmed
// is replaced by the saved one. The spawned character is kept.
void CharacterSelector::OnDisabled() {
  _initialized = false;
  _currentSelected = nullptr;
  _selectedCharCareer = nullptr;
}

void CharacterSelector::TakeSavedCareer() {
  const NelvaTravelUserConfigAsset* saved = _userConfigAsset.Get();
  const GameItemsAsset* catalogue = _itemList.Get();
  // Null when the progress or the catalogue is absent. CareerPresetsFor then returns nothing and
  // the pictures stay as they are.
  _selectedCharCareer = saved && catalogue ? catalogue->GetGameItem<OutfitGameItem>(saved->CurrentOutfit()) : nullptr;
}

void CharacterSelector::Init() {
  NVGameItemCharacterSpawner* spawner = _characterSpawner.Get();
  // Looked up only while none is known, and the current character is asked for only after it is
  // found among the spawned ones.
  if (!_lastCharacterSpawned && spawner) {
    const engine::Ref<CharacterGameItem> current = spawner->CurrentCharacter();
    const auto& spawned = spawner->SpawnedCharacters();
    if (std::find(spawned.begin(), spawned.end(), current) != spawned.end())
      _lastCharacterSpawned = spawner->GetCharacter(current);
  }
  _initialized = true;
  TakeSavedCareer();
  const NelvaTravelUserConfigAsset* saved = _userConfigAsset.Get();
  const bool noneSaved = !saved || saved->_currentCharacter.empty();
  // The whole "or" is the condition: the default is taken when nothing is saved or when there is
  // no spawner to ask, and the spawner's current character otherwise.
  _currentSelected = noneSaved || !spawner ? _initialCharacterByDefault : spawner->CurrentCharacter();
  for (CharacterSelectorButton& button : characterSelectorButtons) {
    SetCareerIcon(button);
    engine::ui::Toggle* toggle = button.toggle.Get();
    // Set without notifying, because a notification would run through all the cards while this
    // loop has prepared only some of them. The next line does the card's reaction directly; a card
    // without a toggle counts as off.
    if (toggle) toggle->SetIsOnWithoutNotify(button.characterGameItem == _currentSelected);
    CharacterSelected(button, toggle && toggle->isOn);
  }
}

// Keeps the order in which the career lists its unlocked items and passes over those that are not
// presets. The pointers returned do not own the presets.
std::vector<NVPresetGameItem*> CharacterSelector::CareerPresetsFor(const engine::Ref<CharacterGameItem>& character) const {
  std::vector<NVPresetGameItem*> presets;
  const OutfitGameItem* career = _selectedCharCareer.Get();
  if (!career) return presets;
  for (const engine::Ref<GameItem>& item : career->Unlocked()) {
    auto* preset = dynamic_cast<NVPresetGameItem*>(item.Get());
    if (preset && preset->IsAvailableFor(character)) presets.push_back(preset);
  }
  return presets;
}

void CharacterSelector::SetCareerIcon(CharacterSelectorButton& button) {
  for (NVPresetGameItem* preset : CareerPresetsFor(button.characterGameItem))
    SearchCareerByButton(preset->Thumbnail(), button.icon);
}

void CharacterSelector::CharacterSelected(CharacterSelectorButton& button, bool b) {
  if (engine::Animator* animator = button.animator.Get()) animator->SetBool(button.trigger, b);
  // Turning a card off only clears its animator bool. The selection stays until another card is
  // on, so a switch from one card to the next never passes through an empty selection.
  if (!b) return;
  _currentSelected = button.characterGameItem;
  // Reads _currentSelected, so it has to follow the assignment.
  SetAvatarSelected();
}

void CharacterSelector::SetAvatarSelected() {
  for (NVPresetGameItem* preset : CareerPresetsFor(_currentSelected)) {
    if (engine::Text* name = avatarName.Get(); name && _currentSelected) name->text = _currentSelected->Name();
    if (ExtensionMethods::HasContent(preset->LargeThumbnail())) SearchCareerByButton(preset->LargeThumbnail(), avatarSelected);
  }
}

void CharacterSelector::SearchCareerByButton(const engine::AssetReference& thumbnailType, engine::Ref<engine::ui::Image> render) {
  if (!render || !ExtensionMethods::HasContent(thumbnailType)) return;
  // A list keeps its elements in place as it grows, so this reference and loads already under way
  // are not disturbed by later requests. A vector could move them.
  engine::AssetReference& load = loads_.emplace_back(thumbnailType);
  const auto show = [render](engine::Object* asset) {
    engine::ui::Image* image = render.Get();
    if (auto* sprite = dynamic_cast<engine::ui::Sprite*>(asset); image && sprite) image->sprite = sprite;
  };
  // A picture already in memory is shown at once and no load is started.
  if (engine::Object* loaded = load.Asset()) {
    show(loaded);
    return;
  }
  // The image is held by reference, so that one destroyed before its picture arrives is passed over.
  load.LoadAssetAsync([show](engine::AsyncOperationStatus status, engine::Object* asset) {
    if (status != engine::AsyncOperationStatus::Failed) show(asset);
  });
}

void CharacterSelector::OnToggleValueChanged(bool) {
  // The callback receives only the new value, not which toggle changed, so each card is checked
  // against its own toggle.
  for (CharacterSelectorButton& button : characterSelectorButtons) CheckToggleIsOn(button.toggle);
}

void CharacterSelector::CheckToggleIsOn(engine::Ref<engine::ui::Toggle> toggle) {
  if (!_selectedCharCareer) TakeSavedCareer();
  // The toggles are connected from waking to destruction, so a change can arrive while the
  // selection is not set up, for instance after OnDisabled has cleared it.
  if (!_initialized) Init();
  for (CharacterSelectorButton& button : characterSelectorButtons) {
    // The null test keeps a null argument from matching cards that have no toggle.
    if (toggle && button.toggle == toggle) CharacterSelected(button, toggle->isOn);
  }
}

void CharacterSelector::ConfirmSelected() {
  NelvaTravelUserConfigAsset* saved = _userConfigAsset.Get();
  const std::string name = _currentSelected ? _currentSelected->Name() : std::string();
  // Compared before the name is saved below, or it would always match. With "A" saved and "A"
  // selected, nothing is raised if a spawned character is known; if none is, the events still go
  // out.
  if (_lastCharacterSpawned && saved && name == saved->CurrentCharacter()) return;
  // Saved before the events, so that their listeners already find the new character in the
  // progress.
  if (saved) saved->CurrentCharacter(name);
  if (CharacterGameItemGameEvent* selected = _characterSelected.Get()) selected->Raise(_currentSelected);
  if (GameEvent* wait = _selectedWaitEvt.Get()) wait->Raise();
}

}  // namespace nelva
