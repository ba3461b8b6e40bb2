/*
 * Writes the assets, window database and view templates of a small game, starts it and gives tests
 * short ways to drive its windows and to read what they raised. SetUp only writes data on top of
 * that of CareerGame, so a test may add or replace files before it calls Start, which runs the
 * game, sets the phone services and attaches the listeners. Open then shows a window, and On
 * fetches a component from its view. What happens is recorded in two places: RecordingTab's shared
 * call list and the fixture's Heard. Both outlive the windows, so they can still be read after a
 * window has closed.
 */
#pragma once
// The careers game of the careers tests with the shell's windows over it: the small and the full hotspot popup,
// the next-career, new-career, item-found and destination popups (the last one's view written by its tests), a guide of three
// tabs and a plain popup, the hotspot manager, the notification counters on the phone's preferences and the unlock launcher. The
// full popup's voice lines are recorded as they are sent.

#include <memory>
#include <string>
#include <vector>

#include "desktop/json_preferences.h"
#include "game/foundation/sound/sound_game_events.h"
#include "game/items/careers/career_game.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/shell/guide/ui_popup_travel_guide_tab_controller.h"
#include "game/shell/hotspots/hot_spots_manager.h"

namespace shell_test {

namespace wm = nelva::trelvix::window_manager;
using careers_test::Names;

/// A tab controller that writes down its calls and hands on its unload callback only when told to.
class RecordingTab : public nelva::UI_Popup_TravelGuide_TabController {
 public:
  // Registration under the base type is what lets this class stand where the guide expects a tab
  // controller.
  static void Describe(engine::TypeBuilder<RecordingTab>& type) { type.Base<UI_Popup_TravelGuide_TabController>(); }
  void Init() override { Calls().push_back("init " + Owner().Name()); }
  // Keeps the callback instead of calling it, so the guide is held in the middle of a tab change
  // until the test calls Release. A second Unload before that replaces the callback kept from the
  // first.
  void Unload(engine::Callback<> callback) override {
    Calls().push_back("unload " + Owner().Name());
    pending = callback;
  }
  // Does nothing if no unload was asked for. The callback is kept after the call, so a second
  // Release calls it again.
  void Release() {
    if (pending) pending();
  }
  // One list for all the tabs, so that the order across them can be checked, for example "unload
  // A" before "init B". It lives as long as the process, which is why SetUp clears it.
  static Names& Calls() {
    static Names calls;
    return calls;
  }
  engine::Callback<> pending;
};

/// Hears the voice lines sent and the careers announced, in the order raised.
struct Heard : nelva::IGameEventRegisterT<engine::Ref<nelva::SoundEvent>, engine::Ref<engine::SceneObject>>,
               nelva::IGameEventRegisterT<engine::Ref<nelva::GameItem>> {
  // The object sent along with the line is ignored. An event raised without a line is written down
  // as "none", so it still counts and keeps its place in the order.
  void OnEventRaised(nelva::GameEventT<engine::Ref<nelva::SoundEvent>, engine::Ref<engine::SceneObject>>&,
                     engine::Ref<nelva::SoundEvent> evt, engine::Ref<engine::SceneObject>) override {
    lines.push_back(evt ? evt->Name() : "none");
  }
  void OnEventRaised(nelva::GameEventT<engine::Ref<nelva::GameItem>>&, engine::Ref<nelva::GameItem> item) override {
    announced.push_back(item ? item->Name() : "none");
  }
  Names lines;
  Names announced;
};

// Owns the preferences and the listener that the running game refers to by plain pointers. Start
// attaches them and TearDown takes the listener off again.
class ShellGame : public careers_test::CareerGame {
 protected:
  // This hides the base's function of the same name, so the base has to be called by hand or its
  // types would not be registered. The templates use the short name RecordingTab for the type
  // registered here as ShellTests.RecordingTab.
  static void SetUpTestSuite() {
    CareerGame::SetUpTestSuite();
    engine::Register<RecordingTab>("ShellTests.RecordingTab");
  }

