/*
 * The fixture writes its own assets, windows, templates and start scene in SetUp, but the engine
 * runs nothing until a test calls Start, with or without stored progress. Start then opens the
 * data folder, loads the scene, reads the progress, looks up the objects a test works with and
 * runs the start-up. From there a test raises captures through the shared event asset and reads
 * the outcome from the availability asset, the careers asset and the names noted by the popup
 * view. Those names are static, so they are shared by all views and are cleared before each test.
 */
#pragma once
// A small game of careers for the unlock flow and the careers service: nine hotspots on two boards, the starter
// career and careers A, B and C that need 3, 6 and 9 hotspots, each listing the previous career's hotspots and
// three more (h1..h3 belong to A, h4..h6 to B, h7..h9 to C; h1..h5 are on Land, h6..h9 at Sea), one collectible
// item, the saved progress on a data folder of its own, the three notification counters, the availability
// manager with its start-up item, and a window manager with a next-career popup whose view records what it is
// given.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "desktop/data_folder.h"
#include "desktop/posix_file_system.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/engine.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/foundation/flow/initialization_handler.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/careers/outfits_manager.h"
#include "game/items/travel/travel_game_events.h"
#include "game/items/unlock/game_item_availability_manager.h"
#include "game/items/unlock/ui_popup_game_item_info.h"
#include "game/register_game_types.h"
#include "game/windows/window_id_asset.h"
#include "game/windows/window_manager.h"
#include "support/test_game.h"

namespace careers_test {

namespace wm = nelva::trelvix::window_manager;
using Names = std::vector<std::string>;

/// The next-career popup's view: remembers every career it was given, across views (a view lives one opening).
class NextCareerProbe : public nelva::UI_Popup_GameItemInfo<nelva::OutfitGameItem> {
 public:
  static void Describe(engine::TypeBuilder<NextCareerProbe>& type) { type.Base<UI_Popup_GameItemInfo<nelva::OutfitGameItem>>(); }
  // Notes the career before the base class fills the view, so an opening is on record whatever the
  // base does next. A null career is noted as "none", which keeps one entry per call.
  void Init(engine::Ref<nelva::OutfitGameItem> item) override {
    Shown().push_back(item ? item->Name() : "none");
    UI_Popup_GameItemInfo::Init(item);
  }
  // The list is a local static, created on first use and independent of any view object, so it
  // still holds the names after a popup view has been destroyed.
  static Names& Shown() {
    static Names shown;
    return shown;
  }
};

// Builds the JSON record of hotspot n, meant for 1 to 9, without a trailing comma. For n = 5 the
// first test fails and 5 <= 6 gives career B, while 5 <= 5 gives board Land; for n = 6 the career
// is still B but the board is Sea. The two limits differ on purpose of the data: career B spans
// both boards.
inline std::string Hotspot(int n) {
  const char* career = n <= 3 ? "A" : n <= 6 ? "B" : "C";
  const char* board = n <= 5 ? "Land" : "Sea";
  return R"({"$type": "HotSpotGameItem", "$name": "h)" + std::to_string(n) +
         R"(", "_typeID": {"_enumValue": 2}, "_availableByDefault": false, "_outfitGameItem": ")" + career +
         R"(", "_environmentGameItem": ")" + board + "\"}";
}

class CareerGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    engine::RegisterRenderTypes();
    // The popup template written in SetUp names this component by the last part of the registered
    // name, so a rename has to be made in both places.
    engine::Register<NextCareerProbe>("CareersTests.NextCareerProbe");
  }

  void SetUp() override {
    // The list outlives a test, so without this a test would also see the careers shown by earlier
    // tests in the same process.
    NextCareerProbe::Shown().clear();
    std::string hotspots;
    // Every record, the ninth included, ends in a comma. That is valid only because more records
    // follow in the same array.
    for (int n = 1; n <= 9; ++n) hotspots += Hotspot(n) + ",\n";
    // The numbers tie the records together: the _typeID of an item equals the _typeEnum of its
    // group in the Catalogue, for example 2 for h1 to h9 and 4 for the careers. The item "stray"
    // is in no group. Each _num equals the length of that career's _unlockers list (3, 6 and 9),
    // and "start" has 0 and no list, so a change to one must be made to the other.
    game.Write("assets/items.json", "[\n" + hotspots + R"(
      {"$type": "GameItemType", "$name": "Environments", "enumValue": 1},
      {"$type": "GameItemType", "$name": "HotSpots", "enumValue": 2},
      {"$type": "EnvironmentGameItem", "$name": "Land", "_typeID": {"_enumValue": 1}},
      {"$type": "EnvironmentGameItem", "$name": "Sea", "_typeID": {"_enumValue": 1}},
      {"$type": "ItemGameItem", "$name": "i1", "_typeID": {"_enumValue": 6}, "_availableByDefault": false},
      {"$type": "GameItem", "$names": ["start_p", "a_p1", "a_p2", "b_p", "c_p"], "_typeID": {"_enumValue": 5},
       "_availableByDefault": false},
      {"$type": "GameItem", "$name": "stray"},
      {"$type": "OutfitGameItem", "$name": "start", "_typeID": {"_enumValue": 4}, "id": "startup", "_num": 0,
       "_unlocked": ["start_p"]},
      {"$type": "OutfitGameItem", "$name": "A", "_typeID": {"_enumValue": 4}, "id": "career a", "_num": 3,
       "_unlockers": ["h1", "h2", "h3"], "_unlocked": ["a_p1", "a_p2"]},
      {"$type": "OutfitGameItem", "$name": "B", "_typeID": {"_enumValue": 4}, "id": "b", "_num": 6,
       "_unlockers": ["h1", "h2", "h3", "h4", "h5", "h6"], "_unlocked": ["b_p"]},
      {"$type": "OutfitGameItem", "$name": "C", "_typeID": {"_enumValue": 4}, "id": "c", "_num": 9,
       "_unlockers": ["h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9"], "_unlocked": ["c_p"]},
      {"$type": "GameItemsAsset", "$name": "Catalogue", "_gameItems": [
        {"_typeEnum": {"_enumValue": 1}, "_gameItems": ["Land", "Sea"]},
        {"_typeEnum": {"_enumValue": 2}, "_gameItems": ["h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9"]},
        {"_typeEnum": {"_enumValue": 4}, "_gameItems": ["start", "A", "B", "C"]},
        {"_typeEnum": {"_enumValue": 5}, "_gameItems": ["start_p", "a_p1", "a_p2", "b_p", "c_p"]},
        {"_typeEnum": {"_enumValue": 6}, "_gameItems": ["i1"]}
      ]},
      {"$type": "GameItemAvailabilityAsset", "$name": "Availability", "_gameItemsList": "Catalogue"},
      {"$type": "NelvaTravelUserConfigAsset", "$name": "UserConfig", "parserVersion": 1},
      {"$type": "HotspotGameItemGameEvent", "$name": "Captured"},
      {"$type": "EnvironmentGameItemGameEvent", "$name": "Chosen"},
      {"$type": "GameItemEvtGameEvent", "$names": ["Unlock", "Lock"]},
      {"$type": "IntAssetGameEvent", "$name": "Notify"},
      {"$type": "TagsGameEvent", "$name": "WithdrawDefault"},
      {"$type": "IntAsset", "$names": ["HotspotCount", "CareerCount", "ItemCount"]},
      {"$type": "TagAsset", "$name": "Restore"},
      {"$type": "OutfitsManager", "$name": "Careers", "OnCollectibleCaptured": {"_Event": "Captured"},
       "_onBackGroundChoosen": {"_Event": "Chosen"}, "outfits": ["start", "A", "B", "C"], "_starterOutfit": "start",
       "UiPopupNextCareer": "NextCareer", "_gameItemAvailability": "Availability", "_gameItems": "Catalogue",
       "_hotspotGameItemType": "HotSpots"}
    ])");
    // The id NextCareer links three places: the careers asset asks for it, the database maps it to
    // the template views/next_career, and that template holds the probe.
    game.Write("assets/windows.json", R"([
      {"$type": "DebuggerSettings", "$name": "DebuggerSettings", "LogInMasterBuild": true, "Profile": "Profile"},
      {"$type": "DebuggerProfile", "$name": "Profile", "OverrideNonColorizedLogWithLevelColor": false},
      {"$type": "WindowIDAsset", "$names": ["Home", "NextCareer"]},
      {"$type": "WindowManagerSettings", "$name": "WindowManagerSettings", "databasePath": "Resources/WindowManagerDatabase",
       "canvasPath": "Resources/Canvas", "preloadManagement": {"Category": "None", "Delay": -1},
       "unloadManagement": {"Category": "All", "Delay": -1}},
      {"$type": "WindowManagerDatabase", "$name": "WindowManagerDatabase", "canvas": "windows/canvas", "WindowsData": [
        {"windowType": "Navigation", "templatePath": "views/plain", "windowId": "Home", "level": 1, "connections": []},
        {"windowType": "Popup", "templatePath": "views/next_career", "windowId": "NextCareer", "canBeDismissed": true}
      ]}
    ])");
    // The database gives template paths relative to the templates folder and without the
    // extension, so "windows/canvas" there means this file.
    game.Write("templates/windows/canvas.json",
               R"({"name": "Canvas", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}]})");
    game.Write("templates/views/plain.json", R"({"name": "View", "components": [{"$type": "RectTransform"}]})");
    game.Write("templates/views/next_career.json",
               R"({"name": "View", "components": [{"$type": "RectTransform"}, {"$type": "NextCareerProbe"}]})");
    // The handler reaches the availability manager through the wrapper on Startup/Availability,
    // which points to the object Manager. The manager and the careers asset both name the event
    // Captured, so one raise concerns both.
    game.Write("scenes/start.json", R"({"objects": [
      {"name": "Startup", "components": [{"$type": "InitializationHandler", "_initializationItems": ["Startup/Availability"]}],
       "children": [{"name": "Availability", "components": [
         {"$type": "GameItemAvailabilityInitWrapper", "_gameItemAvailManager": "Manager"}]}]},
      {"name": "Manager", "components": [{"$type": "GameItemAvailabilityManager",
        "OnCollectibleCaptured": {"_Event": "Captured"}, "OnItemUnlocked": {"_Event": "Unlock"},
        "OnItemLocked": {"_Event": "Lock"}, "OnSetNotificationRequest": "Notify",
        "OnRemoveTagsFromDefaultEnabled": "WithdrawDefault", "_gameItemAvailHandler": "Availability",
        "_userConfig": "UserConfig", "_itemList": "Catalogue", "_outfitsManager": "Careers",
        "hotspotNotification": "HotspotCount", "outfitNotification": "CareerCount", "itemNotification": "ItemCount",
        "tagsToRestore": ["Restore"]}]},
      {"name": "Windows", "components": [{"$type": "Trelvix.WindowManager.WindowManager"}]}
    ]})");
  }

  /// Starts the run with `saved` as the stored progress (none: a first start), reads it and runs the start-up.
  void Start(const std::string& saved = "") {
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the progress is read further down.
    if (!saved.empty()) std::ofstream(game.DataFolder() / "userData.json", std::ios::binary) << saved;
    engine::Engine& engine = game.Start();
    data = std::make_unique<desktop::DataFolder>(game.DataFolder().string(), disk);
    // The engine gets a plain pointer while the fixture's member keeps the ownership. The service
    // has to be in place before user->Init() reads the stored progress.
    engine.SetService<device::Files>(data.get());
    game.Load("start");
    user = game.Asset<nelva::NelvaTravelUserConfigAsset>("UserConfig");
    user->Init();
    availability = game.Asset<nelva::GameItemAvailabilityAsset>("Availability");
    careers = game.Asset<nelva::OutfitsManager>("Careers");
    // The window manager is a component of the start scene, so its instance is looked up only
    // after the scene is loaded.
    windows = wm::WindowManager::Instance().Get();
    windows->Init(game.Asset<wm::WindowIDAsset>("Home"));
    // Comes last, so that the progress has been read and the window manager set up on Home before
    // the start-up items run.
    game.Find<nelva::InitializationHandler>("Startup")->Init();
  }

  // Only raises the event and runs no frames, so a test that looks at something spread over frames
  // has to advance them itself.
  void Capture(const std::string& hotspot) {
    game.Asset<nelva::HotspotGameItemGameEvent>("Captured")->Raise(game.Asset<nelva::HotSpotGameItem>(hotspot));
  }
  template <class T = nelva::GameItem>
  engine::Ref<T> Item(const std::string& name) {
    return game.Asset<T>(name);
  }
  // Asks the availability asset and not the item's authored default, so it also reflects unlocks
  // made during the run. It needs Start first, as the pointer is null until then.
  bool Available(const std::string& name) { return availability->IsAvailable(Item(name)); }
  // Uses the same "none" for a null career as the popup probe, so both can be compared with the
  // same expected names.
  std::string NameOf(const engine::Ref<nelva::OutfitGameItem>& career) { return career ? career->Name() : "none"; }
  void ClosePopup() {
    windows->ClosePopup(game.Asset<wm::WindowIDAsset>("NextCareer"));
    // Two frames pass before the helper returns, so the test goes on from a later frame than the
    // one that asked for the close.
    game.Frame(2);
  }

  testing_support::TestGame game;
  // Declared before the data folder that is built on it, and therefore destroyed after it.
  desktop::PosixFileSystem disk;
  std::unique_ptr<desktop::DataFolder> data;
  // These four pointers are looked up by Start and own nothing; before Start they are null.
  nelva::NelvaTravelUserConfigAsset* user = nullptr;
  nelva::GameItemAvailabilityAsset* availability = nullptr;
  nelva::OutfitsManager* careers = nullptr;
  wm::WindowManager* windows = nullptr;
};

}  // namespace careers_test
