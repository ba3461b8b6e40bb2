#include "engine/render/particle_emitter.h"

#include <gtest/gtest.h>

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/render/headless_window.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render_types.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing_support::HeadlessWindow;

int Red(std::uint32_t pixel) { return static_cast<int>(pixel >> 24); }
int Green(std::uint32_t pixel) { return static_cast<int>(pixel >> 16 & 0xFF); }
int Blue(std::uint32_t pixel) { return static_cast<int>(pixel >> 8 & 0xFF); }

/// Counts the calls of an emitter's emission event.
class EmissionCounter : public Component {
 public:
  static void Describe(TypeBuilder<EmissionCounter>& type) { type.Base<Component>().Method("Count", &EmissionCounter::Count); }
  void Count() { ++calls; }
  int calls = 0;
};

/// A camera "Eye" at (0, 0, -5) looking along +z over black, and an emitter "Sparks" at the origin whose
/// particles stand still for ten seconds unless a test says otherwise.
class Particles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterRenderTypes();
    Register<EmissionCounter>("Test.EmissionCounter");
  }

  void SetUp() override {
    game.Write("scenes/start.json", R"({"objects": [
      {"name": "Eye", "position": [0, 0, -5], "components": [{"$type": "Camera", "backgroundColor": "#000000"}]},
      {"name": "Sparks", "components": [
        {"$type": "Test.EmissionCounter"},
        {"$type": "ParticleEmitter", "playOnEnable": false, "rate": 0, "speed": 0, "lifetime": 10, "startSize": 1,
         "endSize": 1, "startColor": "#FFFFFF", "endColor": "#FFFFFF",
         "onEmission": [{"target": "Sparks", "method": "Count"}]}]}
    ]})");
    game.Start();
    HeadlessWindow().Attach(game.Engine());
    game.Load("start");
    sparks = game.Find<ParticleEmitter>("Sparks");
    counter = game.Find<EmissionCounter>("Sparks");
  }
  Image Shot() { return HeadlessWindow().Screenshot(); }
  int DrawCalls() {
    Shot();
    return HeadlessWindow().Renderer().LastFrameStats().drawCalls;
  }

  testing_support::TestGame game;
  ParticleEmitter* sparks = nullptr;
  EmissionCounter* counter = nullptr;
};

// A period starts with its burst and its event; the rate fills it; a loop starts the next one, and without a loop
// the emitter stops and its particles live out their lives.
TEST_F(Particles, EmissionRunsInPeriodsOfBurstsAndRate) {
  sparks->burst = 5;
  sparks->rate = 10;
  sparks->duration = 1;
  sparks->lifetime = 2.5f;
  EXPECT_FALSE(sparks->IsEmitting());
  sparks->Play();
  EXPECT_TRUE(sparks->IsEmitting());
  EXPECT_EQ(sparks->ParticleCount(), 5) << "the burst comes at once";
  EXPECT_EQ(counter->calls, 1);
  sparks->Simulate(0.5f);
  EXPECT_EQ(sparks->ParticleCount(), 10);
  sparks->Simulate(0.75f);  // over the end of the first period into the second
  EXPECT_EQ(counter->calls, 2);
  EXPECT_EQ(sparks->ParticleCount(), 5 + 10 + 5 + 2);

  sparks->loop = false;
  sparks->Simulate(0.8f);
  EXPECT_FALSE(sparks->IsEmitting()) << "the second period ended";
  EXPECT_EQ(counter->calls, 2);
  EXPECT_TRUE(sparks->IsAlive());
  sparks->Simulate(2.6f);
  EXPECT_EQ(sparks->ParticleCount(), 0);
  EXPECT_FALSE(sparks->IsAlive());

  // At most maxParticles are alive; Stop sends no more; Clear removes them.
  sparks->maxParticles = 8;
  sparks->Play();
  sparks->Play();
  EXPECT_EQ(sparks->ParticleCount(), 8);
  sparks->loop = true;
  sparks->Stop();
  sparks->Simulate(1.5f);
  EXPECT_EQ(counter->calls, 4);
  sparks->Clear();
  EXPECT_EQ(sparks->ParticleCount(), 0);
}

// With no spread every particle flies along the object's turned direction, gravity bends the path by half g t
// squared, and all of it follows the object's world scale.
TEST_F(Particles, ParticlesFlyAlongTheirDirectionFallAndFollowTheScale) {
  SceneObject& object = sparks->Owner();
  object.localRotation = maths::Euler({0, 90, 0});  // +z turns to +x
  object.localScale = Vector3{2};
  sparks->direction = {0, 0, 1};
  sparks->spread = 0;
  sparks->speed = 1;
  sparks->gravity = 2;
  sparks->burst = 3;
  sparks->Play();
  for (int i = 0; i < 100; ++i) sparks->Simulate(0.01f);
  const Bounds box = sparks->WorldBounds();
  const Vector3 centre = box.Center();
  EXPECT_NEAR(centre.x, 2, 0.05f) << "1 unit a second, at scale 2";
  EXPECT_NEAR(centre.y, -2, 0.1f) << "half of 2 x 2 units a second squared";
  EXPECT_NEAR(centre.z, 0, 0.01f);
  EXPECT_NEAR(box.Size().x, 2 * 1.42f, 0.05f) << "the three lie on one spot, a sprite of 2 units wide round it";

  // A sphere of start points and a wide cone fan the particles out.
  sparks->Clear();
  sparks->radius = 0.5f;
  sparks->spread = 180;
  sparks->burst = 50;
  sparks->Play();
  sparks->Simulate(0.5f);
  EXPECT_GT(sparks->WorldBounds().Size().z, 2 * 1.42f + 2);
}

