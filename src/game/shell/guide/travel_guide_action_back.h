#pragma once
// The guide's back key: a career or an item page open inside the guide is closed first (the career's before the
// item's), and only then does the key do the guide's own back action, which closes it. It follows the pages'
// opened and closed signals while enabled.

#include "engine/core/ref.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/shell/hud/back_buttons.h"

namespace nelva {

class TravelGuideActionBack : public ActionBackPopUp {
 public:
  static void Describe(engine::TypeBuilder<TravelGuideActionBack>& type);

  void HandleOutfitPopUpOpen() { showingOutfitPopUp = true; }
  void HandleOutfitPopUpClosed() { showingOutfitPopUp = false; }
  void HandleItemPopUpOpen() { showingItemPopUp = true; }
  void HandleItemPopUpClosed() { showingItemPopUp = false; }

  bool showingOutfitPopUp = false;
  GameEventHandle _closeOutfitPopUp;
  engine::Ref<GameEvent> _closeOutfitPopUpEvt;
  GameEventHandle _outfitPopUpOpenEvt;
  bool showingItemPopUp = false;
  GameEventHandle _closeItemPopUp;
  engine::Ref<GameEvent> _closeItemPopUpEvt;
  GameEventHandle _itemPopUpOpenEvt;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void ExecutePopUpBackButton() override;
};

}  // namespace nelva
