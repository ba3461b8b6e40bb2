/*
 * Runs the permission flow as a chain of events rather than one long routine. The loading signal
 * starts a check, the check either passes or opens a popup, a popup's button event leads to a
 * request through Ask, and the answer handler picks the next step. Paths that end in a grant meet
 * in ChangeState, which decides between the parents' warning and the final events. Three flags
 * carry the flow between callbacks: `askedOnce` for a pending check, `permissionsGranted` for the
 * passed step and `requesting_` for an unanswered request.
 */
#include "game/shell/entry/entrypoint.h"

#include "device/host_activity.h"
#include "device/preferences.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::WindowIDAsset;
using trelvix::window_manager::WindowManager;

namespace {

// Without a preferences service a key reads as 0, just like one never written, so the flow behaves
// as on a first run.
int Preference(std::string_view key) {
  const device::Preferences* preferences = engine::Engine::Current().Service<device::Preferences>();
  return preferences ? preferences->GetInt(key, 0) : 0;
}

void SetPreference(std::string_view key, int value) {
  if (device::Preferences* preferences = engine::Engine::Current().Service<device::Preferences>()) {
    preferences->SetInt(key, value);
  }
}

}  // namespace

void Entrypoint::Describe(engine::TypeBuilder<Entrypoint>& type) {
  type.Base<engine::Component>()
      .Field("onShowNativeSettings", &Entrypoint::onShowNativeSettings)
      .Field("onTryAgainAndroidPermission", &Entrypoint::onTryAgainAndroidPermission)
      .Field("onShowAndroidPermissionPopUp", &Entrypoint::onShowAndroidPermissionPopUp)
      .Field("onOkParentsWarning", &Entrypoint::onOkParentsWarning)
      .Field("charSelectedEvent", &Entrypoint::charSelectedEvent)
      .Field("onPermisionGranted", &Entrypoint::onPermisionGranted)
      .Field("OnEnqueuedGameStateChangeRequest", &Entrypoint::OnEnqueuedGameStateChangeRequest)
      .Field("onLoadingFinishedAnim", &Entrypoint::onLoadingFinishedAnim)
      .Field("_onLoadingFinishedAnim", &Entrypoint::_onLoadingFinishedAnim)
      .Field("deactivateSoundPopUp", &Entrypoint::deactivateSoundPopUp)
      .Field("trackingState", &Entrypoint::trackingState)
      .Field("popupPermission", &Entrypoint::popupPermission)
      .Field("popupOpenSettings", &Entrypoint::popupOpenSettings)
      .Field("tryAgainPopup", &Entrypoint::tryAgainPopup)
      .Field("parentsWarning", &Entrypoint::parentsWarning)
      .Field("SoundPopUp", &Entrypoint::SoundPopUp)
      .Field("charSelected", &Entrypoint::charSelected)
      .Method("HandleiOSCameraPermissionCallback", &Entrypoint::HandleiOSCameraPermissionCallback);
}

// Subscriptions last from wake to destruction, so button events and resumes are still handled
// while the component is disabled.
void Entrypoint::OnWake() {
  onLoadingFinishedAnim.AddEventListener({this, &Entrypoint::HandleOnLoadingFinishedAnim});
  deactivateSoundPopUp.AddEventListener({this, &Entrypoint::DeactivateSoundPopUp});
  onShowNativeSettings.AddEventListener({this, &Entrypoint::OpenSettingsRequested});
  onTryAgainAndroidPermission.AddEventListener({this, &Entrypoint::TryAgainRequestCameraPermission});
  onShowAndroidPermissionPopUp.AddEventListener({this, &Entrypoint::HandleOnShowAndroidPermissionPopup});
  onOkParentsWarning.AddEventListener({this, &Entrypoint::HandleOnOkParentsWarning});
  charSelectedEvent.AddEventListener({this, &Entrypoint::CharSelectedBool});
  engine::Engine::Current().applicationPause.Add({this, &Entrypoint::OnApplicationPause});
}

