#pragma once
// The full hotspot popup: the name, the long description, the thumbnail and the career badge of one hotspot, and
// a control that plays, pauses and resumes the description's voice line. Its opener (the small popup's more-info
// control, the hotspot cards and the environment cards) finds it on the window's view and calls `Init`. Unlike its
// base it neither registers with the hotspot manager nor initialises itself when created, and it makes no exit
// wait: a hotspot handed over while it shows follows on the next frame.
//
// The sound control's sprites and image, and the pause and resume lines, may be unset.

#include "engine/content/asset_reference.h"
#include "engine/ui/image.h"
#include "game/shell/hotspots/hot_spot_ar_popup.h"

namespace nelva {

class UI_Popup_Hotspot_Info : public HotSpotArPopUp {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_Hotspot_Info>& type);

  void SetItem(engine::Ref<HotSpotGameItem> hotspot) override;
  void SetText() override;
  void SetThumbnail() override;
  void OnInitializationFinished() override;
  void ShowPopup() override;

  /// The sound control: the first press starts the description, later ones pause and resume it.
  void SoundButtonPressed();
  void SetPauseState();
  void SetPlayState();
  void StopVO();

  engine::Ref<SoundEvent> pauseEvt;
  engine::Ref<SoundEvent> resumeEvt;
  engine::AssetReference playSprite;
  engine::AssetReference pauseSprite;
  engine::Ref<engine::ui::Image> soundButton;
  bool firstTime = true;
  bool playingDescription = false;

 protected:
  void OnWake() override {}
  void OnDestroyed() override;
};

}  // namespace nelva
