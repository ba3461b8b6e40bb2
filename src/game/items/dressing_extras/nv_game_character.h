#pragma once
// The game's character: a game character that shows its selection touch target or its posing one as the
// selection mode asks, and that swaps the addons its presets bring between two dressings. Whoever dresses it calls
// `OnStartDressWithPresets` before a dressing and `OnFinishDressWithPresets` after it: the dressing plug-in does
// not. Lives as long as its character; the two touch objects and the event may be unset.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/items/characters/addon_game_item.h"
#include "game/items/characters/game_character.h"
#include "game/items/dressing/preset_object.h"

namespace nelva {

class NVGameCharacter : public GameCharacter {
 public:
  static void Describe(engine::TypeBuilder<NVGameCharacter>& type);

  void HandleActivateSelection(bool on);
  /// Remembers the addons of what is worn now.
  void OnStartDressWithPresets();
  /// Attaches the addons that came with the dressing and takes off those that went with it.
  void OnFinishDressWithPresets(const std::vector<engine::Ref<PresetObject>>& presetTemplates);
  void AddAddons(const std::vector<engine::Ref<AddonGameItem>>& list);
  void RemoveAddons(const std::vector<engine::Ref<AddonGameItem>>& list);

  BoolGameEventHandle _activateSelectionModeEvt;
  engine::Ref<engine::SceneObject> _posesTouchObject;
  engine::Ref<engine::SceneObject> _selectionTouchObject;
  std::vector<engine::Ref<AddonGameItem>> oldAddons;
  std::vector<engine::Ref<AddonGameItem>> newAddons;

 protected:
  void OnCharacterEnabled() override;
  void OnCharacterDisabled() override;

 private:
  /// The addons of the worn presets, in worn order.
  std::vector<engine::Ref<AddonGameItem>> WornAddons() const;
};

}  // namespace nelva
