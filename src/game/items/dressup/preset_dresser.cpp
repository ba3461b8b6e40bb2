/*
 * Runs a preset screen around one adopted character and one open category. The dressing-finished
 * event leads to SetDressable, which records the worn presets as the baseline that CheckPresets
 * compares with and Reset puts back. SetCategory empties the open list, switches the canvases and
 * hands the chosen canvas's filler a filtered list of presets. DressWith works only once a
 * character is adopted and ready.
 */
#include "game/items/dressup/preset_dresser.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace nelva {

void PresetDresser::CanvasData::Describe(engine::TypeBuilder<CanvasData>& type) {
  type.Field("main", &CanvasData::main)
      .Field("content", &CanvasData::content)
      .Field("scroll", &CanvasData::scroll)
      .Field("category", &CanvasData::category)
      .Field("categoryBtn", &CanvasData::categoryBtn)
      .Field("presetScrollFiller", &CanvasData::presetScrollFiller);
}

void PresetDresser::Describe(engine::TypeBuilder<PresetDresser>& type) {
  type.Base<engine::Component>()
      .Field("_finishDressingEvt", &PresetDresser::_finishDressingEvt)
      .Field("_animator", &PresetDresser::_animator)
      .Field("validateAvailables", &PresetDresser::validateAvailables)
      .Field("_canvases", &PresetDresser::_canvases)
      .Field("_content", &PresetDresser::_content)
      .Field("_presetsListAsset", &PresetDresser::_presetsListAsset)
      .Field("resetButton", &PresetDresser::resetButton)
      .Field("_gameItemAvailability", &PresetDresser::_gameItemAvailability)
      .Field("_initialCategory", &PresetDresser::_initialCategory)
      .Field("currentScroll", &PresetDresser::currentScroll)
      .Field("_dressable", &PresetDresser::_dressable)
      .Field("initialPresets", &PresetDresser::initialPresets)
      .Field("character", &PresetDresser::character)
      .Field("currentCategory", &PresetDresser::currentCategory)
      .Method("SetCategory", &PresetDresser::SetCategory)
      .Method("Reset", &PresetDresser::Reset)
      .Method("CheckPresets", &PresetDresser::CheckPresets)
      .Method("SetPresetsActive", &PresetDresser::SetPresetsActive)
      .Method("SetScrollsActive", &PresetDresser::SetScrollsActive)
      .Method("SetCategoryButtonsInteractive", &PresetDresser::SetCategoryButtonsInteractive);
}

void PresetDresser::OnEnabled() { _finishDressingEvt.AddEventListener({this, &PresetDresser::HandleInformCharacter}); }

// Must name the same object and method as the registration in OnEnabled, so that the pair matches.
void PresetDresser::OnDisabled() { _finishDressingEvt.RemoveEventListener({this, &PresetDresser::HandleInformCharacter}); }

void PresetDresser::OnFirstFrame() {
  // The canvases were laid out while hidden; the first shown one needs its layout again.
  for (engine::SceneObject* at = _content ? &_content->Owner() : nullptr; at; at = at->Parent()) {
    if (auto* canvas = at->GetComponent<engine::ui::Canvas>()) canvas->SetLayoutDirty();
  }
  if (_initialCategory) SetCategory(_initialCategory);
}

void PresetDresser::SetCategory(engine::Ref<PresetCategoryAsset> category) {
  // Compares with the last category that was filled: currentCategory changes only in the filling
  // branch below, so a category without a filler passes this test again when chosen again.
  if (category == currentCategory) return;
  // The old list is emptied before its canvas is hidden and before currentScroll moves on to the
  // new one.
  if (PresetsScroll* open = currentScroll.Get()) open->ClearAllItems();
  const CanvasData* chosen = nullptr;
  for (const CanvasData& canvas : _canvases) {
    const bool on = canvas.category == category;
    // If several canvases carry the category, all of them are shown but only the first is filled.
    if (on && !chosen) chosen = &canvas;
    if (engine::SceneObject* main = canvas.main.Get()) main->SetActive(on);
    if (PresetCategoryButton* button = canvas.categoryBtn.Get()) button->SetActive(on);
  }
  if (chosen && chosen->presetScrollFiller && _presetsListAsset) {
    PresetScrollFiller& filler = *chosen->presetScrollFiller;
    // A copy: the catalogue hands out its own cached list, which every later screen would see filtered.
    PresetList list;
    // With no cached list for the category the copy stays empty, and the filler still runs with
    // it.
    if (const PresetList* cached = _presetsListAsset->GetPresetsByCategory(category)) list = *cached;
    if (validateAvailables && _gameItemAvailability) _gameItemAvailability->ValidateAvailables(list);
    filler.itemsToFill = list;
    filler.Fill();
    currentCategory = category;
    currentScroll = filler.scroll;
  }
  SetPresetsActive(true);
}

