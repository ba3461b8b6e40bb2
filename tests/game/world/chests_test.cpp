#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/scene_object.h"
#include "game/flow/tutorial/ftue_database.h"
#include "game/foundation/sound/sound_game_events.h"
#include "game/items/availability/game_item_activation.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/items/tags/tags_game_event.h"
#include "game/items/travel/item_game_item.h"
#include "game/items/unlock/ui_popup_game_item_info.h"
#include "game/register_game_types.h"
#include "game/windows/window_id_asset.h"
#include "game/windows/window_manager.h"
#include "game/world/chests/chest.h"
#include "game/world/input/touchable.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nelva::Chest;
using Names = std::vector<std::string>;
namespace wm = nelva::trelvix::window_manager;

/// The item-unlocked popup's view: remembers what it was given, across views.
class ItemPopupProbe : public nelva::UI_Popup_GameItemInfo<nelva::ItemGameItem> {
 public:
  static void Describe(engine::TypeBuilder<ItemPopupProbe>& type) { type.Base<UI_Popup_GameItemInfo<nelva::ItemGameItem>>(); }
  void Init(Ref<nelva::ItemGameItem> item) override {
    Shown().push_back(item ? item->Name() : "none");
    UI_Popup_GameItemInfo::Init(item);
  }
  static Names& Shown() {
    static Names shown;
    return shown;
  }
};

/// Hears the chests' requests, in the order raised: "off ArUi", "on ArUi", "unlock Hat", "sound Cancel Hat".
struct Heard : nelva::IGameEvent1Register<nelva::TagList>,
               nelva::IGameEvent1Register<Ref<nelva::GameItem>>,
               nelva::IGameEvent2Register<Ref<nelva::SoundEvent>, Ref<engine::SceneObject>> {
  void OnEventRaised(nelva::GameEventT<nelva::TagList>& event, nelva::TagList tags) override {
    std::string line = event.Name();
    for (const Ref<nelva::TagAsset>& tag : tags.value_or(nelva::TagAssetList{})) line += " " + (tag ? tag->Name() : "null");
    lines.push_back(line);
  }
  void OnEventRaised(nelva::GameEventT<Ref<nelva::GameItem>>&, Ref<nelva::GameItem> item) override {
    lines.push_back("unlock " + (item ? item->Name() : "none"));
  }
  void OnEventRaised(nelva::GameEventT<Ref<nelva::SoundEvent>, Ref<engine::SceneObject>>&, Ref<nelva::SoundEvent> sound,
                     Ref<engine::SceneObject> object) override {
    lines.push_back("sound " + (sound ? sound->Name() : "none") + " " + (object ? object->Name() : "none"));
  }
  Names Take() { return std::exchange(lines, {}); }
  Names lines;
};

std::string ChestObject(const std::string& name, const std::string& item, const std::string& type = "Chest",
                        const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "components": [{"$type": "Animator", "controller": "Lid"},
      {"$type": "SoundEvtCaller", "_sendSoundEvent": "Sound", "evt": "Cancel"},
      {"$type": "ActionTouchable", "_onTouch": [{"target": ")" +
         name + R"(", "method": "OpenChest"}]},
      {"$type": ")" +
         type +
         R"(", "OnClothUnlocked": "Unlock", "OnTagsActivationRequest": "on", "OnTagsDeactivationRequest": "off",
       "_gameItem": ")" +
         item + R"(", "_availabilityAsset": "Availability", "animator": ")" + name + R"(", "activation": ")" + name +
         R"(/Treasure", "ARTag_UI": "ArUi", "_soundEvtCaller": ")" + name + R"(")" + extra + R"(}],
     "children": [{"name": "Treasure", "components": [{"$type": "GameItemActivation",
       "OnItemUnlocked": {"_Event": "Unlock"}, "_gameItemAvailHandler": "Availability"}]}]})";
}