// Sprites face the camera from any side and all of an emitter's draw in one call; colour goes from start to end
// over a life.
TEST_F(Particles, SpritesFaceTheCameraInOneCallPerEmitterAndChangeColourOverLife) {
  const int none = DrawCalls();
  sparks->burst = 30;
  sparks->Play();
  EXPECT_EQ(DrawCalls(), none + 1);
  SceneObject* second = game.Engine().CreateObject("More");
  auto* more = second->AddComponent<ParticleEmitter>();
  more->burst = 40;
  more->Play();
  EXPECT_EQ(DrawCalls(), none + 2);
  second->SetActive(false);

  sparks->Clear();
  sparks->burst = 1;
  sparks->Play();
  Image shot = Shot();
  EXPECT_GT(Red(shot.Pixel(270, 480)), 240) << "the soft dot is brightest in its middle";
  EXPECT_LT(Red(shot.Pixel(270 + 75, 480)), 40) << "and fades toward its rim";

  SceneObject& eye = game.Find<Camera>("Eye")->Owner();
  eye.localPosition = {-5, 0, 0};
  eye.localRotation = maths::Euler({0, 90, 0});
  EXPECT_GT(Red(Shot().Pixel(270, 480)), 240) << "seen from the side, still facing the camera";

  sparks->Clear();
  sparks->lifetime = 1;
  sparks->startColor = {1, 0, 0, 1};
  sparks->endColor = {0, 0, 1, 1};
  sparks->Play();
  shot = Shot();
  EXPECT_GT(Red(shot.Pixel(270, 480)), 240);
  EXPECT_LT(Blue(shot.Pixel(270, 480)), 15);
  sparks->Simulate(0.9f);
  shot = Shot();
  EXPECT_LT(Red(shot.Pixel(270, 480)), 40);
  EXPECT_GT(Blue(shot.Pixel(270, 480)), 200);
}

// Alpha blending covers what lies behind, additive blending adds to it; a material of its own brings its
// stencil test, so an effect behind a door shows only through the door.
TEST_F(Particles, BlendingAndAGivenMaterialsStencilDecideHowItCovers) {
  Camera* camera = game.Find<Camera>("Eye");
  camera->backgroundColor = {0, 0.5f, 0, 1};
  sparks->burst = 1;
  sparks->startSize = sparks->endSize = 3;
  sparks->startColor = sparks->endColor = {1, 0, 0, 1};
  sparks->Play();
  const std::uint32_t added = Shot().Pixel(270, 480);
  EXPECT_GT(Red(added), 240);
  EXPECT_NEAR(Green(added), 128, 3) << "additive keeps the green under it";
  sparks->blending = ParticleBlending::Alpha;
  const std::uint32_t covered = Shot().Pixel(270, 480);
  EXPECT_GT(Red(covered), 240);
  EXPECT_LT(Green(covered), 10) << "alpha covers it";

  // The door writes 1 into the stencil over the left half of the screen.
  Material* door = game.Engine().assets.Create<Material>("Door");
  door->shader = "Unlit";
  door->SetFloat("_ColorMask", 0);
  door->SetFloat("_ZWrite", 0);
  door->SetFloat("_Queue", 1990);
  door->SetFloat("_StencilComp", 8);
  door->SetFloat("_StencilOp", 2);
  door->SetFloat("_StencilRef", 1);
  Mesh* wall = Mesh::Create("wall");
  wall->MakeBox({20, 20, 0.1f});
  SceneObject* opening = game.Engine().CreateObject("Opening");
  opening->localPosition = {-10, 0, -1};
  auto* mask = opening->AddComponent<MeshRenderer>();
  mask->mesh = wall;
  mask->materials = {door};
  Material* beyond = game.Engine().assets.Create<Material>("Beyond");
  beyond->shader = "Unlit";
  beyond->SetFloat("_Mode", 3);
  beyond->SetFloat("_StencilComp", 3);
  beyond->SetFloat("_StencilRef", 1);
  sparks->material = beyond;
  sparks->startSize = sparks->endSize = 6;
  const Image shot = Shot();
  EXPECT_GT(Red(shot.Pixel(250, 480)), 200) << "through the door";
  EXPECT_EQ(Red(shot.Pixel(290, 480)), 0) << "beside it";
  EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
