#pragma once
// The first scene's start of the visible game. Once the loading animation has ended it makes sure the camera
// permission is held (asking once for the storage permission on the way), walks the player through the
// explanation, try-again and open-settings popups, shows the parents' warning until it has been confirmed once,
// then raises its permission-granted event and, when a character has already been chosen, asks the flow for the
// tracking state. A refusal never ends the game: the player stays on a popup and every resume checks again.
//
// Each check is one pass: it is acted on once, however many reports of the same grant arrive (the permission's
// answer, and the resume that follows its dialog). Three preference keys outlive the run: after a permission is
// taken back outside the game, the next run goes straight to the try-again or the open-settings popup.

#include <string>
#include <string_view>

#include "device/permissions.h"
#include "engine/content/describe.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/windows/window_id_asset.h"

namespace nelva {

class Entrypoint : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Entrypoint>& type);

  static constexpr std::string_view popUpTryAgainPrefKey = "showPopUpTryAgain";
  static constexpr std::string_view popUpOpenSettingsPrefKey = "showPopUpOpenSettings";
  static constexpr std::string_view popUpParentsWarningPrefKey = "showPopUpParentsWarning";

  /// Starts the phone's settings page of the app.
  static void OpenSettings();
  /// A native permission answer delivered as a message: "true" continues as granted, anything else opens the
  /// open-settings popup. Nothing on this platform sends it.
  void HandleiOSCameraPermissionCallback(std::string result);

  GameEventHandle onShowNativeSettings;          ///< the open-settings popup's button
  GameEventHandle onTryAgainAndroidPermission;   ///< the try-again popup's button
  GameEventHandle onShowAndroidPermissionPopUp;  ///< the explanation popup's button
  GameEventHandle onOkParentsWarning;
  GameEventHandle charSelectedEvent;
  engine::Ref<GameEvent> onPermisionGranted;  ///< raised when the permission flow is complete
  engine::Ref<GameStateBooleanGameEvent> OnEnqueuedGameStateChangeRequest;
  GameEventHandle onLoadingFinishedAnim;          ///< starts the flow
  engine::Ref<GameEvent> _onLoadingFinishedAnim;  ///< the same signal, raised again once the warning is confirmed
  GameEventHandle deactivateSoundPopUp;
  engine::Ref<GameState> trackingState;
  engine::Ref<trelvix::window_manager::WindowIDAsset> popupPermission, popupOpenSettings, tryAgainPopup, parentsWarning,
      SoundPopUp;
  bool charSelected = false;  ///< set when a character is chosen; never cleared

  bool askedOnce = false;           ///< a check is pending; set by every check, cleared when the flow completes
  bool permissionsGranted = false;  ///< the permission step has been passed; stays set

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void HandleOnLoadingFinishedAnim() { RequestCameraPermission(); }
  void DeactivateSoundPopUp();
  void OpenSettingsRequested() { OpenSettings(); }
  void TryAgainRequestCameraPermission();
  void HandleOnShowAndroidPermissionPopup();
  void HandleOnOkParentsWarning();
  void CharSelectedBool() { charSelected = true; }
  void OnApplicationPause(bool paused);

  void RequestCameraPermission();
  void CheckStatusFlowPopup();
  void ShowStoragePermission();
  void HandleAndroidPermissionCallback();
  void ShowPopupTryAgainRequestCameraPermission();
  void AndroidNeverAskAgainCallback();
  void CloseCurrentPopUp(engine::Ref<trelvix::window_manager::WindowIDAsset> nextPopUp);
  void ChangeState();
  void Open(engine::Ref<trelvix::window_manager::WindowIDAsset> popup);

  void OnExplainedCameraAnswer(device::PermissionAnswer answer);
  void OnRetriedCameraAnswer(device::PermissionAnswer answer);
  void OnStorageAnswer(device::PermissionAnswer answer);
  /// Asks the phone; without a permission service everything counts as allowed.
  void Ask(std::string_view permission, void (Entrypoint::*answered)(device::PermissionAnswer));

  /// A request is out: its dialog's resume waits for the answer, which comes first and continues the flow.
  bool requesting_ = false;
};

}  // namespace nelva
