/*
 * Runs the dress-up popup with a character, a window manager, a card list and a user config, and
 * checks that the outfit worn, the career saved and the character definition agree. SetUp writes
 * the content, loads the start scene, works out availability and opens the home window. Opener
 * hands the character to the popup's section as the window is about to show. A card chosen by a
 * press or through DressWithPreset leads to a dressing; the tests then stay, confirm or leave and
 * compare the records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/data_folder.h"
#include "desktop/posix_file_system.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressup/nelva_travel_dress_up_section.h"
#include "game/items/dressup/nv_dress_up_scroll.h"
#include "game/items/dressup/scroll_snap_to_screen.h"
#include "game/items/dressup/selectable_button.h"
#include "game/items/dressup/ui_career_configurator.h"
#include "game/register_game_types.h"
#include "game/windows/window_id_asset.h"
#include "game/windows/window_manager.h"
#include "support/test_game.h"

namespace dressup_tests {
namespace {

namespace wm = nelva::trelvix::window_manager;
using engine::Ref;
using Names = std::vector<std::string>;

/// Opens the dress-up for the test's character, as the menu does: hands the character over before the window shows.
class Opener : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Opener>& type) { type.Base<engine::Component>(); }
  // The listener is called for windows in general, so one whose view is not there yet or has no
  // dress-up section, such as Home, is passed over.
  void PreShow(wm::Window* window, bool /*forward*/) {
    auto* section = window->ViewObject ? window->ViewObject->GetComponent<nelva::NelvaTravelDressUpSection>() : nullptr;
    if (section) section->SetCharacter(character, item);
  }
  Ref<nelva::DressableEntity> character;
  Ref<nelva::GameItem> item;
};

// The outfit is not available by default, so it becomes available through the career that lists it
// under "_unlocked". The name must end in "_nelva": the career's name is the outfit's name without
// that ending, as career_pilot for career_pilot_nelva.
std::string Outfit(const std::string& name) {
  return R"({"$type": "NVPresetGameItem", "$name": ")" + name +
         R"(", "_typeID": {"_enumValue": 1}, "_presetCategory": "Outfits", "_template": "presets/)" + name +
         R"(", "_usedSlots": ["Body"], "_availableForCharacters": ["Nelva"], "_availableByDefault": false})";
}

// Locked and unlocked cards differ in one component, and Cards goes by it: a card without a
// UI_Career_Configurator counts as locked. Both are 200 wide, which the list's padding is matched
// to.
std::string Card(bool unlocked) {
  return R"({"name": "Card", "components": [{"$type": "RectTransform", "sizeDelta": [200, 300]},
    {"$type": "LayoutElement", "preferredWidth": 200, "preferredHeight": 300},
    {"$type": "NVPresetScrollItem", "_pressetEvt": "PresetPressed"}, {"$type": "SelectableButton"},
    )" +
         std::string(unlocked ? R"({"$type": "UI_Career_Configurator", "_gameItemAvailabilityAsset": "Availability"})"
                              : R"({"$type": "UI_Career_Info"})") +
         R"(, {"$type": "Button", "onClick": [{"target": ".", "method": "PresetButtonPressed"}]}]})";
}

