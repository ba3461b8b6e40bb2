#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/common/asset_game_events.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/items/travel/travel_game_events.h"
#include "game/register_game_types.h"
#include "game/world/indicators/follow_indicator_target_in_screen.h"
#include "game/world/indicators/follow_indicator_target_on_camera.h"
#include "game/world/indicators/handler_tranform_game_item.h"
#include "game/world/indicators/handler_tranform_outfit_game_item.h"
#include "game/world/indicators/indicator_behaviour_base.h"
#include "game/world/indicators/indicator_manager.h"
#include "game/world/indicators/indicator_target.h"
#include "game/world/indicators/indicator_target_config.h"
#include "game/world/indicators/indicator_targets_list.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nelva::IDAsset;
using nelva::IndicatorTarget;
using Names = std::vector<std::string>;
using State = IndicatorTarget::TargetState;

/// A behaviour that writes down every call it gets.
class RecordingBehaviour : public nelva::IndicatorBehaviourBase {
 public:
  static void Describe(engine::TypeBuilder<RecordingBehaviour>& type) { type.Base<nelva::IndicatorBehaviourBase>(); }

  void Deactivate(Ref<IndicatorTarget> target) override {
    calls.push_back("Deactivate");
    IndicatorBehaviourBase::Deactivate(target);
  }
  void EnterOnCamera(Ref<IndicatorTarget>) override { calls.push_back("EnterOnCamera"); }
  void UpdateOnCamera(Ref<IndicatorTarget>) override { calls.push_back("UpdateOnCamera"); }
  void ExitOnCamera(Ref<IndicatorTarget>) override { calls.push_back("ExitOnCamera"); }
  void EnterOutOfCamera(Ref<IndicatorTarget>) override { calls.push_back("EnterOutOfCamera"); }
  void UpdateOutOfCamera(Ref<IndicatorTarget>) override { calls.push_back("UpdateOutOfCamera"); }
  void ExitOutOfCamera(Ref<IndicatorTarget>) override { calls.push_back("ExitOutOfCamera"); }
  void EnterOutOfBounds(Ref<IndicatorTarget>) override { calls.push_back("EnterOutOfBounds"); }
  void UpdateOutOfBounds(Ref<IndicatorTarget>) override { calls.push_back("UpdateOutOfBounds"); }
  void ExitOutOfBounds(Ref<IndicatorTarget>) override { calls.push_back("ExitOutOfBounds"); }

  Names calls;
};

/// Writes down the identifiers of the requests it hears.
struct Requests : nelva::IGameEventRegisterT<Ref<IDAsset>> {
  void OnEventRaised(nelva::GameEventT<Ref<IDAsset>>& evt, Ref<IDAsset> id) override {
    log.push_back(evt.Name() + ":" + (id ? id->Name() : "none"));
  }
  Names log;
};

std::string Behaviour(const std::string& name, const std::string& type, const std::string& target, const std::string& more = "",
                      const std::string& children = "[]") {
  return R"({"name": ")" + name + R"(", "components": [{"$type": ")" + type + R"(", "targetId": ")" + target +
         R"(", "OnTargetRefreshed": {"_Event": "Refreshed"}, "OnTargetActivated": {"_Event": "Activated"},
         "OnTargetDeactivated": {"_Event": "Deactivated"}, "_listOfTargets": "Targets")" +
         more + "}], \"children\": " + children + "}";
}

std::string Collectible(const std::string& hotspot) {
  return R"({"name": ")" + hotspot + R"(", "components": [{"$type": "AnimalCollectible", "hotSpot": ")" + hotspot + R"("},
    {"$type": "IndicatorTarget", "_registerList": "Targets", "_referenceID": ")" +
         hotspot + R"(Mark", "_config": "FreeConfig"},
    {"$type": "ActivateIndicatorTargetUntilCaptured", "OnTargetActivationRequest": "ActivateRequest", "target": ")" +
         hotspot + R"(", "collectible": ")" + hotspot + R"(", "availability": "Availability"}]})";
}