bool PresetDresser::isDressing() const {
  const DressableEntity* entity = _dressable.Get();
  // No character counts as dressing, which lets DressWith use the pointer without a test of its
  // own.
  return !entity || entity->loadingState() != DressableEntity::LoadingState::READY;
}

void PresetDresser::DressWith(std::string presetId) {
  // A request made while a dressing runs is dropped, not queued.
  if (!isDressing()) _dressable->DressWithPreset(std::move(presetId));
}

void PresetDresser::HandleInformCharacter(engine::Ref<DressableEntity> entity) {
  // The adopted character raises this event again after later dressings; ignoring it then keeps
  // the baseline from being overwritten by what was just put on. A different character replaces
  // the adopted one and brings a new baseline.
  if (!_dressable || _dressable != entity) SetDressable(entity);
}

void PresetDresser::SetDressable(engine::Ref<DressableEntity> entity) {
  _dressable = entity;
  character = entity;
  // GetCurrentPresets appends, so the former character's names must go first.
  initialPresets.clear();
  // Kept apart from the list because an empty list is a valid baseline: Reset then still runs for
  // a character that wore nothing.
  hasInitialPresets = static_cast<bool>(entity);
  if (DressableEntity* adopted = entity.Get()) GetCurrentPresets(adopted->CurrentPresets(), initialPresets);
}

void PresetDresser::GetCurrentPresets(const std::vector<engine::Ref<PresetObject>>& presetObjects,
                                      std::vector<std::string>& names) {
  for (const engine::Ref<PresetObject>& presetObject : presetObjects) {
    // Empty slots and objects without a preset are skipped, so the names may be fewer than the
    // objects.
    if (presetObject && presetObject->PresetGameItem()) names.push_back(presetObject->PresetGameItem()->Name());
  }
}

void PresetDresser::Reset() {
  if (!hasInitialPresets || !_dressable) return;
  // Kept from the screen's first version, which asked whoever used it to confirm that reset behaves.
  engine::Log::Error("Verificar si el reset funciona correctamente");
  // The baseline is not consumed, so the character can be reset again after further changes.
  _dressable->ResetWithPresets(initialPresets);
  if (engine::SceneObject* button = resetButton.Get()) button->SetActive(false);
}

void PresetDresser::CheckPresets() {
  if (!_dressable) return;
  std::vector<std::string> worn;
  GetCurrentPresets(_dressable->CurrentPresets(), worn);
  auto contains = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  // Both directions are needed: with a baseline of A and B and only A worn, the first loop finds
  // nothing new, and the second finds B missing. Order and repeats do not count, so A, B and B, A
  // are equal.
  bool differ = false;
  for (const std::string& name : worn) differ = differ || !contains(initialPresets, name);
  for (const std::string& name : initialPresets) differ = differ || !contains(worn, name);
  if (engine::SceneObject* button = resetButton.Get()) button->SetActive(differ);
}

// Only sets the animator's "active" flag; which canvas is shown is decided in SetCategory.
void PresetDresser::SetPresetsActive(bool on) {
  if (engine::Animator* animator = _animator.Get()) animator->SetBool("active", on);
}

void PresetDresser::SetScrollsActive(bool on) {
  // Goes through all canvases, not just the open one, so a category opened later has the same
  // scroll state.
  for (const CanvasData& canvas : _canvases) {
    if (engine::ui::ScrollRect* scroll = canvas.scroll.Get()) scroll->SetEnabled(on);
  }
}

void PresetDresser::SetCategoryButtonsInteractive(bool on) {
  for (const CanvasData& canvas : _canvases) {
    if (PresetCategoryButton* button = canvas.categoryBtn.Get()) button->Interactable(on);
  }
}

void PresetDresser::SetButtonsInteractive(const std::vector<engine::Ref<PresetScrollItem>>& /*items*/, bool /*on*/) {}

}  // namespace nelva
