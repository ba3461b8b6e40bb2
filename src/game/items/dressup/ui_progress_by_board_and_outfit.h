#pragma once
// The widget that shows the progress of the career being worn: its badge, a bar in its colour and "found/all" of
// its hotspots, on the current destination, or on every destination while the menu state has been started (the
// globe). A career with no hotspot there shows 0/0 and a full bar. It draws when created, whenever availability or
// the chosen character changes and on every capture, and hides itself while the worn career is not a career.
//
// The bar, the text and the badge may be unset: a missing bar or text logs the value instead. The saved progress
// and the manager must be set; the menu state may be unset (the current destination is then counted). Lives on
// its widget, from its creation to its destruction.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/flow/game_state.h"
#include "game/items/careers/outfits_manager.h"
#include "game/items/dressup/ui_career_info.h"
#include "game/items/travel/travel_game_events.h"

namespace nelva {

class UI_ProgressByBoardAndOutfit : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_ProgressByBoardAndOutfit>& type);

  void SetBar();
  /// Capture listener: draws with the hotspot being captured counted.
  void CollectibleUnlocked(engine::Ref<HotSpotGameItem> hotspot);
  /// Found over all, or 1 when there is nothing to find.
  float FillAmountSetter() const;

  GameEventHandle OnCharacterConfigChanged;
  HotspotGameItemGameEventHandle OnCollectibleCaptured;
  GameEventHandle availabilityListUpdated;
  engine::Ref<engine::ui::Image> bar;  ///< a filled image
  engine::Ref<engine::Text> portionText;
  engine::Ref<UI_Career_Info> careerInfo;
  int allHotspotsAmount = 0;
  int unlockedHotspotsAmount = 0;
  engine::Ref<NelvaTravelUserConfigAsset> userConfig;
  engine::Ref<OutfitsManager> manager;
  engine::Ref<GameState> _menu;
  float fillAmount = 0;
  std::string lastProgress;                      ///< the last text shown
  engine::Ref<HotSpotGameItem> lasSpotUnlocked;  ///< the last captured hotspot

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  engine::Ref<OutfitGameItem> WornCareer() const;

  engine::Ref<HotSpotGameItem> capturing_;  ///< during a capture's redraw only
};

}  // namespace nelva