// Chests of three items and a plain game item, the availability manager hearing the unlock requests, an animator
// whose lid goes Closed > Opening > Open (a second each), and a window manager with an item-unlocked popup.
class ChestsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    engine::RegisterRenderTypes();
    engine::Register<ItemPopupProbe>("ChestsTests.ItemPopupProbe");
  }

  void SetUp() override {
    ItemPopupProbe::Shown().clear();
    game.Write("assets/chests.json", R"([
      {"$type": "TagAsset", "$name": "ArUi"},
      {"$type": "TagsGameEvent", "$names": ["on", "off"]},
      {"$type": "GameItemEvtGameEvent", "$name": "Unlock"},
      {"$type": "SendSoundEventGameEvent", "$name": "Sound"},
      {"$type": "SoundEvent", "$name": "Cancel"},
      {"$type": "ItemGameItem", "$names": ["Hat", "Book", "Map"], "_typeID": {"_enumValue": 3}, "_availableByDefault": false},
      {"$type": "GameItem", "$name": "Plain", "_typeID": {"_enumValue": 3}, "_availableByDefault": false},
      {"$type": "GameItemsAsset", "$name": "Catalogue", "_gameItems": [
        {"_typeEnum": {"_enumValue": 3}, "_gameItems": ["Hat", "Book", "Map", "Plain"]}]},
      {"$type": "GameItemAvailabilityAsset", "$name": "Availability", "_gameItemsList": "Catalogue"},
      {"$type": "FtueStep", "$names": ["Done", "Ahead"]},
      {"$type": "FtueDatabase", "$name": "Ftue"},
      {"$type": "AnimatorController", "$name": "Lid", "parameters": {"OpenChest": "trigger"},
       "layers": [{"name": "Base", "default": "Closed", "states": {"Closed": {}, "Opening": {}, "Open": {}},
                   "transitions": [{"from": "Closed", "to": "Opening", "when": "OpenChest"},
                                   {"from": "Opening", "to": "Open", "exitTime": 1}]}]},
      {"$type": "DebuggerSettings", "$name": "DebuggerSettings", "LogInMasterBuild": true, "Profile": "Profile"},
      {"$type": "DebuggerProfile", "$name": "Profile", "OverrideNonColorizedLogWithLevelColor": false},
      {"$type": "WindowIDAsset", "$names": ["Home", "ItemUnlocked"]},
      {"$type": "WindowManagerSettings", "$name": "WindowManagerSettings", "databasePath": "Resources/WindowManagerDatabase",
       "canvasPath": "Resources/Canvas", "preloadManagement": {"Category": "None", "Delay": -1},
       "unloadManagement": {"Category": "All", "Delay": -1}},
      {"$type": "WindowManagerDatabase", "$name": "WindowManagerDatabase", "canvas": "windows/canvas", "WindowsData": [
        {"windowType": "Navigation", "templatePath": "views/plain", "windowId": "Home", "level": 1, "connections": []},
        {"windowType": "Popup", "templatePath": "views/item_unlocked", "windowId": "ItemUnlocked", "canBeDismissed": true}
      ]}
    ])");
    game.Write("templates/windows/canvas.json",
               R"({"name": "Canvas", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}]})");
    game.Write("templates/views/plain.json", R"({"name": "View", "components": [{"$type": "RectTransform"}]})");
    game.Write("templates/views/item_unlocked.json",
               R"({"name": "View", "components": [{"$type": "RectTransform"}, {"$type": "ItemPopupProbe"}]})");
    game.Write("scenes/start.json", R"({"objects": [
      {"name": "Manager", "components": [{"$type": "GameItemAvailabilityManager", "OnItemUnlocked": {"_Event": "Unlock"},
        "_gameItemAvailHandler": "Availability", "_itemList": "Catalogue"}]},
      {"name": "Windows", "components": [{"$type": "Trelvix.WindowManager.WindowManager"}]}
    ]})");
    game.Write("scenes/chests.json",
               R"({"objects": [)" + ChestObject("Hat", "Hat") + ",\n" +
                   ChestObject("Book", "Book", "Chest", R"(, "windowToNavigate": "ItemUnlocked")") + ",\n" +
                   ChestObject("Plain", "Plain", "Chest", R"(, "windowToNavigate": "ItemUnlocked")") + ",\n" +
                   ChestObject("Done", "Map", "FTUEChest", R"(, "stepToShow": "Done", "ftueDatabase": "Ftue")") + ",\n" +
                   ChestObject("Early", "Map", "FTUEChest", R"(, "stepToShow": "Ahead", "ftueDatabase": "Ftue")") + ",\n" +
                   ChestObject("Ahead", "Map", "FTUEChestItemLocked",
                               R"(, "stepToShow": "Ahead", "ftueDatabase": "Ftue", "availableBeforeFtue": true)") +
                   "]}");
  }

  /// Starts the run with `available` items found before, then opens the chests' scene.
  void Start(const Names& available = {}) {
    game.Start();
    game.Load("start");
    availability = game.Asset<nelva::GameItemAvailabilityAsset>("Availability");
    availability->ComputeAvailables();
    for (const std::string& name : available) availability->SetGameItemAvailable(game.Asset<nelva::GameItem>(name), true);
    game.Asset<nelva::FtueDatabase>("Ftue")->FinishedStep(game.Asset<nelva::FtueStep>("Done"), true);
    windows = wm::WindowManager::Instance().Get();
    windows->Init(game.Asset<wm::WindowIDAsset>("Home"));
    for (const char* event : {"on", "off"}) game.Asset<nelva::TagsGameEvent>(event)->RegisterListener(&heard);
    game.Asset<nelva::GameItemEvtGameEvent>("Unlock")->RegisterListener(&heard);
    game.Asset<nelva::SendSoundEventGameEvent>("Sound")->RegisterListener(&heard);
    game.Load("chests", engine::LoadSceneMode::Additive);
    game.Frame();
  }

  Chest* ChestAt(const char* path) { return game.Find<Chest>(path); }
  bool Available(const char* item) { return availability->IsAvailable(game.Asset<nelva::GameItem>(item)); }
  bool Shown(const char* path) { return game.FindObject(path)->ActiveSelf(); }
  std::string LidState(const char* path) { return game.Find<engine::Animator>(path)->GetCurrentAnimatorStateInfo(0).name; }
  void Tap(const char* path) { game.Find<nelva::ActionTouchable>(path)->Touch({}); }
  void PressBack() {
    game.Engine().input.SetKey(engine::Key::Back, true);
    game.Frame();
    game.Engine().input.SetKey(engine::Key::Back, false);
  }

  Heard heard;  // outlives the game, whose events point at it
  testing_support::TestGame game;
  nelva::GameItemAvailabilityAsset* availability = nullptr;
  wm::WindowManager* windows = nullptr;
};

