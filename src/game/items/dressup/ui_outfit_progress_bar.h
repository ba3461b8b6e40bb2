#pragma once
// The widget that shows how far the player is from the next career, over all destinations: the next career's
// badge, a bar in its colour and "found/needed". It draws when created and whenever availability or the chosen
// character changes, and recounts on every capture. It hides itself while there is no progress to show (no
// career unlocked yet, or none left to unlock) and shows itself again once there is.
//
// The bar, the text and the badge may be unset: a missing bar or text logs the value instead. The manager must be
// set. Lives on its widget, from its creation to its destruction.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/items/careers/outfits_manager.h"
#include "game/items/dressup/ui_career_info.h"
#include "game/items/travel/travel_game_events.h"

namespace nelva {

class UI_OutfitProgressBar : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_OutfitProgressBar>& type);

  void SetBar();
  /// Counts the progress toward the next career; draws nothing.
  void RefreshInfo(engine::Ref<HotSpotGameItem> hotspot);

  GameEventHandle OnCharacterConfigChanged;
  HotspotGameItemGameEventHandle OnCollectibleCaptured;
  GameEventHandle availabilityListUpdated;
  engine::Ref<engine::ui::Image> bar;  ///< a filled image
  engine::Ref<engine::Text> portionText;
  engine::Ref<UI_Career_Info> careerInfo;
  int allHotspotsAmount = 0;
  int unlockedHotspotsAmount = 0;
  engine::Ref<OutfitsManager> manager;

 protected:
  void OnWake() override;
  void OnDestroyed() override;
};

/// The bar's fill for `unlocked` out of `all`: a total of 0 has nothing left to find, so it shows full.
float ProgressFill(int unlocked, int all);

}  // namespace nelva