/// Three careers with one outfit each for Nelva (the diver is locked behind a hotspot), a character wearing the
/// starter outfit, and a window manager with the dress-up popup, whose list snaps quickly.
class DressUpTest : public ::testing::Test {
 protected:
  // Opener is registered under the name that the start scene uses for it, so this must come before
  // that scene is loaded.
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    engine::RegisterRenderTypes();
    engine::Register<Opener>("DressUpTests.Opener");
  }

  void SetUp() override {
    // The startup and pilot careers have no unlockers and are available from the beginning. The
    // diver waits for h1, which is off by default and which these tests do not capture, so the
    // diver stays locked throughout.
    game.Write("assets/dress_up.json", R"([
      {"$type": "GameItemType", "$names": ["PresetKind"], "enumValue": 1},
      {"$type": "GameItem", "$name": "Nelva", "_typeID": {"_enumValue": 3}},
      {"$type": "HotSpotGameItem", "$name": "h1", "_typeID": {"_enumValue": 2}, "_availableByDefault": false},
      {"$type": "BodySlotAsset", "$name": "Body"},
      {"$type": "PresetCategoryAsset", "$names": ["Outfits", "CareerCategory"]},
      {"$type": "Mesh", "$name": "Box", "shape": "Box"},
      )" + Outfit("career_startup_nelva") + "," +
                                           Outfit("career_pilot_nelva") + "," + Outfit("career_diver_nelva") + R"(,
      {"$type": "OutfitGameItem", "$name": "career_startup", "_typeID": {"_enumValue": 4}, "_num": 0,
       "_unlocked": ["career_startup_nelva"]},
      {"$type": "OutfitGameItem", "$name": "career_pilot", "_typeID": {"_enumValue": 4}, "_num": 0,
       "_unlocked": ["career_pilot_nelva"]},
      {"$type": "OutfitGameItem", "$name": "career_diver", "_typeID": {"_enumValue": 4}, "_num": 1, "_unlockers": ["h1"],
       "_unlocked": ["career_diver_nelva"]},
      {"$type": "GameItemsAsset", "$name": "Catalogue", "_gameItems": [
        {"_typeEnum": {"_enumValue": 1}, "_gameItems": ["career_startup_nelva", "career_pilot_nelva", "career_diver_nelva"]},
        {"_typeEnum": {"_enumValue": 2}, "_gameItems": ["h1"]},
        {"_typeEnum": {"_enumValue": 4}, "_gameItems": ["career_startup", "career_pilot", "career_diver"]}]},
      {"$type": "PresetsListAsset", "$name": "Presets", "_gameItemsAsset": "Catalogue", "_presetGameItemType": "PresetKind"},
      {"$type": "GameItemAvailabilityAsset", "$name": "Availability", "_gameItemsList": "Catalogue"},
      {"$type": "NelvaTravelUserConfigAsset", "$name": "UserConfig", "parserVersion": 1},
      {"$type": "OutfitsManager", "$name": "Careers", "outfits": ["career_startup", "career_pilot", "career_diver"],
       "_starterOutfit": "career_startup", "_gameItemAvailability": "Availability", "_gameItems": "Catalogue"},
      {"$type": "CharacterDefinitionAsset", "$name": "NelvaLook", "_data": {"_presets": ["career_startup_nelva"]}},
      {"$type": "DressableEntityGameEvent", "$name": "Finished"},
      {"$type": "PresetScrollItemGameEvent", "$name": "PresetPressed"},
      {"$type": "GameEvent", "$name": "Closed"},
      {"$type": "DebuggerSettings", "$name": "DebuggerSettings", "LogInMasterBuild": true, "Profile": "Profile"},
      {"$type": "DebuggerProfile", "$name": "Profile", "OverrideNonColorizedLogWithLevelColor": false},
      {"$type": "WindowIDAsset", "$names": ["Home", "DressUp"]},
      {"$type": "WindowManagerSettings", "$name": "WindowManagerSettings", "databasePath": "Resources/WindowManagerDatabase",
       "canvasPath": "Resources/Canvas", "preloadManagement": {"Category": "None", "Delay": -1},
       "unloadManagement": {"Category": "All", "Delay": -1}},
      {"$type": "WindowManagerDatabase", "$name": "WindowManagerDatabase", "canvas": "windows/canvas", "WindowsData": [
        {"windowType": "Navigation", "templatePath": "views/plain", "windowId": "Home", "level": 1, "connections": []},
        {"windowType": "Popup", "templatePath": "views/dress_up", "windowId": "DressUp", "canBeDismissed": true}]}
    ])");
    // The file names match the template paths written by Outfit, and the root object bears the
    // outfit's name because Worn reports it.
    for (const char* name : {"career_startup_nelva", "career_pilot_nelva", "career_diver_nelva"}) {
      game.Write(std::string("templates/presets/") + name + ".json", std::string(R"({"name": ")") + name + R"(", "components": [
        {"$type": "PresetObject", "_skinnedMesh": ".", "_rootBone": "./Root", "_bones": ["./Root"]},
        {"$type": "SkinnedMeshRenderer", "mesh": "Box", "bones": ["./Root"], "rootBone": "./Root"}],
        "children": [{"name": "Root"}]})");
    }
    game.Write("templates/dressing/handler.json", R"({"name": "handler", "components": [{"$type": "PresetDressHandler"}]})");
    game.Write("templates/windows/canvas.json",
               R"({"name": "Canvas", "components": [{"$type": "RectTransform", "sizeDelta": [540, 960]}, {"$type": "Canvas"}]})");
    game.Write("templates/views/plain.json", R"({"name": "View", "components": [{"$type": "RectTransform"}]})");
    game.Write("templates/cards/unlocked.json", Card(true));
    game.Write("templates/cards/locked.json", Card(false));
    // The list is as wide as the canvas, 540, and a card takes 200, so a padding of (540 - 200) /
    // 2 = 170 on either side lets the first and the last card reach the centre. With less, they
    // could not rest there.
    game.Write("templates/views/dress_up.json", R"({"name": "View", "components": [
        {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"$type": "NelvaTravelDressUpSection", "OnDressUpPopupClosed": "Closed", "_pressetEvt": "PresetPressed",
         "_onFinishDressing": {"_Event": "Finished"}, "_windowIdAsset": "DressUp", "_presetFiller": "./List",
         "_defaultCategoryAsset": "CareerCategory", "_outfitsManager": "Careers", "userInfo": "UserConfig"}],
      "children": [{"name": "List", "components": [
          {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"$type": "ScrollRect", "content": "./List/Content", "viewport": "./List", "vertical": false, "inertia": false},
          {"$type": "NVDressUpScroll", "_container": "./List/Content", "_listItemTemplate": "cards/unlocked",
           "_lockedListItemTemplate": "cards/locked", "_scrollArea": "./List", "_layoutGroup": "./List/Content",
           "_contentSizeFitter": "./List/Content", "_minItemsToScroll": 0, "_outfitsManager": "Careers",
           "_gameItemAvailability": "Availability", "userInfo": "UserConfig",
           "_onFinishFillEvt": [{"target": ".", "method": "FinishFillItems"}]},
          {"$type": "MultiPresetFillerByCharacter", "scroll": "./List", "_outfitsManager": "Careers", "presetListAsset": "Presets"},
          {"$type": "ScrollSnapToScreen", "_pressetEvt": {"_Event": "PresetPressed"}, "_presetsScroll": "./List", "snapVel": 8}],
        "children": [{"name": "Content", "components": [
          {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]},
          {"$type": "HorizontalLayoutGroup", "childForceExpandWidth": false, "childForceExpandHeight": false,
           "padding": {"left": 170, "right": 170}},
          {"$type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]}]}]})");
    game.Write("scenes/start.json", R"({"objects": [
      {"name": "Windows", "components": [{"$type": "Trelvix.WindowManager.WindowManager"}]},
      {"name": "Opener", "components": [{"$type": "DressUpTests.Opener"}]},
      {"name": "Character", "components": [
        {"$type": "DressableEntity", "_onFinishDress": "Finished", "_mainBone": "Character/Root", "_bodySlots": ["Body"],
         "_presetsListAsset": "Presets", "_autoBonesInit": true, "_dressHandlerTemplate": "dressing/handler",
         "_characterDefinition": "NelvaLook"}],
       "children": [{"name": "Root"}]}]})");

    engine::Engine& engine = game.Start();
    // The file service is set before the scene loads and before the user config is initialised, so
    // that it is in place for both.
    data = std::make_unique<desktop::DataFolder>(game.DataFolder().string(), disk);
    engine.SetService<device::Files>(data.get());
    game.Load("start");
    user = game.Asset<nelva::NelvaTravelUserConfigAsset>("UserConfig");
    user->Init();
    availability = game.Asset<nelva::GameItemAvailabilityAsset>("Availability");
    // Works out which outfits the careers unlock. It has to run before the popup is opened, as the
    // list picks the locked or the unlocked card by availability.
    availability->ComputeAvailables();
    windows = wm::WindowManager::Instance().Get();
    windows->Init(game.Asset<wm::WindowIDAsset>("Home"));
    character = game.Find<nelva::DressableEntity>("Character");
    character->Load({});
    auto* opener = game.Find<Opener>("Opener");
    opener->character = character;
    opener->item = game.Asset<nelva::GameItem>("Nelva");
    // The handover is hooked up before a test opens the popup; opener already has its character
    // and item by then.
    windows->OnWindowPreShow.Add({opener, &Opener::PreShow});
    game.Frame(5);
  }

  // Thirty frames leave time for the popup to show, the cards to be made and the list to snap to
  // the worn outfit.
  void Open() {
    windows->NavigateTo(game.Asset<wm::WindowIDAsset>("DressUp"));
    game.Frame(30);
  }
  // Null while the popup has no window or no view. List, Cards and CardOf go through it without a
  // check, so they may be called only while the popup is open.
  nelva::NelvaTravelDressUpSection* Section() {
    wm::Window* window = windows->GetWindow(game.Asset<wm::WindowIDAsset>("DressUp"));
    engine::SceneObject* view = window ? window->ViewObject.Get() : nullptr;
    return view ? view->GetComponent<nelva::NelvaTravelDressUpSection>() : nullptr;
  }
  nelva::NVDressUpScroll* List() { return Section()->_presetFiller->scroll->Owner().GetComponent<nelva::NVDressUpScroll>(); }
  Names Cards(bool lockedOnly = false) {
    Names names;
    for (const Ref<nelva::PresetScrollItem>& card : List()->ListItems()) {
      const bool locked = !card->Owner().GetComponent<nelva::UI_Career_Configurator>();
      if (!lockedOnly || locked) names.push_back(card->Item()->Name());
    }
    return names;
  }
  // Null if no card shows the outfit or the card is of another type.
  nelva::NVPresetScrollItem* CardOf(const std::string& outfit) {
    for (const Ref<nelva::PresetScrollItem>& card : List()->ListItems()) {
      if (card->Item()->Name() == outfit) return dynamic_cast<nelva::NVPresetScrollItem*>(card.Get());
    }
    return nullptr;
  }
  Names Worn() {
    Names names;
    for (const Ref<nelva::PresetObject>& worn : character->CurrentPresets()) names.push_back(worn->Owner().Name());
    return names;
  }
  // The look stored in the definition asset, a record apart from the objects on the character that
  // Worn lists. Tests compare both, as either could change without the other.
  Names Definition() { return *game.Asset<nelva::CharacterDefinitionAsset>("NelvaLook")->Data()._presets; }
  Ref<nelva::PresetGameItem> Preset(const std::string& id) { return game.Asset<nelva::PresetGameItem>(id); }

  testing_support::TestGame game;
  // Declared before data, which is built on it: members are destroyed in reverse order, so the
  // disk outlives the folder that uses it.
  desktop::PosixFileSystem disk;
  std::unique_ptr<desktop::DataFolder> data;
  nelva::NelvaTravelUserConfigAsset* user = nullptr;
  nelva::GameItemAvailabilityAsset* availability = nullptr;
  wm::WindowManager* windows = nullptr;
  nelva::DressableEntity* character = nullptr;
};

