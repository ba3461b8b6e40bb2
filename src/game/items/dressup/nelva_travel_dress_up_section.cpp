/*
 * The popup's logic ties the outfit cards to the character being dressed and to the saved career.
 * Enabling finds the character and remembers the career worn; the window's pre-show event starts
 * the fill, and the end of the fill marks and sets up the cards. Each finished dressing of the
 * character refreshes the marks. Closing takes one of three paths: confirm wears the saved career,
 * leave wears the remembered one, and any other way of hiding the window restores the remembered
 * one if the saved career has changed.
 */
#include "game/items/dressup/nelva_travel_dress_up_section.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/items/careers/character_config.h"
#include "game/items/careers/nv_preset_game_item.h"
#include "game/items/characters/game_character.h"
#include "game/items/dressup/multi_preset_filler_by_character.h"
#include "game/items/dressup/nv_dress_up_scroll.h"
#include "game/items/dressup/selectable_button.h"
#include "game/items/dressup/ui_career_configurator.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;

void NelvaTravelDressUpSection::Describe(engine::TypeBuilder<NelvaTravelDressUpSection>& type) {
  type.Base<engine::Component>()
      .Field("OnDressUpPopupClosed", &NelvaTravelDressUpSection::OnDressUpPopupClosed)
      .Field("_pressetEvt", &NelvaTravelDressUpSection::_pressetEvt)
      .Field("_onFinishDressing", &NelvaTravelDressUpSection::_onFinishDressing)
      .Field("_windowIdAsset", &NelvaTravelDressUpSection::_windowIdAsset)
      .Field("_presetFiller", &NelvaTravelDressUpSection::_presetFiller)
      .Field("_defaultCategoryAsset", &NelvaTravelDressUpSection::_defaultCategoryAsset)
      .Field("presets", &NelvaTravelDressUpSection::presets)
      .Field("_nvCharSpawner", &NelvaTravelDressUpSection::_nvCharSpawner)
      .Field("_characterRegisterAsset", &NelvaTravelDressUpSection::_characterRegisterAsset)
      .Field("_currentCharacter", &NelvaTravelDressUpSection::_currentCharacter)
      .Field("_characterItem", &NelvaTravelDressUpSection::_characterItem)
      .Field("_currentSelectedButton", &NelvaTravelDressUpSection::_currentSelectedButton)
      .Field("_outfitsManager", &NelvaTravelDressUpSection::_outfitsManager)
      .Field("currentCharacterConfig", &NelvaTravelDressUpSection::currentCharacterConfig)
      .Field("userInfo", &NelvaTravelDressUpSection::userInfo)
      .Field("previousOutfit", &NelvaTravelDressUpSection::previousOutfit)
      .Field("subscriptionFlag", &NelvaTravelDressUpSection::subscriptionFlag)
      .Method("ConfirmOutfit", &NelvaTravelDressUpSection::ConfirmOutfit)
      .Method("LeaveDressUp", &NelvaTravelDressUpSection::LeaveDressUp)
      .Method("FinishFillItems", &NelvaTravelDressUpSection::FinishFillItems)
      .Method("RevertOutfitSelection", &NelvaTravelDressUpSection::RevertOutfitSelection)
      .Method("ClosePopup", &NelvaTravelDressUpSection::ClosePopup);
}

// Null when there is no filler, or when its list is not an `NVDressUpScroll`.
NVDressUpScroll* NelvaTravelDressUpSection::List() const {
  return _presetFiller ? dynamic_cast<NVDressUpScroll*>(_presetFiller->scroll.Get()) : nullptr;
}

// The save holds only a name, so the career is found by comparing names, and the first match wins.
// The result is null when no career bears the saved name, which callers must check.
engine::Ref<OutfitGameItem> NelvaTravelDressUpSection::SavedCareer() const {
  const std::string saved = userInfo->CurrentOutfit();
  for (const engine::Ref<OutfitGameItem>& career : _outfitsManager->Outfits()) {
    if (career && career->Name() == saved) return career;
  }
  return nullptr;
}

