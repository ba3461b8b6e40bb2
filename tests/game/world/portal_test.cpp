#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sky.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/travel/travel_game_events.h"
#include "game/register_game_types.h"
#include "game/world/fade/check_inside_out.h"
#include "game/world/fade/fading_handler.h"
#include "game/world/portal/change_camera_skybox_on_background_changed.h"
#include "game/world/portal/nelva_portal_effect.h"
#include "game/world/portal/portal_effect.h"
#include "game/world/portal/portal_view_manager.h"
#include "support/test_game.h"

namespace {

using engine::Vector3;

// Records the values of a bool event.
struct BoolRecorder : nelva::IGameEventRegisterT<bool> {
  std::vector<bool> values;
  void OnEventRaised(nelva::GameEventT<bool>&, bool value) override { values.push_back(value); }
};

// A door facing +z at the origin with a trigger 1 m deep standing on a floor that touches it, the main camera (with a small
// collider) 2 m in front of it looking back, the camp's renderers under a root with a portal effect, and a sky on the camera.
class PortalTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    game.Write("assets/portal.json", R"([
      {"$type": "BoolGameEvent", "$names": ["Crossed", "ShowSky"]},
      {"$type": "EnvironmentGameItemGameEvent", "$name": "Chosen"},
      {"$type": "GameEvent", "$name": "Unloaded"},
      {"$type": "Engine.Material", "$name": "Grass", "shader": "Lit", "floats": [{"name": "_StencilComp", "value": 8}]},
      {"$type": "Engine.Material", "$name": "Plain", "shader": "Lit"},
      {"$type": "Engine.Material", "$name": "Glow", "shader": "Unlit", "floats": [{"name": "_StencilComp", "value": 8}]},
      {"$type": "Engine.Material", "$name": "Sky", "shader": "Sky", "floats": [{"name": "_StencilComp", "value": 8}]},
      {"$type": "EnvironmentGameItem", "$name": "WithSky", "campSceneName": "c", "boardSceneName": "b", "skybox": "Sky"},
      {"$type": "EnvironmentGameItem", "$name": "NoSky", "campSceneName": "c", "boardSceneName": "b"},
      {"$type": "Engine.Material", "$name": "Skin", "shader": "Lit", "floats": [{"name": "_StencilComp", "value": 8}]},
      {"$type": "GameStateGameEvent", "$name": "Started"}, {"$type": "DressableEntityGameEvent", "$name": "Dressed"},
      {"$type": "GameState", "$names": ["CampState", "MenuState"]}
    ])");
    game.Write("scenes/main.json", R"({"objects": [
      {"name": "Door", "components": [
        {"$type": "Engine.Physics.BoxCollider", "isTrigger": true, "size": [2, 3, 1]},
        {"$type": "PortalViewManager", "onPortalCrossed": "Crossed", "hiddenInside": ["Door/Frame"]}],
       "children": [{"name": "Frame"}]},
      {"name": "Floor", "position": [0, -1.6, 0], "components": [
        {"$type": "Engine.Physics.BoxCollider", "size": [30, 0.4, 30]}]},
      {"name": "Eye", "position": [0, 0, -2], "components": [
        {"$type": "Engine.Camera", "isMain": true, "clearMode": "DepthOnly"},
        {"$type": "Engine.Physics.SphereCollider", "radius": 0.1},
        {"$type": "Engine.Skybox", "$enabled": false},
        {"$type": "ChangeCameraSkyboxOnBackgroundChanged", "OnEnvironmentChosen": {"_Event": "Chosen"},
         "OnPortalCrossed": {"_Event": "Crossed"}, "OnBackgroundUnloaded": {"_Event": "Unloaded"},
         "OnShowSkybox": {"_Event": "ShowSky"}, "cameraSkybox": "Eye"}]},
      {"name": "Camp", "components": [{"$type": "PortalEffect", "OnPortalCrossed": {"_Event": "Crossed"}}],
       "children": [
         {"name": "Grass", "components": [{"$type": "Engine.MeshRenderer", "materials": ["Grass", "Plain"]}]},
         {"name": "Hidden", "active": false, "components": [{"$type": "Engine.MeshRenderer", "materials": ["Grass"]}]},
         {"name": "Sparkle", "components": [{"$type": "Engine.ParticleEmitter", "material": "Glow"}]}]},
      {"name": "Child", "components": [{"$type": "NelvaPortalEffect", "OnPortalCrossed": {"_Event": "Crossed"},
        "OnGameStateStarted": {"_Event": "Started"}, "OnBackgroundUnloaded": {"_Event": "Unloaded"},
        "OnFinishingDressing": {"_Event": "Dressed"}, "camp": "CampState"}],
       "children": [{"name": "Clothes", "components": [{"$type": "Engine.MeshRenderer", "materials": ["Skin"]}]}]}
    ]})");
    game.Start();
    game.Asset<nelva::BoolGameEvent>("Crossed")->RegisterListener(&crossings);
    game.Load("main");
  }
  void TearDown() override { game.Asset<nelva::BoolGameEvent>("Crossed")->UnregisterListener(&crossings); }

  float Stencil(const char* material) { return game.Asset<engine::Material>(material)->GetFloat("_StencilComp"); }

  testing_support::TestGame game;
  BoolRecorder crossings;
};