  // The base goes first: the files below refer to things that are not made here, such as
  // Catalogue, Notify and h1, and that have to come from the careers game's data.
  void SetUp() override {
    CareerGame::SetUp();
    RecordingTab::Calls().clear();
    // The hotspots cover different cases: s1 belongs to the environment Shore, loose to none, and
    // only h1 has voice lines in Voices. The controller Popping goes from any state to Entry_ on
    // the trigger of that name; its clip raises TweenStarted at 0 and TweenEnded at 0.2 seconds,
    // which mark the start and end of the entry.
    game.Write("assets/shell.json", R"([
      {"$type": "TagAsset", "$names": ["TagLand", "TagShore"]},
      {"$type": "EnvironmentGameItem", "$name": "Shore", "_typeID": {"_enumValue": 1}, "_tags": ["TagShore"]},
      {"$type": "HotSpotGameItem", "$name": "loose", "_typeID": {"_enumValue": 2}},
      {"$type": "HotSpotGameItem", "$name": "s1", "_typeID": {"_enumValue": 2}, "_environmentGameItem": "Shore"},
      {"$type": "HotspotGameItemGameEvent", "$names": ["InfoRequest", "InfoShown"]},
      {"$type": "HotSpotsManager", "$name": "Spots", "OnHotspotShownInfoRequest": {"_Event": "InfoRequest"},
       "OnHotspotInfoShown": "InfoShown", "hotspotInfoPopup": "Small", "items": "Catalogue", "_hotspotsType": "HotSpots"},
      {"$type": "SendSoundEventGameEvent", "$name": "Send"},
      {"$type": "StopSoundEventGameEvent", "$name": "Stop"},
      {"$type": "SoundEvent", "$names": ["Line", "Short", "Pause", "Resume"]},
      {"$type": "HotspotsSoundConfig", "$name": "Voices", "_config": [
        {"_hotspot": "h1", "_descriptionEvt": "Line", "_shortDescriptionEvt": "Short"}]},
      {"$type": "Sprite", "$names": ["PlayIcon", "PauseIcon"]},
      {"$type": "IntAssetGameEvent", "$name": "NotificationSet"},
      {"$type": "TravelGuideNotificationManager", "$name": "Counters", "OnSetNotificationRequest": {"_Event": "Notify"},
       "OnNotificationSet": "NotificationSet", "hotspotNotification": "HotspotCount", "outfitNotification": "CareerCount",
       "itemNotification": "ItemCount"},
      {"$type": "GameItemEvtGameEvent", "$name": "OutfitUnlocked"},
      {"$type": "AnimationCurveAsset", "$name": "Fill", "time": 1, "curve": [[0, 0], [1, 1]]},
      {"$type": "GameState", "$name": "Somewhere"},
      {"$type": "GameStateGameEvent", "$name": "StateFinished"},
      {"$type": "AnimationClip", "$name": "Pop", "length": 0.2,
       "events": [{"time": 0, "method": "TweenStarted"}, {"time": 0.2, "method": "TweenEnded"}]},
      {"$type": "AnimatorController", "$name": "Popping", "parameters": {"Entry_": "trigger"},
       "layers": [{"name": "Base", "default": "Rest", "states": {"Rest": {}, "Entry_": {"clip": "Pop"}},
                   "transitions": [{"from": "*", "to": "Entry_", "when": "Entry_"}]}]}
    ])");
    // A window needs both an id in WindowIDAsset and a row in WindowsData that names its template.
    // Home is the only navigation window; the others are popups over it. Full and Guide have an
    // effect and so open later than the plain ones, and Other is the one with an entry animation.
    game.Write("assets/windows.json", R"([
      {"$type": "DebuggerSettings", "$name": "DebuggerSettings", "LogInMasterBuild": true, "Profile": "Profile"},
      {"$type": "DebuggerProfile", "$name": "Profile", "OverrideNonColorizedLogWithLevelColor": false},
      {"$type": "WindowIDAsset", "$names": ["Home", "NextCareer", "Small", "Full", "Guide", "NewCareer", "ItemFound", "Destination", "Other"]},
      {"$type": "WindowManagerSettings", "$name": "WindowManagerSettings", "databasePath": "Resources/WindowManagerDatabase",
       "canvasPath": "Resources/Canvas", "preloadManagement": {"Category": "None", "Delay": -1},
       "unloadManagement": {"Category": "None", "Delay": -1}},
      {"$type": "WindowManagerDatabase", "$name": "WindowManagerDatabase", "canvas": "windows/canvas", "WindowsData": [
        {"windowType": "Navigation", "templatePath": "views/plain", "windowId": "Home", "level": 1, "connections": []},
        {"windowType": "Popup", "templatePath": "views/next_career", "windowId": "NextCareer", "canBeDismissed": true},
        {"windowType": "Popup", "templatePath": "views/small", "windowId": "Small", "canBeDismissed": true},
        {"windowType": "Popup", "templatePath": "views/full", "windowId": "Full", "canBeDismissed": true, "effect": "views/effect"},
        {"windowType": "Popup", "templatePath": "views/guide", "windowId": "Guide", "canBeDismissed": true, "effect": "views/effect"},
        {"windowType": "Popup", "templatePath": "views/new_career", "windowId": "NewCareer", "canBeDismissed": true},
        {"windowType": "Popup", "templatePath": "views/item_found", "windowId": "ItemFound", "canBeDismissed": true},
        {"windowType": "Popup", "templatePath": "views/destination", "windowId": "Destination", "canBeDismissed": true},
        {"windowType": "Popup", "templatePath": "views/other", "windowId": "Other", "canBeDismissed": true,
         "animations": [{"animationContext": "Entry", "animation": "Pop", "duration": 1}]}
      ]}
    ])");
    // The popup announces a new career through OutfitUnlocked, the event that Start listens to, so
    // it ends up in heard.announced. The curve Fill runs straight from 0 to 1 over one second.
    game.Write("templates/views/next_career.json", R"({"name": "View", "components": [{"$type": "RectTransform"},
      {"$type": "Trelvix.WindowManager.WindowObject", "windowId": "NextCareer"},
      {"$type": "UI_Popup_Next_Career", "OnOutfitUnlocked": "OutfitUnlocked", "windowComponent": ".",
       "fillAnimationCurve": "Fill", "fillBar": "./Bar", "textBar": "./Text", "_outfitsManager": "Careers"}],
      "children": [{"name": "Bar", "components": [{"$type": "RectTransform"}, {"$type": "Image", "type": "Filled"}]},
                   {"name": "Text", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]}]})");
    // The component sits on the child Card and not on the root, so a test reaches it with On and
    // the child name "Card". It leads on to the window Full and sends its lines through Send,
    // which Heard records.
    game.Write("templates/views/small.json", R"({"name": "View", "components": [{"$type": "RectTransform"}],
      "children": [{"name": "Card", "components": [{"$type": "RectTransform"},
        {"$type": "HotSpotArPopUp", "m_Manager": "Spots", "hostpotDescriptionPopup": "Full", "_soundConfig": "Voices",
         "_sendSoundEvent": "Send", "_stopEvt": "Stop"}]}]})");
    // Here the component is on the root. The child Sound carries the Image on which PlayIcon and
    // PauseIcon take turns.
    game.Write("templates/views/full.json", R"({"name": "View", "components": [{"$type": "RectTransform"},
      {"$type": "UI_Popup_Hotspot_Info", "m_Manager": "Spots", "_soundConfig": "Voices", "_sendSoundEvent": "Send",
       "_stopEvt": "Stop", "pauseEvt": "Pause", "resumeEvt": "Resume", "playSprite": "PlayIcon", "pauseSprite": "PauseIcon",
       "soundButton": "./Sound"}],
      "children": [{"name": "Sound", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]}]})");
    // A popup whose entry keeps the manager busy for a fifth of a second: requests made meanwhile wait.
    game.Write("templates/views/other.json",
               R"({"name": "View", "components": [{"$type": "RectTransform"}, {"$type": "Animator", "controller": "Popping"}]})");
    // The two popups behind which the screen is captured are prepared over a frame: their openers wait meanwhile.
    game.Write("templates/views/effect.json", R"({"name": "Effect", "components": [{"$type": "Camera"}]})");
    game.Write("templates/views/item_found.json",
               R"({"name": "View", "components": [{"$type": "RectTransform"}, {"$type": "UI_Popup_ItemUnlocked"}]})");
    game.Write("templates/views/new_career.json",
               R"({"name": "View", "components": [{"$type": "RectTransform"}, {"$type": "UI_Popup_New_Career"}]})");
    // Tabs A, B and C are recording tabs, and A is the initial one. A and B have a notification
    // counter and C has none, so both cases are at hand. The close button calls Back on the
    // BackComponent of its own object, the same way out as the back key.
    game.Write("templates/views/guide.json", R"({"name": "View", "components": [{"$type": "RectTransform"},
      {"$type": "UI_Popup_TravelGuide", "OnSetNotificationRequest": "Notify", "OnGameStateFinished": {"_Event": "StateFinished"},
       "closeButton": "./Close", "initialTabIdx": 0, "tabs": [
        {"type": "Careers", "idx": 0, "m_Controller": "./A", "notification": "CareerCount"},
        {"type": "Environments", "idx": 1, "m_Controller": "./B", "notification": "HotspotCount"},
        {"type": "Items", "idx": 2, "m_Controller": "./C"}]}],
      "children": [{"name": "A", "components": [{"$type": "RectTransform"}, {"$type": "RecordingTab"}]},
                   {"name": "B", "components": [{"$type": "RectTransform"}, {"$type": "RecordingTab"}]},
                   {"name": "C", "components": [{"$type": "RectTransform"}, {"$type": "RecordingTab"}]},
                   {"name": "Close", "components": [{"$type": "RectTransform"}, {"$type": "Trelvix.WindowManager.BackComponent"},
                     {"$type": "Button", "onClick": [{"target": "./Close", "method": "Back"}]}]}]})");
  }

  // The base starts the game first, because the engine, the data folder and the assets used below
  // exist only then. Preferences and files work on the same data folder. Heard implements one
  // listener template for two events, so each cast picks the base that fits the event.
  void Start(const std::string& saved = "") {
    CareerGame::Start(saved);
    preferences = std::make_unique<desktop::JsonPreferences>(*data);
    game.Engine().SetService<device::Preferences>(preferences.get());
    game.Engine().SetService<device::Files>(data.get());
    hotspots = game.Asset<nelva::HotSpotsManager>("Spots");
    Asset<nelva::SendSoundEventGameEvent>("Send")->RegisterListener(static_cast<SoundHeard*>(&heard));
    Asset<nelva::GameItemEvtGameEvent>("OutfitUnlocked")->RegisterListener(static_cast<ItemHeard*>(&heard));
  }
  // Send is null if the test never started the game, and then no listener was attached. Otherwise
  // both are removed here, because heard goes with the fixture and the events would be left with
  // pointers to it.
  void TearDown() override {
    if (auto* send = Asset<nelva::SendSoundEventGameEvent>("Send")) {
      send->UnregisterListener(static_cast<SoundHeard*>(&heard));
      Asset<nelva::GameItemEvtGameEvent>("OutfitUnlocked")->UnregisterListener(static_cast<ItemHeard*>(&heard));
    }
  }

  // Null if there is no such asset; TearDown relies on that.
  template <class T>
  T* Asset(const std::string& name) {
    return game.Asset<T>(name);
  }
  wm::WindowIDAsset* Id(const std::string& name) { return Asset<wm::WindowIDAsset>(name); }
  // NavigateTo only asks for the window. The three frames give the manager time to show it,
  // including the extra frame that a window with an effect needs for its preparation.
  void Open(const std::string& window) {
    windows->NavigateTo(Id(window));
    game.Frame(3);
  }
  /// The view of the window while it shows, else null.
  engine::SceneObject* View(const std::string& window) {
    // The manager has no active record for a window that is closed or not yet open, and the result
    // is then null.
    wm::Window* record = windows->GetActiveWindow(Id(window));
    return record ? record->ViewObject.Get() : nullptr;
  }
  // Null if the window is not showing, the child is not found or the component is missing, so a
  // test can also use it to check that something is absent. Without a child name it looks on the
  // root of the view.
  template <class T>
  T* On(const std::string& window, const std::string& child = "") {
    engine::SceneObject* view = View(window);
    if (view && !child.empty()) view = view->Find(child);
    return view ? view->GetComponent<T>() : nullptr;
  }
  // Taken before a window opens and after it closes, the two numbers show whether the window
  // removed its own listener.
  int PreShowListeners() const { return static_cast<int>(windows->OnWindowPreShow.Size()); }

  // Owned here and handed to the engine as a plain pointer; it is made in Start, once the data
  // folder exists.
  std::unique_ptr<desktop::JsonPreferences> preferences;
  using SoundHeard = nelva::IGameEventRegisterT<engine::Ref<nelva::SoundEvent>, engine::Ref<engine::SceneObject>>;
  using ItemHeard = nelva::IGameEventRegisterT<engine::Ref<nelva::GameItem>>;

  // Null until Start has run.
  nelva::HotSpotsManager* hotspots = nullptr;
  Heard heard;
};

}  // namespace shell_test