TEST_F(ChestsTest, ATappedChestOpensForItsDelayIgnoringTapsAndThenGivesItsItemOnce) {
  Start();
  EXPECT_EQ(LidState("Hat"), "Closed");
  EXPECT_FALSE(Shown("Hat/Treasure"));

  Tap("Hat");
  EXPECT_TRUE(ChestAt("Hat")->Opening());
  EXPECT_EQ(heard.Take(), Names{"off ArUi"});
  game.Frame(30);
  EXPECT_EQ(LidState("Hat"), "Opening");
  // Taps while it opens change nothing: no second request, trigger or gift.
  Tap("Hat");
  ChestAt("Hat")->OpenChest();
  game.Frame(25);
  EXPECT_TRUE(heard.Take().empty());
  EXPECT_FALSE(Available("Hat"));

  game.Frame(6);
  // Given through the availability manager; with no popup window the controls come back at once.
  EXPECT_FALSE(ChestAt("Hat")->Opening());
  EXPECT_EQ(heard.Take(), (Names{"unlock Hat", "on ArUi"}));
  EXPECT_TRUE(Available("Hat"));
  EXPECT_TRUE(Shown("Hat/Treasure"));
  game.Frame(60);
  EXPECT_EQ(LidState("Hat"), "Open");

  // Given, it is inert, and the back key no longer cancels anything.
  Tap("Hat");
  PressBack();
  EXPECT_TRUE(heard.Take().empty());
  EXPECT_EQ(LidState("Hat"), "Open");
}

TEST_F(ChestsTest, TheBackKeyCancelsAnOpeningWithItsSoundAndTheChestCanBeOpenedAgain) {
  Start();
  Tap("Hat");
  game.Frame(20);
  PressBack();
  EXPECT_EQ(heard.Take(), (Names{"off ArUi", "on ArUi", "sound Cancel Hat"}));
  EXPECT_FALSE(ChestAt("Hat")->Opening());
  game.Frame(120);
  EXPECT_FALSE(Available("Hat"));
  EXPECT_EQ(LidState("Hat"), "Closed");

  Tap("Hat");
  game.Frame(61);
  EXPECT_EQ(heard.Take(), (Names{"off ArUi", "unlock Hat", "on ArUi"}));
}