TEST_F(DressUpTest, ListsEachCareersOutfitOnceAndCentresTheWornOne) {
  Open();
  ASSERT_NE(Section(), nullptr);
  EXPECT_EQ(Cards(), (Names{"career_startup_nelva", "career_pilot_nelva", "career_diver_nelva"}));
  EXPECT_EQ(Cards(true), (Names{"career_diver_nelva"})) << "the diver is locked";
  EXPECT_EQ(Section()->_currentSelectedButton.Get(), CardOf("career_startup_nelva"));
  EXPECT_TRUE(CardOf("career_startup_nelva")->Owner().GetComponent<nelva::SelectableButton>()->Selected());
  // The snap counts the worn card as already reported, which is why pressing it again below
  // dresses nothing.
  EXPECT_EQ(List()->Owner().GetComponent<nelva::ScrollSnapToScreen>()->lastTriggered.Get(), CardOf("career_startup_nelva"));

  // The centred card pressed again is the one last reported: nothing is dressed.
  CardOf("career_startup_nelva")->PresetButtonPressed();
  game.Frame();
  EXPECT_EQ(character->CurrentDressingData(), nullptr);

  // Confirming closes the popup, so the second Open fills the list again; cards left over from the
  // first time would make 6.
  Section()->ConfirmOutfit();
  game.Frame(10);
  Open();
  EXPECT_EQ(Cards().size(), 3u) << "reopening lists each career once";
}