// The door raises outside once as it wakes; then the crossing changes only while the camera's collider touches
// its trigger, once per change however long it stays there. Its frame shows only from outside.
TEST_F(PortalTest, TheCameraIsInsideOnceItPassesThroughTheDoorsTrigger) {
  engine::SceneObject* eye = game.FindObject("Eye");
  const engine::SceneObject* frame = game.FindObject("Door/Frame");
  game.Frame(5);
  EXPECT_EQ(crossings.values, std::vector<bool>({false})) << "behind the door, out of its trigger";

  // Walking round the door to its front changes nothing: the floor in its trigger is not the camera.
  for (const engine::Vector3 step : {engine::Vector3(3, 0, -2), engine::Vector3(3, 0, 3), engine::Vector3(0, 0, 3)}) {
    eye->localPosition = step;
    game.Frame(3);
  }
  EXPECT_EQ(crossings.values, std::vector<bool>({false})) << "round the door, never through it";
  eye->localPosition = {0, 0, -2};
  game.Frame(3);

  eye->localPosition = {0, 0, -0.3f};  // in the trigger, behind the door: still outside
  game.Frame(3);
  eye->localPosition = {0, 0, 0.3f};  // in the trigger, in front: inside, once
  game.Frame(5);
  eye->localPosition = {0, 0, 3};  // out of the trigger: nothing changes
  game.Frame(3);
  EXPECT_EQ(crossings.values, std::vector<bool>({false, true}));
  EXPECT_FALSE(frame->ActiveSelf()) << "inside, the frame would fill the view";
  eye->localPosition = {0, 0, -0.3f};
  game.Frame(3);
  EXPECT_EQ(crossings.values, std::vector<bool>({false, true, false}));
  EXPECT_TRUE(frame->ActiveSelf());
}

// The camp is drawn through the door outside and everywhere inside, its particle effects with it; a material
// without the property is left alone; inactive renderers count; disabling the effect draws everything.
TEST_F(PortalTest, TheCampsMaterialsFollowTheCrossing) {
  auto* effect = game.Find<nelva::PortalEffect>("Camp");
  ASSERT_EQ(effect->_sharedMaterials.size(), 2u)
      << "Grass once, though two renderers share it, and the particle effect's Glow; Plain has no property";
  EXPECT_EQ(Stencil("Grass"), 3);
  EXPECT_EQ(Stencil("Glow"), 3);
  EXPECT_FALSE(game.Asset<engine::Material>("Plain")->HasProperty("_StencilComp"));
  game.Asset<nelva::BoolGameEvent>("Crossed")->Raise(true);
  EXPECT_EQ(Stencil("Grass"), 8);
  EXPECT_TRUE(effect->currentlyVisible);
  game.Asset<nelva::BoolGameEvent>("Crossed")->Raise(false);
  EXPECT_EQ(Stencil("Grass"), 3);
  effect->SetEnabled(false);
  EXPECT_EQ(Stencil("Grass"), 8);
}

