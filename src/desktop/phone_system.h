#pragma once
// The simulated phone's own screens over the app: the system dialog that asks for a permission, and the
// settings page of the app, where the player allows or takes back its permissions. Both are widgets of the
// running engine on a canvas above everything the game draws, so a finger (or a script's tap) works them as
// any button, and nothing under them takes a touch. While either shows, the app is paused; it resumes after the
// answer has been delivered, or when the player comes back from the settings page.
//
// The phone remembers the app's permissions in phone_permissions.json beside the app's data, so that a
// relaunch on the same data folder (and a script's fixture) finds them.

#include <deque>
#include <map>
#include <string>

#include "device/host_activity.h"
#include "device/permissions.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace device {
class Files;
}
namespace engine {
class SceneObject;
}

namespace desktop {

class PhoneSystem;

/// The widget tree of one of the phone's screens; its buttons call back into the phone.
class PhoneScreenView : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PhoneScreenView>& type);

  PhoneSystem* phone = nullptr;  ///< outlives every view: the phone destroys them before it goes

  void Allow();
  void Deny();
  void DenyForever();
  void SwitchCamera();
  void SwitchStorage();
  void Leave();
};

class PhoneSystem final : public device::Permissions, public device::HostActivity {
 public:
  enum class State { NotAsked, Allowed, Denied, DeniedForGood };
  static constexpr std::string_view kFileName = "phone_permissions.json";
  static constexpr std::string_view kSettingsAction = "android.settings.APPLICATION_DETAILS_SETTINGS";

  explicit PhoneSystem(device::Files& files);
  ~PhoneSystem() override;

  bool IsHeld(std::string_view permission) const override;
  void Request(std::string_view permission, engine::Callback<device::PermissionAnswer> answer) override;
  std::string PackageName() const override { return "org.example.nelva"; }
  /// Knows one screen: the app's settings page, for the app's own package.
  void StartActivity(const device::Intent& intent) override;

  /// Presses a button of the dialog that shows. Returns why it could not, or an empty string.
  std::string Answer(device::PermissionAnswer answer);
  /// What the phone shows over the app: empty, "the system dialog" or "the settings page".
  std::string Showing() const;
  State StateOf(std::string_view permission) const;

  // The views' buttons.
  void SwitchPermission(std::string_view permission);
  void LeaveSettings();

 private:
  struct Pending {
    std::string permission;
    engine::Callback<device::PermissionAnswer> answer;
  };
  void Load();
  void Save();
  void ShowNextDialog();
  engine::SceneObject* BuildScreen(const char* name);
  void BuildSettings();
  void Close(engine::Ref<engine::SceneObject>& screen);

  device::Files& files_;
  std::map<std::string, State, std::less<>> states_;
  std::deque<Pending> pending_;  ///< the first one is being asked while the dialog shows
  engine::Ref<engine::SceneObject> dialog_, settings_;
};

}  // namespace desktop