TEST_F(DressUpTest, APressedCardIsDressedOnceCentredAndADragHoldsTheSnapping) {
  Open();
  // The flag is set by hand in place of a real drag. The press is remembered while it is set, and
  // the snapping goes on once it is cleared.
  List()->_isDragging = true;
  CardOf("career_pilot_nelva")->PresetButtonPressed();
  game.Frame(30);
  EXPECT_EQ(Worn(), (Names{"career_startup_nelva"})) << "no snapping while dragged";
  List()->_isDragging = false;
  // More frames than elsewhere, since the list has to scroll to the card before the dressing can
  // begin.
  game.Frame(60);
  EXPECT_EQ(Worn(), (Names{"career_pilot_nelva"}));
  EXPECT_EQ(user->CurrentOutfit(), "career_pilot") << "the career: the identifier less \"_nelva\"";
  EXPECT_EQ(Definition(), (Names{"career_pilot_nelva"}));
  EXPECT_TRUE(CardOf("career_pilot_nelva")->Owner().GetComponent<nelva::SelectableButton>()->Selected());
  EXPECT_FALSE(CardOf("career_startup_nelva")->Owner().GetComponent<nelva::SelectableButton>()->Selected());

  // The locked diver is not available: centring it dresses and saves nothing.
  List()->DressWithPreset(Preset("career_diver_nelva"));
  game.Frame(10);
  EXPECT_EQ(Worn(), (Names{"career_pilot_nelva"}));
  EXPECT_EQ(user->CurrentOutfit(), "career_pilot");
}