// The character in the world is drawn everywhere until the camp starts, then through the door until she is
// walked in to, the scene goes or another state starts. Her materials are the ones her dressing brought: they
// are taken, and given the drawing of the moment, when a dressing finishes.
TEST_F(PortalTest, TheCharactersMaterialsFollowTheCampAndHerDressing) {
  auto* effect = game.Find<nelva::NelvaPortalEffect>("Child");
  auto started = [&](const char* state) {
    game.Asset<nelva::GameStateGameEvent>("Started")->Raise(engine::Ref<nelva::GameState>(game.Asset<nelva::GameState>(state)));
  };
  game.Frame();
  EXPECT_TRUE(effect->currentlyVisible);
  started("CampState");
  EXPECT_FALSE(effect->currentlyVisible);
  EXPECT_EQ(Stencil("Skin"), 8) << "nothing collected before a dressing";
  game.Asset<nelva::DressableEntityGameEvent>("Dressed")->Raise(engine::Ref<nelva::DressableEntity>());
  EXPECT_EQ(Stencil("Skin"), 3);

  game.Asset<nelva::BoolGameEvent>("Crossed")->Raise(true);
  EXPECT_EQ(Stencil("Skin"), 8);
  game.Asset<nelva::BoolGameEvent>("Crossed")->Raise(false);
  EXPECT_EQ(Stencil("Skin"), 3);
  game.Asset<nelva::GameEvent>("Unloaded")->Raise();
  EXPECT_EQ(Stencil("Skin"), 8);
  started("CampState");
  started("MenuState");
  EXPECT_EQ(Stencil("Skin"), 8);
}

// The chosen destination's sky shows through the door outside and everywhere inside; a destination without a sky
// is no error, and its sky stays off when shown.
TEST_F(PortalTest, TheCameraTakesTheDestinationsSky) {
  auto* sky = game.Find<engine::Skybox>("Eye");
  auto* camera = game.Find<engine::Camera>("Eye");
  game.Asset<nelva::EnvironmentGameItemGameEvent>("Chosen")->Raise(
      engine::Ref<nelva::EnvironmentGameItem>(game.Asset<nelva::EnvironmentGameItem>("WithSky")));
  EXPECT_EQ(sky->material.Get(), game.Asset<engine::Material>("Sky"));
  EXPECT_EQ(Stencil("Sky"), 3);
  EXPECT_FALSE(sky->Enabled());
  game.Asset<nelva::BoolGameEvent>("ShowSky")->Raise(true);
  EXPECT_TRUE(sky->Enabled());
  EXPECT_EQ(camera->clearMode, engine::ClearMode::Skybox);
  game.Asset<nelva::BoolGameEvent>("Crossed")->Raise(true);
  EXPECT_EQ(Stencil("Sky"), 8);

  game.Asset<nelva::EnvironmentGameItemGameEvent>("Chosen")->Raise(
      engine::Ref<nelva::EnvironmentGameItem>(game.Asset<nelva::EnvironmentGameItem>("NoSky")));
  game.Asset<nelva::BoolGameEvent>("ShowSky")->Raise(true);
  EXPECT_FALSE(sky->Enabled());
  EXPECT_EQ(game.Errors(), 0);
  game.Asset<nelva::GameEvent>("Unloaded")->Raise();
  EXPECT_EQ(camera->clearMode, engine::ClearMode::DepthOnly);
}

TEST_F(PortalTest, ACameraWithoutItsSkyLogsAnErrorAndKeepsThePhonesPicture) {
  game.Find<nelva::ChangeCameraSkyboxOnBackgroundChanged>("Eye")->cameraSkybox = nullptr;
  game.Asset<nelva::EnvironmentGameItemGameEvent>("Chosen")->Raise(
      engine::Ref<nelva::EnvironmentGameItem>(game.Asset<nelva::EnvironmentGameItem>("WithSky")));
  game.Asset<nelva::BoolGameEvent>("ShowSky")->Raise(true);
  game.Asset<nelva::BoolGameEvent>("ShowSky")->Raise(false);
  game.Asset<nelva::GameEvent>("Unloaded")->Raise();
  EXPECT_EQ(game.Errors(), 4);
  EXPECT_TRUE(game.Logged("Eye (ChangeCameraSkyboxOnBackgroundChanged) has no cameraSkybox", engine::LogLevel::Error));
  EXPECT_EQ(game.Find<engine::Camera>("Eye")->clearMode, engine::ClearMode::DepthOnly);
}