// The list and the filler each keep their own copy of the character, so both are updated here,
// before the next fill reads it.
void NelvaTravelDressUpSection::SetCharacter(engine::Ref<DressableEntity> character, engine::Ref<GameItem> characterItem) {
  _currentCharacter = character;
  _characterItem = characterItem;
  if (NVDressUpScroll* list = List()) list->SetCharacter(character, characterItem);
  if (auto* filler = dynamic_cast<MultiPresetFillerByCharacter*>(_presetFiller.Get())) filler->_character = characterItem;
}

void NelvaTravelDressUpSection::OnEnabled() {
  _onFinishDressing.AddEventListener({this, &NelvaTravelDressUpSection::HandleFinishDress});
  if (PresetsScroll* list = _presetFiller ? _presetFiller->scroll.Get() : nullptr) {
    list->OnFinishFillEvt().Add({this, &NelvaTravelDressUpSection::HandleOnFinishFill});
  }
  // This listener outlives a disable: its own handler removes it when the window shows. The flag
  // keeps a second enabling before that from adding it again.
  if (!subscriptionFlag) {
    if (WindowManager* windows = WindowManager::Instance().Get()) {
      subscriptionFlag = true;
      windows->OnWindowPreShow.Add({this, &NelvaTravelDressUpSection::HandleOnWindowPreShow});
    }
  }
  if (WindowManager* windows = WindowManager::Instance().Get()) {
    windows->OnWindowPreHide.Add({this, &NelvaTravelDressUpSection::HandleOnWindowPreHide});
  }
  if (GameItemCharacterSpawner* spawner = _nvCharSpawner.Get()) {
    const engine::Ref<CharacterGameItem> item = spawner->CurrentCharacter();
    // When the register is set, its answer stands even if it is null; the spawner is asked only
    // when there is no register.
    const engine::Ref<GameCharacter> unit =
        _characterRegisterAsset ? _characterRegisterAsset->GetCharacter(item) : spawner->GetCharacter(item);
    SetCharacter(unit ? unit->GetPlugin<DressableEntity>() : nullptr, engine::Ref<GameItem>(item.Get()));
  }
  // The career worn now: the record's, which follows every dressing, else the saved one.
  const CharacterConfig* record = currentCharacterConfig.Get();
  previousOutfit = record && record->CurrentCareer() ? record->CurrentCareer() : SavedCareer();
  // Both flags belong to one opening of the popup. A value left from the last opening would stop
  // the pre-hide handler from restoring the career.
  confirmed_ = false;
  left_ = false;
}

void NelvaTravelDressUpSection::OnDisabled() {
  _onFinishDressing.RemoveEventListener({this, &NelvaTravelDressUpSection::HandleFinishDress});
  if (PresetsScroll* list = _presetFiller ? _presetFiller->scroll.Get() : nullptr) {
    list->OnFinishFillEvt().Remove({this, &NelvaTravelDressUpSection::HandleOnFinishFill});
  }
  if (WindowManager* windows = WindowManager::Instance().Get()) {
    windows->OnWindowPreHide.Remove({this, &NelvaTravelDressUpSection::HandleOnWindowPreHide});
  }
}

// Raised on destruction and not on disabling, so switching the object off and on does not announce
// a close.
void NelvaTravelDressUpSection::OnDestroyed() {
  if (GameEvent* closed = OnDressUpPopupClosed.Get()) closed->Raise();
}

void NelvaTravelDressUpSection::HandleOnWindowPreHide(Window* window, bool /*forward*/) {
  if (!window || !_windowIdAsset || window->WindowId != _windowIdAsset) return;
  // Closed without a confirmation and without the leave button (the back key): the career worn before comes back.
  // The window's hiding is heard, not the view's destruction, which also comes when the game quits.
  if (!confirmed_ && !left_ && previousOutfit && SavedCareer() != previousOutfit) Wear(previousOutfit);
}

