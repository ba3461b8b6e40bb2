// The start of the visible game: a grant reported twice, by the permission's answer and by the resume that follows
// its dialog, and the window requests of the start-up screens when another component has started the manager.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/data_folder.h"
#include "desktop/json_preferences.h"
#include "desktop/posix_file_system.h"
#include "device/permissions.h"
#include "game/foundation/events/game_event.h"
#include "game/shell/entry/entrypoint.h"
#include "game/windows/window_id_asset_game_event.h"
#include "game/windows/windows_test_support.h"

namespace shell_test {
namespace {

/// A phone whose dialogs stay open until the test answers them, oldest first.
class DialogPhone : public device::Permissions {
 public:
  bool IsHeld(std::string_view permission) const override {
    for (const std::string& held : granted) {
      if (held == permission) return true;
    }
    return false;
  }
  void Request(std::string_view permission, engine::Callback<device::PermissionAnswer> answer) override {
    asked.push_back(std::string(permission));
    pending.push_back(answer);
  }
  /// Answers the oldest open dialog; an allowed permission is held from then on.
  void Answer(device::PermissionAnswer answer) {
    ASSERT_FALSE(pending.empty()) << "no dialog is open";
    engine::Callback<device::PermissionAnswer> callback = pending.front();
    pending.erase(pending.begin());
    if (answer == device::PermissionAnswer::Allowed) granted.push_back(asked[asked.size() - pending.size() - 1]);
    callback(answer);
  }
  std::vector<std::string> asked, granted;
  std::vector<engine::Callback<device::PermissionAnswer>> pending;
};

struct Counter : nelva::IGameEventRegister {
  void OnEventRaised(nelva::GameEvent&) override { ++count; }
  int count = 0;
};

class ShellEntryTest : public windows_test::WindowsTest {
 protected:
  void SetUp() override {
    Write({windows_test::Nav("Home", 1, {}), windows_test::Popup("Info"), windows_test::Popup("Card"),
           windows_test::Popup("Gate"), windows_test::Popup("Shop"), windows_test::Popup("Map"),
           windows_test::Popup("Side", "", "views/animated")});
    game.Write("assets/entry.json", R"([
      {"$type": "GameEvent", "$names": ["Loaded", "Explained", "Retry", "Settings", "WarningOk", "Granted"]},
      {"$type": "WindowIDAssetGameEvent", "$name": "ChangeWindow"}])");
    // Info explains, Card tries again, Gate sends to the settings, Shop is the parents' warning.
    game.Write("scenes/start.json", R"({"objects": [{"name": "Ground"},
      {"name": "Entry", "components": [{"$type": "NelvaTravel.Entrypoint", "onLoadingFinishedAnim": {"_Event": "Loaded"},
        "_onLoadingFinishedAnim": "Loaded", "onShowAndroidPermissionPopUp": {"_Event": "Explained"},
        "onTryAgainAndroidPermission": {"_Event": "Retry"}, "onShowNativeSettings": {"_Event": "Settings"},
        "onOkParentsWarning": {"_Event": "WarningOk"}, "onPermisionGranted": "Granted", "popupPermission": "Info",
        "tryAgainPopup": "Card", "popupOpenSettings": "Gate", "parentsWarning": "Shop"}]},
      {"name": "Requests", "components": [{"$type": "WindowsManagerController",
        "OnChangeWindowRequest": {"_Event": "ChangeWindow"}}]}]})");
  }

  void Begin(bool warningConfirmed) {
    Start("Home");
    data = std::make_unique<desktop::DataFolder>(game.DataFolder().string(), disk);
    preferences = std::make_unique<desktop::JsonPreferences>(*data);
    game.Engine().SetService<device::Preferences>(preferences.get());
    game.Engine().SetService<device::Permissions>(&phone);
    if (warningConfirmed) preferences->SetInt(nelva::Entrypoint::popUpParentsWarningPrefKey, 1);
    game.Asset<nelva::GameEvent>("Granted")->RegisterListener(&granted);
  }
  void TearDown() override {
    if (auto* event = game.Asset<nelva::GameEvent>("Granted")) event->UnregisterListener(&granted);
  }
  void Raise(const std::string& event) {
    game.Asset<nelva::GameEvent>(event)->Raise();
    game.Frame(2);
  }
  /// The app goes behind a dialog and comes back.
  void Resume() {
    game.Engine().NotifyPause(true);
    game.Engine().NotifyPause(false);
    game.Frame(2);
  }

  desktop::PosixFileSystem disk;
  std::unique_ptr<desktop::DataFolder> data;
  std::unique_ptr<desktop::JsonPreferences> preferences;
  DialogPhone phone;
  Counter granted;
};

