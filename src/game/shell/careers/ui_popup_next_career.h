#pragma once
// The popup after a capture: the career badge and a bar that fills from the progress before the capture to the
// progress after it, then closes itself. For a capture that completed a career the bar runs to full and the popup
// announces the career (`OnOutfitUnlocked`), which opens the new-career popup and gives back the withdrawn tags.
// That announcement is made once, also when the popup goes before its bar has ended: a career completed is never
// left unannounced. Opened by the careers service, which hands it the career.
//
// The fill follows `fillAnimationCurve` sampled over [0, 1] whatever its duration. The badge, the bar, the text
// and the window may be unset.

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/common/animation_curve_asset.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/careers/outfits_manager.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/items/dressup/ui_career_info.h"
#include "game/items/unlock/ui_popup_game_item_info.h"
#include "game/windows/window_object.h"

namespace nelva {

class UI_Popup_Next_Career : public UI_Popup_GameItemInfo<OutfitGameItem> {
 public:
  static constexpr const char* TEXT_BAR_FORMAT = "{0} / {1}";

  static void Describe(engine::TypeBuilder<UI_Popup_Next_Career>& type);

  void OnInitializationFinished() override;
  virtual void HandleOnOutfitUnlocked();

  engine::Ref<GameItemEvtGameEvent> OnOutfitUnlocked;
  engine::Ref<UI_Career_Info> _careerInfo;
  engine::Ref<trelvix::window_manager::WindowObject> windowComponent;
  engine::Ref<AnimationCurveAsset> fillAnimationCurve;
  engine::Ref<engine::ui::Image> fillBar;
  engine::Ref<engine::Text> textBar;
  engine::Ref<OutfitsManager> _outfitsManager;
  float extraTime = 0.5f;
  bool outfitUnlocked = false;
  int hotspotsBeforeUnlock = 0;
  int currentHotspots = 0;
  int neededHotspots = 0;

 protected:
  void OnDestroyed() override;

 private:
  void PresetBar();
  void ShowProgress(int found);
  engine::Routine WaitForAnimatedProgressBar();

  bool announced_ = false;
};

}  // namespace nelva