// Runs once per subscription: it takes itself off and clears the flag, so that the next enabling
// can subscribe again. The fill starts here and not in `OnEnabled`, by which time the character
// has been handed to the filler.
void NelvaTravelDressUpSection::HandleOnWindowPreShow(Window* window, bool /*forward*/) {
  if (!window || !_windowIdAsset || window->WindowId != _windowIdAsset) return;
  if (WindowManager* windows = WindowManager::Instance().Get()) {
    windows->OnWindowPreShow.Remove({this, &NelvaTravelDressUpSection::HandleOnWindowPreShow});
  }
  subscriptionFlag = false;
  if (MultiPresetFiller* filler = _presetFiller.Get()) filler->Pressed(_defaultCategoryAsset);
}

void NelvaTravelDressUpSection::HandleOnFinishFill() {
  RefreshSelection();
  InitUIPresetItems();
}

// A card is marked when its item's name is among the worn presets, and the last marked card
// becomes the current one. With worn names a and b and cards a, c, b, the cards a and b are
// enabled, c is disabled, and b is current. When no card matches, the earlier current card stays.
void NelvaTravelDressUpSection::RefreshSelection() {
  PresetsScroll* list = _presetFiller ? _presetFiller->scroll.Get() : nullptr;
  if (!list) return;
  for (const engine::Ref<PresetScrollItem>& card : list->ListItems()) {
    PresetScrollItem* shown = card.Get();
    if (!shown || !shown->Item()) continue;
    auto* button = shown->Owner().GetComponent<SelectableButton>();
    if (!button) continue;
    const bool worn = std::find(presets.begin(), presets.end(), shown->Item()->Name()) != presets.end();
    button->SetEnable(worn);
    if (worn) _currentSelectedButton = dynamic_cast<NVPresetScrollItem*>(shown);
  }
  // With nothing worn and no earlier choice, the first card stands in, so that `FinishFillItems`
  // has one to centre.
  if (!_currentSelectedButton && !list->ListItems().empty()) {
    _currentSelectedButton = dynamic_cast<NVPresetScrollItem*>(list->ListItems().front().Get());
  }
}

// Each card's career package is looked up from the outfit the card shows. Cards without a
// configurator are left alone.
void NelvaTravelDressUpSection::InitUIPresetItems() {
  PresetsScroll* list = _presetFiller ? _presetFiller->scroll.Get() : nullptr;
  if (!list) return;
  for (const engine::Ref<PresetScrollItem>& card : list->ListItems()) {
    PresetScrollItem* shown = card.Get();
    auto* configurator = shown ? shown->Owner().GetComponent<UI_Career_Configurator>() : nullptr;
    if (!configurator) continue;
    configurator->SetCurrentCharacter(_characterItem);
    configurator->Init(_outfitsManager->GetOutfitPackage(engine::Ref<GameItem>(shown->Item().Get())), nullptr);
  }
}

// Names are added to `presets` without clearing it. A name that occurs twice does no harm, since
// the refresh only asks whether it is present.
void NelvaTravelDressUpSection::CheckCurrentPresetSettings() {
  if (DressableEntity* character = _currentCharacter.Get()) {
    for (const engine::Ref<PresetObject>& worn : character->CurrentPresets()) {
      if (worn && worn->PresetGameItem()) presets.push_back(worn->PresetGameItem()->Name());
    }
  }
  RefreshSelection();
}

// The marks are refreshed first, because that is what sets the card to centre.
void NelvaTravelDressUpSection::FinishFillItems() {
  CheckCurrentPresetSettings();
  if (NVPresetScrollItem* card = _currentSelectedButton.Get()) card->ForceCentered();
}