// The main camera stands at the origin looking along +z (60 degrees high, 540 x 960). Each target stands 5 m ahead
// with a config of its own: Slow refreshes every 10 s in both states, NoOff is not shown out of view, Near is out
// of range beyond 10 m, Free has no range. Each has a recording behaviour, and one identifier (Loose) has no target.
class IndicatorsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    engine::Register<RecordingBehaviour>("Test.RecordingBehaviour");
  }

  void SetUp() override {
    game.Write("assets/indicators.json", R"([
      {"$type": "IndicatorSystemIDAsset", "$names": ["Slow", "NoOff", "Near", "Free", "Loose", "LionMark", "ZebraMark", "Button"]},
      {"$type": "IDAssetGameEvent", "$names": ["Activate", "Deactivate", "ActivateRequest", "DeactivateRequest", "Change"]},
      {"$type": "HotspotGameItemGameEvent", "$name": "HotspotFtue"},
      {"$type": "GameItemEvtGameEvent", "$names": ["OutfitFtue", "HandOut"]},
      {"$type": "GameEvent", "$name": "InfoPressed"},
      {"$type": "OutfitGameItem", "$names": ["Explorer", "Pilot"]},
      {"$type": "IndicatorTargetGameEvent", "$names": ["Activated", "Refreshed", "Deactivated"]},
      {"$type": "BoolGameEvent", "$names": ["Globe", "Portal"]},
      {"$type": "IndicatorTargetConfig", "$name": "SlowConfig", "data": {"onScreenLapse": 10, "offScreenLapse": 10}},
      {"$type": "IndicatorTargetConfig", "$name": "NoOffConfig", "data": {"showOffScreen": false}},
      {"$type": "IndicatorTargetConfig", "$name": "NearConfig", "data": {"maxDistance": 10}},
      {"$type": "IndicatorTargetConfig", "$name": "FreeConfig", "data": {"maxDistance": 0}},
      {"$type": "IndicatorTargetsList", "$name": "Targets", "OnTargetDeactivationRequest": "Deactivate",
       "defaultConfig": "FreeConfig"},
      {"$type": "HotSpotGameItem", "$names": ["Lion", "Zebra"], "_availableByDefault": false},
      {"$type": "GameItemsAsset", "$name": "Catalogue", "_gameItems": [{"_gameItems": ["Lion", "Zebra"]}]},
      {"$type": "GameItemAvailabilityAsset", "$name": "Availability", "_gameItemsList": "Catalogue"},
      {"$type": "Engine.Mesh", "$name": "Cube", "shape": "Box", "size": [1, 1, 1]}
    ])");
    std::string objects = R"(
      {"name": "Camera", "components": [{"$type": "Camera", "isMain": true}]},
      {"name": "Manager", "components": [{"$type": "IndicatorManager",
        "OnTargetActivationRequest": {"_Event": "Activate"}, "OnTargetDeactivationRequest": {"_Event": "Deactivate"},
        "OnTargetRefreshed": "Refreshed", "OnTargetActivated": "Activated", "OnTargetDeactivated": "Deactivated",
        "_listOfTargets": "Targets"}]},
      {"name": "Plain", "position": [3, 0, 5]})";
    for (const char* name : {"Slow", "NoOff", "Near", "Free"}) {
      objects += R"(,
      {"name": "T)" +
                 std::string(name) + R"(", "position": [0, 0, 5], "components": [{"$type": "IndicatorTarget",
        "_registerList": "Targets", "_referenceID": ")" +
                 name + R"(", "_config": ")" + name + R"(Config"}]},
      )" + Behaviour(std::string("B") + name, "Test.RecordingBehaviour", name);
    }
    game.Write("scenes/main.json", R"({"objects": [)" + objects + "]}");
    game.Write("scenes/tools.json", R"({"objects": [
      {"name": "Globe", "components": [{"$type": "ActivateIndicatorTargetEarthGlobe", "earthBoolEvt": {"_Event": "Globe"},
        "OnTargetActivationRequest": "ActivateRequest", "OnTargetDeactivationRequest": "DeactivateRequest",
        "eartGlobeID": "Free"}]},
      {"name": "Portal", "components": [{"$type": "DeActivateIndicator", "OnPortalCrossed": {"_Event": "Portal"},
        "target": "Near", "activate": "ActivateRequest", "deactivate": "DeactivateRequest"}]},
      )" + Collectible("Lion") + ",\n" + Collectible("Zebra") +
                                        "]}");
    game.Write("scenes/arrow.json",
               R"({"objects": [
      {"name": "Canvas", "components": [{"$type": "Engine.UI.RectTransform"}, {"$type": "Engine.UI.Canvas"}], "children": [
        )" +
                   Behaviour("Arrow", "FollowIndicatorTargetInScreen", "", R"(, "_IndicatorPosition": "Canvas/Arrow",
          "_IndicatorRotation": "Canvas/Arrow/Pointer", "width": 0.4, "height": 0.4}, {"$type": "Engine.UI.RectTransform")",
                             R"([{"name": "Pointer"}])") +
                   R"(]},
      {"name": "Chooser", "components": [{"$type": "FollowNearestTargetOutOfCamera", "manager": "Manager",
        "behaviour": "Canvas/Arrow"}]}]})");
    // A hotspot card showing the lion, a career card showing the explorer and an information button, each pointing
    // the tutorial at itself.
    const std::string requests =
        R"("OnTargetActivationRequest": "ActivateRequest", "OnTargetDeactivationRequest": "DeactivateRequest", "list": "Targets")";
    game.Write("scenes/cards.json", R"({"objects": [
      {"name": "LionCard", "components": [{"$type": "UI_Hotspot_Configurator", "gameItem": "Lion"},
        {"$type": "HandlerTranformGameItem", "OnChangeToButtonColectible": "Change",
         "transformHotspotFTUE": {"_Event": "HotspotFtue"}, "_conf": "LionCard", )" +
                                        requests + R"(}]},
      {"name": "ExplorerCard", "components": [{"$type": "UI_Career_Configurator", "gameItem": "Explorer"},
        {"$type": "HandlerTranformOutfitGameItem", "OnChangeToButtonCareer": "Change",
         "transformOutfitFTUE": {"_Event": "OutfitFtue"}, "_conf": "ExplorerCard", )" +
                                        requests + R"(}]},
      {"name": "InfoButton", "components": [{"$type": "GetTransformGameItemHandler", "OnChangeToButton": "Change",
        "transformHandler": {"_Event": "HandOut"}, "OnPressedHotspotInfoButton": {"_Event": "InfoPressed"}, )" +
                                        requests + R"(}]}]})");
    // The target stands ahead, its renderer wherever a test puts it.
    game.Write("scenes/render.json", R"({"objects": [
      {"name": "Camera", "components": [{"$type": "Camera", "isMain": true}]},
      {"name": "Manager", "components": [{"$type": "IndicatorManagerRender", "OnTargetRefreshed": "Refreshed",
        "OnTargetActivated": "Activated", "OnTargetDeactivated": "Deactivated", "_listOfTargets": "Targets"}]},
      {"name": "Box", "position": [0, 0, 5], "components": [{"$type": "Engine.MeshRenderer", "mesh": "Cube"}]},
      {"name": "TFree", "position": [0, 0, 5], "components": [{"$type": "IndicatorTargetRender",
        "_registerList": "Targets", "_referenceID": "Free", "_config": "FreeConfig", "renders": ["Box"]}]}]})");
    game.Start();
    game.Load("main");
    manager = game.Find<nelva::IndicatorManager>("Manager");
    list = game.Asset<nelva::IndicatorTargetsList>("Targets");
  }

  Ref<IDAsset> Id(const char* name) { return Ref<IDAsset>(game.Asset<IDAsset>(name)); }
  IndicatorTarget& Target(const std::string& name) { return *game.Find<IndicatorTarget>("T" + name); }
  Names& Calls(const std::string& name) { return game.Find<RecordingBehaviour>("B" + name)->calls; }
  void Move(const std::string& name, engine::Vector3 position) { game.FindObject("T" + name)->SetPosition(position); }

  testing_support::TestGame game;
  nelva::IndicatorManager* manager = nullptr;
  nelva::IndicatorTargetsList* list = nullptr;
};

// Activation gives the first state's enter and one update within the call; the lapse then holds the updates back,
// but a change of state is told on the frame it happens, behind the camera included; deactivation hides the marker
// without the exit call. Double requests and unknown identifiers are logged and change nothing.
TEST_F(IndicatorsTest, StatesReachTheBehaviourOnChangesAndAtTheLapse) {
  Names& calls = Calls("Slow");
  manager->Activate(Id("Slow"));
  EXPECT_EQ(calls, (Names{"EnterOnCamera", "UpdateOnCamera"}));
  const std::size_t routines = game.Engine().routines.RunningCount();
  manager->Activate(Id("Slow"));
  EXPECT_EQ(game.Engine().routines.RunningCount(), routines);
  EXPECT_TRUE(game.Logged("Slow is already activated."));

  calls.clear();
  game.Frame(5);
  EXPECT_TRUE(calls.empty());

  // Straight behind, the point projects onto the middle of the screen, in front of nothing.
  Move("Slow", {0, 0, -5});
  game.Frame();
  EXPECT_EQ(calls, (Names{"ExitOnCamera", "EnterOutOfCamera", "UpdateOutOfCamera"}));
  EXPECT_EQ(Target("Slow").CurrentState(), State::OutOfCamera);

  calls.clear();
  game.Engine().assets.Find<nelva::IDAssetGameEvent>("Deactivate")->Raise(Id("Slow"));
  EXPECT_EQ(calls, (Names{"Deactivate"}));
  EXPECT_FALSE(game.FindObject("BSlow")->ActiveSelf());
  EXPECT_TRUE(manager->ActiveTarget().empty());
  EXPECT_EQ(Target("Slow").CurrentState(), State::OutOfCamera);  // kept after deactivation
  game.Frame(2);
  EXPECT_EQ(calls, (Names{"Deactivate"}));

  manager->Deactivate(Id("Slow"));
  EXPECT_TRUE(game.Logged("Slow is not activated."));
  manager->Activate(Id("Loose"));
  EXPECT_TRUE(game.Logged("Loose is not registered."));
  EXPECT_TRUE(manager->ActiveTarget().empty());

  // Taken up again, the exit that deactivation kept back comes before the enter; the target's last change is
  // still marked, so its state is left and entered once more before the update.
  calls.clear();
  manager->Activate(Id("Slow"));
  EXPECT_EQ(calls, (Names{"ExitOutOfCamera", "EnterOutOfCamera", "ExitOutOfCamera", "EnterOutOfCamera", "UpdateOutOfCamera"}));
}

// A behaviour given another identifier lets its target go and takes up the new one in its state, hearing only its
// refreshes from then on; given one that is not active, it shows as by default and waits for its activation.
TEST_F(IndicatorsTest, ChangingTheTargetLetsTheOldOneGoAndTakesUpTheNewOne) {
  manager->Activate(Id("Slow"));
  manager->Activate(Id("Free"));
  game.Frame();
  auto* behaviour = game.Find<RecordingBehaviour>("BSlow");
  Names& calls = behaviour->calls;
  calls.clear();
  behaviour->ChangeTarget(Id("Free"));
  EXPECT_EQ(calls, (Names{"Deactivate", "ExitOnCamera", "EnterOnCamera", "ExitOnCamera", "EnterOnCamera", "UpdateOnCamera"}));
  EXPECT_EQ(behaviour->currentIndicatorTarget.Get(), &Target("Free"));

  calls.clear();
  Move("Slow", {0, 0, -5});
  Move("Free", {0, 0, -5});
  game.Frame();
  EXPECT_EQ(calls, (Names{"ExitOnCamera", "EnterOutOfCamera", "UpdateOutOfCamera"})) << "once: Free's change only";

  calls.clear();
  behaviour->activeByDefault = true;
  behaviour->ChangeTarget(Id("Near"));
  EXPECT_EQ(calls, (Names{"Deactivate"}));
  EXPECT_TRUE(game.FindObject("BSlow")->ActiveSelf());
  manager->Activate(Id("Near"));
  EXPECT_EQ(calls, (Names{"Deactivate", "ExitOutOfCamera", "EnterOnCamera", "UpdateOnCamera"}));
}

// With showOffScreen off a behaviour hears nothing while its target is out of view, and enters again on its return.
// Under the render manager a target of renderers is in view while a camera draws one of them, wherever the
// target itself stands.
TEST_F(IndicatorsTest, ARenderTargetIsInViewWhileACameraDrawsOneOfItsRenderers) {
  game.Load("render");
  auto* render = game.Find<nelva::IndicatorManager>("Manager");
  render->Activate(Id("Free"));
  EXPECT_EQ(Target("Free").CurrentState(), State::OnCamera);
  game.FindObject("Box")->SetPosition({0, 0, -5});
  game.Frame();
  EXPECT_EQ(Target("Free").CurrentState(), State::OutOfCamera) << "its renderer behind the camera";
  game.FindObject("Box")->SetPosition({0, 0, 5});
  game.Frame();
  EXPECT_EQ(Target("Free").CurrentState(), State::OnCamera);
  game.Find<engine::MeshRenderer>("Box")->SetEnabled(false);
  game.Frame();
  EXPECT_EQ(Target("Free").CurrentState(), State::OutOfCamera) << "nothing drawn";
}

TEST_F(IndicatorsTest, AStateThatIsNotShownGetsNoCalls) {
  manager->Activate(Id("NoOff"));
  Names& calls = Calls("NoOff");
  Move("NoOff", {50, 0, 5});
  game.Frame(3);
  EXPECT_EQ(calls, (Names{"EnterOnCamera", "UpdateOnCamera", "ExitOnCamera"}));
  calls.clear();
  Move("NoOff", {0, 0, 5});
  game.Frame();
  EXPECT_EQ(calls, (Names{"EnterOnCamera", "UpdateOnCamera"}));
}

// A target 500 m ahead is out of range only with a range; with maxDistance 0 it is plainly in view.
TEST_F(IndicatorsTest, OnlyATargetWithARangeGoesOutOfRange) {
  game.Find<engine::Camera>("Camera")->farClipPlane = 2000;
  for (const char* name : {"Near", "Free"}) {
    Move(name, {0, 0, 500});
    manager->Activate(Id(name));
  }
  EXPECT_EQ(Target("Near").CurrentState(), State::OutOfBounds);
  EXPECT_EQ(Calls("Near"), (Names{"EnterOutOfBounds", "UpdateOutOfBounds"}));
  EXPECT_EQ(Target("Free").CurrentState(), State::OnCamera);
}

// The manager's routines end with its object; shown again, it refreshes the targets it still counts as active.
TEST_F(IndicatorsTest, AHiddenManagerRefreshesItsTargetsAgainWhenShown) {
  manager->Activate(Id("Free"));
  game.FindObject("Manager")->SetActive(false);
  Move("Free", {50, 0, 5});
  game.Frame(2);
  EXPECT_EQ(Target("Free").CurrentState(), State::OnCamera);
  game.FindObject("Manager")->SetActive(true);
  game.Frame();
  EXPECT_EQ(Target("Free").CurrentState(), State::OutOfCamera);
  EXPECT_EQ(Calls("Free").back(), "UpdateOutOfCamera");
}

// An object without a target gets one with an identifier of its own; unregistering takes both away again, and an
// active target that leaves the registry is deactivated through the registry's request.
TEST_F(IndicatorsTest, ATransformRegisteredAtRunTimeGetsATargetAndLosesItAgain) {
  Ref<engine::SceneObject> plain(game.FindObject("Plain"));
  list->Register(plain);
  list->Register(plain);
  ASSERT_EQ(list->dynamicIds.size(), 1u);
  const Ref<IndicatorTarget> target = list->GetIndicatorTargetByTransform(plain);
  ASSERT_TRUE(target);
  const Ref<IDAsset> id = target->referenceID();
  EXPECT_EQ(list->dynamicIds.front(), id);
  EXPECT_EQ(target->Config().Get(), game.Asset<nelva::IndicatorTargetConfig>("FreeConfig"));

  manager->Activate(id);
  ASSERT_EQ(manager->ActiveTarget().size(), 1u);
  list->Unregister(plain);
  EXPECT_TRUE(manager->ActiveTarget().empty());
  EXPECT_TRUE(list->dynamicIds.empty());
  EXPECT_FALSE(list->GetIndicatorTargetByTransform(plain));
  EXPECT_FALSE(id);
  game.Frame();
  EXPECT_FALSE(target);
  EXPECT_EQ(game.Errors(), 0);

  // An authored target only leaves the registry, and comes back with its own identifier.
  Ref<engine::SceneObject> slow(game.FindObject("TSlow"));
  list->Unregister(slow);
  EXPECT_FALSE(list->Exists(Id("Slow")));
  list->Register(slow);
  EXPECT_TRUE(list->Exists(Id("Slow")));
  EXPECT_TRUE(list->dynamicIds.empty());
}

TEST_F(IndicatorsTest, AFollowingMarkerHalvesItsDistanceEveryFrameAtHalfSpeed) {
  auto* marker = game.FindObject("BFree")->AddComponent<nelva::FollowIndicatorTargetOnCamera>();
  marker->activeByDefault = true;  // it wakes as its object is shown
  marker->resetPositionOnEnterOnCamera = false;
  marker->lerpSpeed = 0.5f;
  game.FindObject("BFree")->SetPosition({0, 8, 5});
  marker->EnterOnCamera(Ref<IndicatorTarget>(&Target("Free")));
  std::vector<float> heights;
  for (int frame = 0; frame < 3; ++frame) {
    heights.push_back(game.FindObject("BFree")->Position().y);
    game.Frame();
  }
  EXPECT_EQ(heights, (std::vector<float>{4, 2, 1}));
}

// The globe and the portal turn their targets on and off; a collectible asks for its marker only until captured.
TEST_F(IndicatorsTest, ToolsTurnGameSituationsIntoRequests) {
  Requests requests;
  for (const char* name : {"ActivateRequest", "DeactivateRequest"}) {
    game.Engine().assets.Find<nelva::IDAssetGameEvent>(name)->RegisterListener(&requests);
  }
  game.Asset<nelva::GameItemAvailabilityAsset>("Availability")
      ->SetGameItemAvailable(Ref<nelva::GameItem>(game.Asset<nelva::HotSpotGameItem>("Zebra")), true);
  game.Load("tools", engine::LoadSceneMode::Additive);
  auto* globe = game.Engine().assets.Find<nelva::BoolGameEvent>("Globe");
  auto* portal = game.Engine().assets.Find<nelva::BoolGameEvent>("Portal");
  globe->Raise(true);
  globe->Raise(false);
  portal->Raise(true);
  portal->Raise(false);
  EXPECT_EQ(requests.log, (Names{"ActivateRequest:LionMark", "ActivateRequest:Free", "DeactivateRequest:Free",
                                 "DeactivateRequest:Near", "ActivateRequest:Near"}));
}

// The transform tools point at their own object, which gets a target of its own: the card tools only for the item
// their card shows, the button for any item; each lets its target go again on request.
TEST_F(IndicatorsTest, TheTransformToolsPointAtTheirOwnObjectForTheirCardsItem) {
  Requests requests;
  for (const char* name : {"ActivateRequest", "DeactivateRequest", "Change"}) {
    game.Engine().assets.Find<nelva::IDAssetGameEvent>(name)->RegisterListener(&requests);
  }
  game.Load("cards", engine::LoadSceneMode::Additive);
  auto* hotspots = game.Engine().assets.Find<nelva::HotspotGameItemGameEvent>("HotspotFtue");
  auto* outfits = game.Engine().assets.Find<nelva::GameItemEvtGameEvent>("OutfitFtue");
  hotspots->Raise(Ref<nelva::HotSpotGameItem>(game.Asset<nelva::HotSpotGameItem>("Zebra")));
  outfits->Raise(Ref<nelva::GameItem>(game.Asset<nelva::GameItem>("Pilot")));
  EXPECT_TRUE(requests.log.empty()) << "not the cards' items";
  EXPECT_EQ(list->GetIndicatorTargetByTransform(Ref<engine::SceneObject>(game.FindObject("LionCard"))).Get(), nullptr);

  hotspots->Raise(Ref<nelva::HotSpotGameItem>(game.Asset<nelva::HotSpotGameItem>("Lion")));
  outfits->Raise(Ref<nelva::GameItem>(game.Asset<nelva::GameItem>("Explorer")));
  game.Engine().assets.Find<nelva::GameItemEvtGameEvent>("HandOut")->Raise(
      Ref<nelva::GameItem>(game.Asset<nelva::GameItem>("Pilot")));
  ASSERT_EQ(requests.log.size(), 6u);
  std::vector<std::string> ids;
  for (const char* card : {"LionCard", "ExplorerCard", "InfoButton"}) {
    const IndicatorTarget* target = list->GetIndicatorTargetByTransform(Ref<engine::SceneObject>(game.FindObject(card))).Get();
    ASSERT_NE(target, nullptr) << card;
    ids.push_back(target->referenceID()->Name());
  }
  EXPECT_EQ(requests.log, (Names{"Change:" + ids[0], "ActivateRequest:" + ids[0], "Change:" + ids[1], "ActivateRequest:" + ids[1],
                                 "Change:" + ids[2], "ActivateRequest:" + ids[2]}));

  requests.log.clear();
  game.Find<nelva::HandlerTranformGameItem>("LionCard")->Deactivate();
  game.Find<nelva::HandlerTranformOutfitGameItem>("ExplorerCard")->Deactivate();
  game.Engine().assets.Find<nelva::GameEvent>("InfoPressed")->Raise();
  EXPECT_EQ(requests.log, (Names{"DeactivateRequest:" + ids[0], "DeactivateRequest:" + ids[1], "DeactivateRequest:" + ids[2]}));
}

// The arrow stands on a rectangle of half-size 0.8 times the screen's half-size (216 x 384 round 270, 480), in the
// direction of the target, and its pointer's up points there; a target behind the camera has its x and y negated
// before the centre is subtracted, so one just behind and to the right is shown on the left.
TEST_F(IndicatorsTest, TheArrowStandsOnTheBorderTowardTheTarget) {
  game.Load("arrow", engine::LoadSceneMode::Additive);
  manager->Activate(Id("Free"));
  struct Case {
    engine::Vector3 target;
    engine::Vector2 arrow;
    engine::Vector3 pointing;
  };
  for (const Case& sample : {Case{{20, 0, 5}, {486, 480}, {1, 0, 0}}, Case{{1, 0, -5}, {120.51f, 96}, {-0.3628f, -0.9319f, 0}},
                             Case{{0, 30, 5}, {270, 864}, {0, 1, 0}}, Case{{-20, 0, 5}, {54, 480}, {-1, 0, 0}}}) {
    Move("Free", sample.target);
    game.Frame(2);
    const engine::SceneObject* arrow = game.FindObject("Canvas/Arrow");
    ASSERT_TRUE(arrow->ActiveSelf());
    EXPECT_NEAR(arrow->Position().x, sample.arrow.x, 0.5f);
    EXPECT_NEAR(arrow->Position().y, sample.arrow.y, 0.5f);
    const engine::Vector3 up = game.FindObject("Canvas/Arrow/Pointer")->localRotation * engine::Vector3(0, 1, 0);
    EXPECT_NEAR(glm::distance(up, sample.pointing), 0, 1e-3f);
  }
  Move("Free", {0, 0, 5});
  game.Frame(2);
  EXPECT_FALSE(game.FindObject("Canvas/Arrow")->ActiveSelf());
}

// A marker pointing at a button of the interface stands in the middle of the button, wherever the button's pivot
// is, and not where the camera would project the button's position.
TEST_F(IndicatorsTest, AMarkerOverAWidgetStandsInTheMiddleOfIt) {
  game.Write("scenes/widget.json", R"({"objects": [
    {"name": "Canvas", "components": [{"$type": "Engine.UI.RectTransform"}, {"$type": "Engine.UI.Canvas"}], "children": [
      {"name": "Button", "components": [{"$type": "Engine.UI.RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
        "pivot": [0, 0], "anchoredPosition": [100, 600], "sizeDelta": [80, 40]},
        {"$type": "IndicatorTarget", "_registerList": "Targets", "_referenceID": "Button", "_config": "FreeConfig"}]},
      {"name": "Hand", "components": [{"$type": "Engine.UI.RectTransform", "sizeDelta": [10, 10]},
        {"$type": "FollowIndicatorTargetOnCanvas", "targetId": "Button", "OnTargetRefreshed": {"_Event": "Refreshed"},
         "OnTargetActivated": {"_Event": "Activated"}, "OnTargetDeactivated": {"_Event": "Deactivated"},
         "_listOfTargets": "Targets"}]}]}]})");
  game.Load("widget", engine::LoadSceneMode::Additive);
  game.Frame(1);
  manager->Activate(Id("Button"));
  game.Frame(2);
  const engine::SceneObject* hand = game.FindObject("Canvas/Hand");
  ASSERT_TRUE(hand->ActiveSelf());
  EXPECT_NEAR(hand->Position().x, 140, 0.5f);
  EXPECT_NEAR(hand->Position().y, 620, 0.5f);
}

// The arrow follows the nearest active target out of view, and nothing once all are in view.
TEST_F(IndicatorsTest, TheArrowFollowsTheNearestTargetOutOfView) {
  game.Load("arrow", engine::LoadSceneMode::Additive);
  auto* arrow = game.Find<nelva::FollowIndicatorTargetInScreen>("Canvas/Arrow");
  Move("Slow", {-40, 0, 5});
  Move("Free", {20, 0, 5});
  manager->Activate(Id("Slow"));
  manager->Activate(Id("Free"));
  game.Frame();
  EXPECT_EQ(arrow->targetId, Id("Free"));
  Move("Free", {0, 0, 5});
  game.Frame(2);
  EXPECT_EQ(arrow->targetId, Id("Slow"));
  EXPECT_TRUE(arrow->Owner().ActiveSelf());
  Move("Slow", {0, 0, 5});
  game.Frame(2);
  EXPECT_FALSE(arrow->targetId);
  EXPECT_FALSE(arrow->Owner().ActiveSelf());
}

}  // namespace
