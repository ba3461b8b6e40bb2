/*
 * Switches the character's two touch targets with the selection mode and keeps its addons in step
 * with the worn presets. The listener for the mode is attached only while the character is
 * enabled. Around a dressing, `WornAddons` is read twice, into `oldAddons` before and `newAddons`
 * after, and only the difference between the two goes to the addons plug-in.
 */
#include "game/items/dressing_extras/nv_game_character.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/items/careers/qz_preset_game_item.h"
#include "game/items/characters/addons_handler.h"

namespace nelva {

void NVGameCharacter::Describe(engine::TypeBuilder<NVGameCharacter>& type) {
  type.Base<GameCharacter>()
      .Field("_activateSelectionModeEvt", &NVGameCharacter::_activateSelectionModeEvt)
      .Field("_posesTouchObject", &NVGameCharacter::_posesTouchObject)
      .Field("_selectionTouchObject", &NVGameCharacter::_selectionTouchObject)
      .Field("oldAddons", &NVGameCharacter::oldAddons)
      .Field("newAddons", &NVGameCharacter::newAddons)
      .Method("HandleActivateSelection", &NVGameCharacter::HandleActivateSelection)
      .Method("OnStartDressWithPresets", &NVGameCharacter::OnStartDressWithPresets)
      .Method("OnFinishDressWithPresets", &NVGameCharacter::OnFinishDressWithPresets);
}

void NVGameCharacter::OnCharacterEnabled() {
  GameCharacter::OnCharacterEnabled();
  _activateSelectionModeEvt.AddEventListener({this, &NVGameCharacter::HandleActivateSelection});
}

void NVGameCharacter::OnCharacterDisabled() {
  // Target and method must be the same pair that was added in `OnCharacterEnabled`, or the
  // listener would stay attached. The teardown mirrors the setup: the base class comes first there
  // and last here.
  _activateSelectionModeEvt.RemoveEventListener({this, &NVGameCharacter::HandleActivateSelection});
  GameCharacter::OnCharacterDisabled();
}

// The two targets are opposites: `on` shows the selection one and hides the posing one, and false
// does the reverse.
void NVGameCharacter::HandleActivateSelection(bool on) {
  if (engine::SceneObject* selection = _selectionTouchObject.Get()) selection->SetActive(on);
  if (engine::SceneObject* poses = _posesTouchObject.Get()) poses->SetActive(!on);
}

// An addon brought by two worn presets appears twice here; the comparison in
// `OnFinishDressWithPresets` drops the repeats. Without a dressable plug-in the list is empty.
std::vector<engine::Ref<AddonGameItem>> NVGameCharacter::WornAddons() const {
  std::vector<engine::Ref<AddonGameItem>> addons;
  const DressableEntity* dressable = DressablePlugin().Get();
  if (!dressable) return addons;
  for (const engine::Ref<PresetObject>& worn : dressable->CurrentPresets()) {
    const auto* preset = worn ? dynamic_cast<const QZPresetGameItem*>(worn->PresetGameItem().Get()) : nullptr;
    if (!preset) continue;
    for (const engine::Ref<GameItem>& addon : preset->Addons()) {
      // A preset's list holds general game items, so entries that are not addons are passed over.
      if (auto* item = dynamic_cast<AddonGameItem*>(addon.Get())) addons.emplace_back(item);
    }
  }
  return addons;
}

void NVGameCharacter::OnStartDressWithPresets() { oldAddons = WornAddons(); }

// Works from what is worn by now, not from the argument, so it must run after the new presets are
// on. With old addons A, B and new ones B, C, it attaches C, removes A and never touches B.
// `oldAddons` is not cleared, so each dressing needs its own `OnStartDressWithPresets` first.
void NVGameCharacter::OnFinishDressWithPresets(const std::vector<engine::Ref<PresetObject>>& /*presetTemplates*/) {
  newAddons = WornAddons();
  // Each distinct entry of one list missing from the other, in order of first appearance.
  auto difference = [](const std::vector<engine::Ref<AddonGameItem>>& from, const std::vector<engine::Ref<AddonGameItem>>& less) {
    std::vector<engine::Ref<AddonGameItem>> result;
    for (const engine::Ref<AddonGameItem>& addon : from) {
      if (std::find(less.begin(), less.end(), addon) == less.end() &&
          std::find(result.begin(), result.end(), addon) == result.end()) {
        result.push_back(addon);
      }
    }
    return result;
  };
  const std::vector<engine::Ref<AddonGameItem>> toAdd = difference(newAddons, oldAddons);
  const std::vector<engine::Ref<AddonGameItem>> toRemove = difference(oldAddons, newAddons);
  if (!toAdd.empty()) AddAddons(toAdd);
  if (!toRemove.empty()) RemoveAddons(toRemove);
}

// Does nothing when the character has no addons plug-in.
void NVGameCharacter::AddAddons(const std::vector<engine::Ref<AddonGameItem>>& list) {
  AddonsHandler* addons = GetPlugin<AddonsHandler>();
  if (!addons) return;
  for (const engine::Ref<AddonGameItem>& addon : list) addons->AddAddon(addon);
}

void NVGameCharacter::RemoveAddons(const std::vector<engine::Ref<AddonGameItem>>& list) {
  AddonsHandler* addons = GetPlugin<AddonsHandler>();
  if (!addons) return;
  for (const engine::Ref<AddonGameItem>& addon : list) addons->RemoveAddon(addon);
}

}  // namespace nelva