void NelvaTravelDressUpSection::HandleFinishDress(engine::Ref<DressableEntity> entity) {
  // The old names go before the new ones are collected; otherwise cards of an outfit taken off
  // would stay marked.
  presets.clear();
  if (entity == _currentCharacter) CheckCurrentPresetSettings();
}

// The remembered career is turned into its outfit for this character, and the card showing that
// same item is sent through the press event. Nothing is raised when no card shows it, so this
// alone does not guarantee the return to the old career.
void NelvaTravelDressUpSection::RevertOutfitSelection() {
  PresetsScroll* list = _presetFiller ? _presetFiller->scroll.Get() : nullptr;
  if (!list || !previousOutfit || !_pressetEvt) return;
  const engine::Ref<NVPresetGameItem> outfit = previousOutfit->GetOutfit(_characterItem);
  for (const engine::Ref<PresetScrollItem>& card : list->ListItems()) {
    if (card && outfit && card->Item().Get() == outfit.Get()) {
      _pressetEvt->Raise(card, true);
      return;
    }
  }
}

void NelvaTravelDressUpSection::ClosePopup() {
  if (WindowManager* windows = WindowManager::Instance().Get())
    windows->ClosePopup(_windowIdAsset, NavigationActionPriority::ExecuteWhenReady);
}

void NelvaTravelDressUpSection::LeaveDressUp() {
  // Set before the popup closes, so that the pre-hide handler does not restore the career a second
  // time.
  left_ = true;
  RevertOutfitSelection();
  // The list would dress the card only once it has snapped, and the popup may be gone by then.
  if (previousOutfit) Wear(previousOutfit);
  ClosePopup();
}

void NelvaTravelDressUpSection::ConfirmOutfit() {
  // Set before closing: the pre-hide handler would otherwise take this for a cancel and put the
  // old career back.
  confirmed_ = true;
  ClosePopup();
  // The career chosen is the one the centred card saved; it is worn once the dressings asked for have run.
  if (const engine::Ref<OutfitGameItem> career = SavedCareer()) Wear(career);
}

// Dresses the character, writes the outfit into its definition and saves the career. The career
// must not be null, which the callers check. Without a character item no outfit can be chosen, so
// only the career name is saved.
void NelvaTravelDressUpSection::Wear(const engine::Ref<OutfitGameItem>& career) {
  if (!_characterItem) {
    SetCurrentOutfit(career->Name());
    return;
  }
  // The career's own outfit for the character; the name rule only for a career that lists none.
  std::string id;
  if (const engine::Ref<NVPresetGameItem> outfit = career->GetOutfit(_characterItem)) {
    id = outfit->GameItemID();
  } else {
    std::string item = _characterItem->Name();
    // Only the item's name is lowered: career `Pilot` and item `Anna` give `Pilot_anna`. The
    // lambda takes an unsigned char because `std::tolower` is undefined for negative values other
    // than EOF.
    std::transform(item.begin(), item.end(), item.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    id = career->Name() + "_" + item;
  }
  if (DressableEntity* character = _currentCharacter.Get()) {
    // Asked for even when worn now: a card's dressing may still be loading, and this one must come after it. A
    // request that finds its outfit worn when its turn comes changes nothing.
    character->DressWithPresets({id});
    // The definition receives the same single id as the request, so the two agree on the outfit.
    if (CharacterDefinitionAsset* definition = character->CharacterDefinition().Get()) {
      definition->Data().PopulateWithPresets(std::make_shared<std::vector<std::string>>(std::vector<std::string>{id}));
    }
  }
  // Saved even when there is no entity to dress. From here on `SavedCareer` looks for this
  // career's name.
  SetCurrentOutfit(career->Name());
}

// The overload with an argument writes the name; the one without, used in `SavedCareer`, reads it.
void NelvaTravelDressUpSection::SetCurrentOutfit(const std::string& careerName) { userInfo->CurrentOutfit(careerName); }

}  // namespace nelva