TEST_F(DressUpTest, CardsCentredWhileADressingRunsEndInTheLastOneWornAndSaved) {
  Open();
  List()->DressWithPreset(Preset("career_pilot_nelva"));
  // DressWithPreset skips the scrolling, so the dressing starts at once. Without one under way the
  // second call would not test the overlap, hence the assert.
  ASSERT_NE(character->CurrentDressingData(), nullptr) << "the pilot is being dressed";
  List()->DressWithPreset(Preset("career_startup_nelva"));
  // The second choice arrives while the first is being dressed and must not be lost: the worn
  // outfit and the saved career both end at startup, not at the pilot.
  game.Frame(30);
  EXPECT_EQ(Worn(), (Names{"career_startup_nelva"}));
  EXPECT_EQ(user->CurrentOutfit(), "career_startup");

  // Confirmed while the chosen card is still being dressed: it is the one kept.
  List()->DressWithPreset(Preset("career_pilot_nelva"));
  // No frame passes between choosing and confirming, so the section is told to close with the
  // pilot's dressing unfinished and must still keep it.
  Section()->ConfirmOutfit();
  game.Frame(30);
  EXPECT_EQ(Worn(), (Names{"career_pilot_nelva"}));
  EXPECT_EQ(user->CurrentOutfit(), "career_pilot");
  EXPECT_EQ(Definition(), (Names{"career_pilot_nelva"}));
  EXPECT_EQ(windows->CurrentPopup, nullptr) << "closed";
}

TEST_F(DressUpTest, LeavingAtOnceOrByTheBackKeyPutsBackAndSavesTheCareerWornBefore) {
  // Also at once, while the centred card's dressing is still loading.
  for (const int frames : {0, 2})
    for (const bool leave : {true, false}) {
      // Four rounds in one scene: 0 or 2 frames of dressing, each ended by LeaveDressUp or by
      // ClosePopup. Each round must restore the startup outfit, or the next would open with the
      // wrong one as its starting point.
      SCOPED_TRACE(frames);
      Open();
      List()->DressWithPreset(Preset("career_pilot_nelva"));
      // With 0 no frame runs, so the dressing is abandoned right after it was asked for; with 2 it
      // may have got further.
      game.Frame(frames);
      if (leave) {
        Section()->LeaveDressUp();
      } else {
        // Closing through the window manager does not call LeaveDressUp from here, so the section
        // has to notice the closing itself and put the outfit back.
        windows->ClosePopup(game.Asset<wm::WindowIDAsset>("DressUp"));
      }
      game.Frame(30);
      EXPECT_EQ(windows->CurrentPopup, nullptr);
      // Worn pieces, saved career and definition are checked one by one because choosing the pilot
      // may have changed some of them and not the others.
      EXPECT_EQ(Worn(), (Names{"career_startup_nelva"})) << (leave ? "leave" : "back");
      EXPECT_EQ(user->CurrentOutfit(), "career_startup");
      EXPECT_EQ(Definition(), (Names{"career_startup_nelva"}));
    }
}

}  // namespace
}  // namespace dressup_tests