TEST_F(ShellEntryTest, AGrantReportedByTheAnswerAndByTheResumeIsActedOnOnce) {
  Begin(true);
  Raise("Loaded");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Info"});
  Raise("Explained");
  phone.Answer(device::PermissionAnswer::Allowed);
  ASSERT_EQ(phone.asked.size(), 2u) << "the camera, then the storage once on the way";
  Resume();  // the camera's dialog has gone; the storage one is still open
  EXPECT_EQ(granted.count, 0) << "the flow waits for the storage answer";
  phone.Answer(device::PermissionAnswer::Denied);
  Resume();
  EXPECT_EQ(granted.count, 1);
}

TEST_F(ShellEntryTest, ARefusalThenAGrantOnTheTryAgainRoadIsActedOnOnce) {
  Begin(true);
  Raise("Loaded");
  Raise("Explained");
  phone.Answer(device::PermissionAnswer::Denied);
  game.Frame(2);
  EXPECT_EQ(Stack(), std::vector<std::string>{"Card"});
  EXPECT_EQ(preferences->GetInt(nelva::Entrypoint::popUpTryAgainPrefKey, 0), 1);
  Resume();
  EXPECT_EQ(Stack(), std::vector<std::string>{"Card"}) << "the resume of the refusal asks again, on the same popup";

  Raise("Retry");
  Resume();  // the dialog's resume comes while the answer is still out
  EXPECT_EQ(granted.count, 0);
  phone.Answer(device::PermissionAnswer::Allowed);
  Resume();
  EXPECT_EQ(granted.count, 1);
  EXPECT_EQ(phone.asked.size(), 2u) << "no storage request on this road";
}

TEST_F(ShellEntryTest, TheFirstGrantOpensTheParentsWarningAndItsConfirmationRaisesTheGrantOnce) {
  Begin(false);
  phone.granted.push_back(std::string(device::kCameraPermission));
  Raise("Loaded");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Shop"});
  EXPECT_EQ(granted.count, 0);
  Resume();
  EXPECT_EQ(granted.count, 0) << "a resume after the pass asks nothing";
  Raise("WarningOk");
  EXPECT_EQ(granted.count, 1);
  EXPECT_EQ(Stack(), std::vector<std::string>{"Shop"}) << "the warning is never closed by the flow";
}

TEST_F(ShellEntryTest, TheFirstWindowRequestOpensWhenTheManagerWasStartedElsewhere) {
  Begin(true);
  auto* request = game.Asset<nelva::GameEvents::WindowIDAssetGameEvent>("ChangeWindow");
  request->Raise(Id("Map"));
  game.Frame(2);
  EXPECT_EQ(Stack(), std::vector<std::string>{"Map"});
  EXPECT_EQ(Count("already initialized"), 0);

  // Behind a popup whose entry keeps the manager busy, two requests wait and open in arrival order.
  request->Raise(Id("Side"));
  request->Raise(Id("Card"));
  request->Raise(Id("Gate"));
  game.Frame(30);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Gate", "Card", "Side", "Map"}));
}

}  // namespace
}  // namespace shell_test
