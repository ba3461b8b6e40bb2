#pragma once
// The small hotspot popup: the name, the short description and the career badge of the hotspot just captured,
// with its short voice line, and the way to the full information popup. It lives on the card inside the popup's
// view, whose window the hotspot manager opens; while it lives the manager re-uses it for the next capture. Its
// own animator plays the card in and out; the exit clip calls `DoOutCallback` at its end.
//
// A hotspot handed over while another shows plays the exit first and shows the new one once the exit has had
// `timeToWaitOutAnimToBeEnded` seconds; a hotspot handed over meanwhile takes the place of the one waiting. The
// full popup derives from this one and replaces its creation and destruction (see there). The manager, the badge,
// the sound parts and the full popup's window may be unset.

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/foundation/language/nv_localized_text.h"
#include "game/foundation/sound/sound_event.h"
#include "game/foundation/sound/sound_game_events.h"
#include "game/items/dressup/ui_career_info.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/items/unlock/ui_popup_game_item_info.h"
#include "game/windows/window.h"
#include "game/windows/window_id_asset.h"
#include "game/world/sound/hotspots_sound_config.h"
#include "game/world/sound/sound_evt_caller.h"

namespace nelva {

class HotSpotsManager;

class HotSpotArPopUp : public UI_Popup_GameItemInfo<HotSpotGameItem> {
 public:
  static void Describe(engine::TypeBuilder<HotSpotArPopUp>& type);

  using UI_Popup_GameItemInfo::Init;
  void Init(engine::Ref<HotSpotGameItem> hotspot) override;
  void SetItem(engine::Ref<HotSpotGameItem> hotspot) override;
  void SetText() override;
  /// The career badge stands where the icon would.
  void SetIcon() override;
  void OnInitializationAborted() override;
  void OnInitializationFinished() override;
  void SetAnimator() override;
  virtual void ShowPopup();

  /// The more-info control: opens the full popup with the same hotspot.
  void ShowMoreInfo();
  /// The end of the exit clip: shows the hotspot that waited for it.
  void DoOutCallback();
  /// Puts the card away (an animation event).
  void Reset();
  void HidePopup();
  /// Pre-show listener of the full popup's window.
  void InitPopup(trelvix::window_manager::Window* window, bool forward);

  engine::Ref<NVLocalizedText> m_Description;
  engine::Ref<HotSpotsManager> m_Manager;
  engine::Ref<UI_Career_Info> _careerInfo;
  engine::Ref<trelvix::window_manager::WindowIDAsset> hostpotDescriptionPopup;
  engine::Ref<SoundEvtCaller> _soundEvtCaller;
  engine::Ref<HotspotsSoundConfig> _soundConfig;
  engine::Ref<SendSoundEventGameEvent> _sendSoundEvent;
  engine::Ref<StopSoundEventGameEvent> _stopEvt;
  engine::Ref<SoundEvent> _shortDescriptionEvt;  ///< run time: the voice line of the hotspot shown
  bool initialized = false;
  bool showed = false;
  bool callback = false;  ///< a hotspot waits for the exit to end
  float timeToWaitOutAnimToBeEnded = 0.5f;

 protected:
  void OnWake() override;
  void OnDestroyed() override;
  /// Raises the send-sound request with `evt` on the popup's object; nothing without the request or the line.
  void Send(const engine::Ref<SoundEvent>& evt);
  void StopLine();

 private:
  engine::Routine FinishInitializationOnAnimationFinished(engine::Ref<HotSpotGameItem> hotspot);
  /// Makes the guide, when it is the popup on top, show the panel of the hotspot's destination.
  void OpenEnvironment();

  bool waitMade_ = false;              ///< the wait of the exit exists: made when the popup is created
  engine::RoutineHandle waitingInit_;  ///< the hotspot waiting for the exit to end
};

}  // namespace nelva