// The inside test: a closed box around both points is crossed an even number of times, one between them once;
// a wall so thin that a step past a hit lands beyond the end point still ends the count.
TEST(InsideOut, CountsCrossingsAndEndsAtThinWalls) {
  nelva::RegisterGameTypes();
  testing_support::TestGame game;
  game.Write("scenes/main.json", R"({"objects": [
    {"name": "Rock", "layer": 9, "components": [{"$type": "Engine.Physics.BoxCollider", "size": [4, 4, 4]}]},
    {"name": "Sheet", "layer": 9, "position": [10, 0, 0], "components": [
      {"$type": "Engine.Physics.BoxCollider", "size": [0.001, 4, 4]}]},
    {"name": "Test", "components": [{"$type": "CheckInsideOut", "fadeColliderLayer": 512}]}
  ]})");
  game.Start();
  game.Load("main");
  auto* test = game.Find<nelva::CheckInsideOut>("Test");
  EXPECT_EQ(test->CountCrossings({-1, 0, 0}, {1, 0, 0}) % 2, 0) << "both inside the rock";
  EXPECT_EQ(test->CountCrossings({-5, 0, 0}, {0, 0, 0}), 1)
      << "into the rock: odd, another region (a cast never hits the shape it starts in)";
  EXPECT_EQ(test->CountCrossings({9, 0, 0}, {10.004f, 0, 0}), 2) << "the sheet, there and back, and then no more";
  // Ending inside the sheet: a step past its near face lands beyond the end point, where a cast back toward the end
  // would meet its far face again and again. The pass ends there instead.
  EXPECT_EQ(test->CountCrossings({9, 0, 0}, {10, 0, 0}), 1) << "in through the near face; the cast back starts inside it";
  game.Frame(2);
  EXPECT_EQ(game.Errors(), 0);
}

// The overlay darkens with the deepest push of the fade collider into the scenery: 0.004 m times 100 over the
// range 0 to 1 is 0.4. A capsule fade collider gives no darkening; while disabled, the image is left alone.
TEST(FadingHandler, DarkensWithThePenetrationAndLeavesTheImageAloneWhileDisabled) {
  nelva::RegisterGameTypes();
  testing_support::TestGame game;
  game.Write("scenes/main.json", R"({"objects": [
    {"name": "Wall", "layer": 10, "position": [1.496, 0, 0], "components": [
      {"$type": "Engine.Physics.BoxCollider", "size": [2, 4, 4]}]},
    {"name": "Probe", "components": [{"$type": "Engine.Physics.SphereCollider", "radius": 0.5}]},
    {"name": "Pill", "components": [{"$type": "Engine.Physics.CapsuleCollider", "radius": 0.5}]},
    {"name": "Overlay", "components": [{"$type": "Engine.UI.RectTransform"}, {"$type": "Engine.UI.Image"},
      {"$type": "FadingHandler", "avoidanceLayers": 1024, "blackImage": "Overlay", "fadeCollider": "Probe"}]}
  ]})");
  game.Start();
  game.Load("main");
  auto* fading = game.Find<nelva::FadingHandler>("Overlay");
  auto* image = game.Find<engine::ui::Image>("Overlay");
  fading->BlackByPenetration();
  fading->BlackByInside(false);
  EXPECT_NEAR(image->color.w, 0.4f, 1e-3f);
  fading->BlackByInside(true);
  EXPECT_FLOAT_EQ(image->color.w, 1);

  fading->SetCollider(engine::Ref<engine::Collider>(game.Find<engine::Collider>("Pill")));
  fading->BlackByPenetration();
  fading->BlackByInside(false);
  EXPECT_FLOAT_EQ(image->color.w, 0);

  fading->SetEnabled(false);
  image->color.w = 0.7f;
  fading->BlackByInside(true);
  EXPECT_FLOAT_EQ(image->color.w, 0.7f) << "a disabled overlay does not touch its image";
}

}  // namespace