// A chest that leaves the world while it opens must not keep the controls disabled: nothing else would enable
// them again. It gives nothing, makes no sound, and is closed and ready when it comes back.
TEST_F(ChestsTest, AChestDeactivatedOrDisabledWhileItOpensGivesTheControlsBack) {
  Start();
  for (const bool wholeObject : {true, false}) {
    SCOPED_TRACE(wholeObject ? "object deactivated" : "component disabled");
    Chest* chest = ChestAt("Hat");
    // Tapped and taken away in the same frame: the trigger was not consumed yet, and must not open it later.
    Tap("Hat");
    if (wholeObject) {
      chest->Owner().SetActive(false);
    } else {
      chest->SetEnabled(false);
    }
    EXPECT_EQ(heard.Take(), (Names{"off ArUi", "on ArUi"}));
    game.Frame(90);
    EXPECT_FALSE(Available("Hat"));
    chest->Owner().SetActive(true);
    chest->SetEnabled(true);
    game.Frame(90);
    EXPECT_EQ(LidState("Hat"), "Closed");
    EXPECT_TRUE(heard.Take().empty());
  }
  Tap("Hat");
  game.Frame(61);
  EXPECT_TRUE(Available("Hat"));
}

// The popup is handed the item before it shows; the controls come back only then. A popup requested for an
// item of another kind shows none.
TEST_F(ChestsTest, TheItemUnlockedPopupIsHandedTheItemAndGivesTheControlsBackWhenItShows) {
  Start();
  Tap("Book");
  game.Frame(61);
  EXPECT_EQ(ItemPopupProbe::Shown(), Names{"Book"});
  EXPECT_EQ(heard.Take(), (Names{"off ArUi", "unlock Book", "on ArUi"}));

  windows->ClosePopup(game.Asset<wm::WindowIDAsset>("ItemUnlocked"));
  game.Frame(2);
  Tap("Plain");
  game.Frame(61);
  EXPECT_EQ(ItemPopupProbe::Shown(), (Names{"Book", "none"}));
  // The manager unlocks only collectible items: the plain one stays locked, and its chest can open again.
  EXPECT_FALSE(Available("Plain"));

  // Opened once more by hand, the popup is not initialised again.
  windows->ClosePopup(game.Asset<wm::WindowIDAsset>("ItemUnlocked"));
  game.Frame(2);
  windows->NavigateTo(game.Asset<wm::WindowIDAsset>("ItemUnlocked"));
  EXPECT_EQ(ItemPopupProbe::Shown(), (Names{"Book", "none"}));
}

TEST_F(ChestsTest, AChestWhoseItemWasFoundStartsOpenAndStaysInert) {
  Start({"Hat"});
  EXPECT_EQ(LidState("Hat"), "Open");
  EXPECT_TRUE(Shown("Hat/Treasure"));
  EXPECT_EQ(LidState("Book"), "Closed");
  Tap("Hat");
  game.Frame(61);
  EXPECT_TRUE(heard.Take().empty());
  EXPECT_EQ(LidState("Hat"), "Open");
}

// A tutorial chest hides once its step is finished; before that it is prepared, and that is all of its wake-up:
// the locked variant's item takes its tutorial availability, which shows the chest open and makes it inert.
TEST_F(ChestsTest, TutorialChestsHideAfterTheirStepOrSetTheirItemsAvailability) {
  Start();
  EXPECT_FALSE(Shown("Done"));
  EXPECT_TRUE(Shown("Early"));
  EXPECT_TRUE(game.Logged("Reset ftue Chest"));
  EXPECT_TRUE(Available("Map"));
  EXPECT_EQ(LidState("Ahead"), "Open");
  heard.Take();
  Tap("Ahead");
  game.Frame(61);
  EXPECT_TRUE(heard.Take().empty()) << "its item is available: opening it does nothing";
}

// A tutorial chest does not give its item object an item; its gift leaves that object's look as it was.
TEST_F(ChestsTest, ATutorialChestsGiftLeavesTheLookOfAnItemObjectWithoutItem) {
  Start();
  availability->SetGameItemAvailable(game.Asset<nelva::GameItem>("Map"), false);
  auto* treasure = game.Find<nelva::GameItemActivation>("Early/Treasure");
  ASSERT_FALSE(treasure->gameItem);
  treasure->SetEnabled(false);  // shown as authored: nothing of its own applies a look to it
  treasure->Owner().SetActive(true);
  heard.Take();
  Tap("Early");
  game.Frame(61);
  EXPECT_EQ(heard.Take(), (Names{"off ArUi", "unlock Map", "on ArUi"}));
  EXPECT_TRUE(Shown("Early/Treasure"));
}

}  // namespace