// Mirrors OnWake line for line with the same object and method pairs; a listener added there needs
// its removal here.
void Entrypoint::OnDestroyed() {
  onLoadingFinishedAnim.RemoveEventListener({this, &Entrypoint::HandleOnLoadingFinishedAnim});
  deactivateSoundPopUp.RemoveEventListener({this, &Entrypoint::DeactivateSoundPopUp});
  onShowNativeSettings.RemoveEventListener({this, &Entrypoint::OpenSettingsRequested});
  onTryAgainAndroidPermission.RemoveEventListener({this, &Entrypoint::TryAgainRequestCameraPermission});
  onShowAndroidPermissionPopUp.RemoveEventListener({this, &Entrypoint::HandleOnShowAndroidPermissionPopup});
  onOkParentsWarning.RemoveEventListener({this, &Entrypoint::HandleOnOkParentsWarning});
  charSelectedEvent.RemoveEventListener({this, &Entrypoint::CharSelectedBool});
  engine::Engine::Current().applicationPause.Remove({this, &Entrypoint::OnApplicationPause});
}

void Entrypoint::OnApplicationPause(bool paused) {
  // Covers the return from the settings page: the check is still pending and no request is out, so
  // the permission is looked up again. Once ChangeState has cleared `askedOnce`, further resumes
  // do nothing.
  if (!paused && askedOnce && !requesting_) RequestCameraPermission();
}

void Entrypoint::DeactivateSoundPopUp() {
  if (engine::Ref<WindowManager> manager = WindowManager::Instance()) {
    manager->ClosePopup(SoundPopUp, NavigationActionPriority::ExecuteWhenReady);
  }
}

void Entrypoint::Ask(std::string_view permission, void (Entrypoint::*answered)(device::PermissionAnswer)) {
  device::Permissions* permissions = engine::Engine::Current().Service<device::Permissions>();
  // The answer handler runs inside this call, and `requesting_` stays false because no dialog will
  // follow.
  if (!permissions) {
    (this->*answered)(device::PermissionAnswer::Allowed);
    return;
  }
  // Set before the request goes out, so that an answer arriving during the call is not overwritten
  // and resumes are not left blocked.
  requesting_ = true;
  permissions->Request(permission, {this, answered});
}

void Entrypoint::RequestCameraPermission() {
  // Must come before ChangeState, which returns at once unless a check is pending.
  askedOnce = true;
  const device::Permissions* permissions = engine::Engine::Current().Service<device::Permissions>();
  if (!permissions || permissions->IsHeld(device::kCameraPermission)) {
    // Null means no popup follows, so an explanation, try-again or settings popup left open by an
    // earlier check is closed.
    CloseCurrentPopUp(nullptr);
    permissionsGranted = true;
    ChangeState();
  } else {
    CheckStatusFlowPopup();
  }
}

// Chooses the popup from what earlier refusals stored. The try-again key is tested first and wins
// when both are 1; a permanent refusal sets it back to 0, so the settings key then decides. With
// both at 0 the player gets the explanation.
void Entrypoint::CheckStatusFlowPopup() {
  if (Preference(popUpTryAgainPrefKey) == 1) {
    ShowPopupTryAgainRequestCameraPermission();
  } else if (Preference(popUpOpenSettingsPrefKey) == 1) {
    AndroidNeverAskAgainCallback();
  } else {
    Open(popupPermission);
  }
}

void Entrypoint::HandleOnShowAndroidPermissionPopup() { Ask(device::kCameraPermission, &Entrypoint::OnExplainedCameraAnswer); }

void Entrypoint::OnExplainedCameraAnswer(device::PermissionAnswer answer) {
  // Cleared before the switch because the Allowed branch may send the storage request, which sets
  // the flag again; clearing it afterwards would lose that.
  requesting_ = false;
  switch (answer) {
    case device::PermissionAnswer::Allowed: ShowStoragePermission(); break;
    case device::PermissionAnswer::Denied: ShowPopupTryAgainRequestCameraPermission(); break;
    case device::PermissionAnswer::DeniedForGood: AndroidNeverAskAgainCallback(); break;
  }
}

void Entrypoint::ShowStoragePermission() { Ask(device::kWriteStoragePermission, &Entrypoint::OnStorageAnswer); }

void Entrypoint::OnStorageAnswer(device::PermissionAnswer) {
  // The album asks again before it saves to the gallery: this answer never stops the flow.
  requesting_ = false;
  HandleAndroidPermissionCallback();
}

void Entrypoint::TryAgainRequestCameraPermission() { Ask(device::kCameraPermission, &Entrypoint::OnRetriedCameraAnswer); }

// Unlike the answer to the explanation popup, a grant here completes the step directly, without
// the storage question.
void Entrypoint::OnRetriedCameraAnswer(device::PermissionAnswer answer) {
  requesting_ = false;
  switch (answer) {
    case device::PermissionAnswer::Allowed: HandleAndroidPermissionCallback(); break;
    case device::PermissionAnswer::Denied: ShowPopupTryAgainRequestCameraPermission(); break;
    case device::PermissionAnswer::DeniedForGood: AndroidNeverAskAgainCallback(); break;
  }
}

