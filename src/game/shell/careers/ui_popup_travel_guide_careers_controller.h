#pragma once
// The guide's careers tab: a card for every unlocked career, then the next career's card, then a locked badge for
// each later one. Careers unlock in list order, so the unlocked ones are the first of the list. Built once per
// guide view the first time the tab shows (a frame's routine); afterwards only the unlocked and next cards are
// shown again. Unloading hides them and closes an open career popup.

#include <vector>

#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/game_event.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/careers/outfits_manager.h"
#include "game/items/dressup/ui_career_configurator.h"
#include "game/shell/guide/ui_popup_travel_guide_tab_controller.h"

namespace nelva {

class UI_Popup_TravelGuide_CareersController : public UI_Popup_TravelGuide_TabController {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_TravelGuide_CareersController>& type);

  void Init() override;
  void Unload(engine::Callback<> callback) override;
  /// Opens the popup of the card that shows `career`.
  void ShowOutfitInfo(engine::Ref<OutfitGameItem> career);

  engine::Ref<GameEvent> closePopUpOutfitInfo;
  engine::Ref<engine::SceneObject> parent;
  engine::Ref<engine::SceneObject> popupParent;
  engine::Ref<OutfitsManager> _outfitsManager;
  engine::Ref<GameItemAvailabilityAsset> _availabilityAsset;
  engine::Ref<engine::Template> pre_Career_Next;    ///< its root carries a UI_Career_Configurator
  engine::Ref<engine::Template> pre_Career;         ///< the same
  engine::Ref<engine::Template> pre_Career_Locked;  ///< its root carries a UI_Career_Info
  std::vector<engine::Ref<UI_Career_Configurator>> currentCards;

 private:
  engine::Routine InstantiateAllCards();
  void InstantiatePreOutfit(const engine::Template& source, const engine::Ref<OutfitGameItem>& career);
};

}  // namespace nelva
