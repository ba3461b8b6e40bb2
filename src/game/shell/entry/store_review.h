#pragma once
// The store-review request: `CheckUnlockedToCallReview` raises it once a run at most, when the new-career popup
// of its career closes after that career was the last one unlocked. Nothing in the game answers it;
// `IOSReviewRequest` only holds a handle to it.

#include "engine/content/describe.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/careers/outfits_manager.h"

namespace nelva {

class CheckUnlockedToCallReview : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CheckUnlockedToCallReview>& type);

  GameEventHandle _availabilityListUpdated, _onNewCareerClosed;
  engine::Ref<GameEvent> showIOSPopupReview;
  engine::Ref<OutfitsManager> _outfitsManager;
  engine::Ref<OutfitGameItem> _outfitToReact;
  engine::Ref<OutfitGameItem> _unlockedOutfit;  ///< run-time

 protected:
  void OnWake() override;
  void OnDisabled() override;

 private:
  void SetUnlocked();
  void OnClosePopUp();
};

class IOSReviewRequest : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<IOSReviewRequest>& type) {
    type.Base<engine::Component>().Field("showIOSPopupReview", &IOSReviewRequest::showIOSPopupReview);
  }

  GameEventHandle showIOSPopupReview;
};

}  // namespace nelva