// The grant alone does not move the flow on: ChangeState also wants a pending check, so a second
// report of the same grant has no effect.
void Entrypoint::HandleAndroidPermissionCallback() {
  permissionsGranted = true;
  ChangeState();
}

void Entrypoint::ShowPopupTryAgainRequestCameraPermission() {
  // Naming the popup about to open keeps it from being closed when it is already the current one,
  // as after a second refusal in a row.
  CloseCurrentPopUp(tryAgainPopup);
  Open(tryAgainPopup);
  SetPreference(popUpTryAgainPrefKey, 1);
}

void Entrypoint::AndroidNeverAskAgainCallback() {
  CloseCurrentPopUp(popupOpenSettings);
  Open(popupOpenSettings);
  SetPreference(popUpOpenSettingsPrefKey, 1);
  // Resetting this key is what lets the settings key take effect: after a refusal and then a
  // permanent one the pair goes from 1 and 0 to 0 and 1, and the next check opens the settings
  // popup.
  SetPreference(popUpTryAgainPrefKey, 0);
}

// Closes the current popup unless it is `nextPopUp` or the parents' warning. With the try-again
// popup showing, passing the settings popup closes it, while passing the try-again popup leaves it
// open.
void Entrypoint::CloseCurrentPopUp(engine::Ref<WindowIDAsset> nextPopUp) {
  engine::Ref<WindowManager> manager = WindowManager::Instance();
  if (!manager || !manager->CurrentPopup) return;
  // The parents' warning is never closed from here: it waits for its own button.
  const engine::Ref<WindowIDAsset> current = manager->CurrentPopup->WindowId;
  if ((!nextPopUp || current != nextPopUp) && current != parentsWarning) {
    manager->ClosePopup(current, NavigationActionPriority::ExecuteWhenReady);
  }
}

void Entrypoint::ChangeState() {
  // A pass is acted on once: the answer and the resume that follows its dialog may both report the same grant.
  if (!permissionsGranted || !askedOnce) return;
  // Cleared before either outcome, so opening the warning also uses up this pass. The events below
  // are then reached by the new pass that the warning's confirmation starts.
  askedOnce = false;
  if (Preference(popUpParentsWarningPrefKey) != 1) {
    Open(parentsWarning);
    return;
  }
  if (GameEvent* granted = onPermisionGranted.Get()) granted->Raise();
  // The permission event above is raised whether or not a character has been chosen; only the
  // state request depends on it.
  if (charSelected) {
    if (GameStateBooleanGameEvent* request = OnEnqueuedGameStateChangeRequest.Get()) request->Raise(trackingState, true);
  }
}

void Entrypoint::HandleOnOkParentsWarning() {
  // Stored before the signal is raised, because the pass it starts reads this key in ChangeState
  // and would open the warning again if it were not yet 1.
  SetPreference(popUpParentsWarningPrefKey, 1);
  if (GameEvent* loadingFinished = _onLoadingFinishedAnim.Get()) loadingFinished->Raise();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): content calls it with the answer by value
void Entrypoint::HandleiOSCameraPermissionCallback(std::string result) {
  // The match is exact: "True" or an empty string counts as a refusal, which also stores the
  // open-settings key.
  if (result == "true") {
    HandleAndroidPermissionCallback();
  } else {
    AndroidNeverAskAgainCallback();
  }
}

void Entrypoint::Open(engine::Ref<WindowIDAsset> popup) {
  if (engine::Ref<WindowManager> manager = WindowManager::Instance()) {
    manager->NavigateTo(popup, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
  }
}

void Entrypoint::OpenSettings() {
  device::HostActivity* activity = engine::Engine::Current().Service<device::HostActivity>();
  if (!activity) {
    engine::Log::Warning("Entrypoint: this phone has no settings page to open");
    return;
  }
  device::Intent intent;
  intent.action = "android.settings.APPLICATION_DETAILS_SETTINGS";
  // The details page finds its app through a package URI, for example "package:com.example.game".
  intent.data = "package:" + activity->PackageName();
  intent.categories.push_back("android.intent.category.DEFAULT");
  intent.flags = 0x10000000;  // in a task of its own
  activity->StartActivity(intent);
}

}  // namespace nelva
