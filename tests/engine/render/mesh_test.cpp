#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/content/describe.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/headless_window.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render_types.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing_support::HeadlessWindow;
using testing_support::NearColor;

struct Rgb {
  int r, g, b;
};
Rgb RgbAt(const Image& image, int x, int y) {
  const std::uint32_t pixel = image.Pixel(x, y);
  return {static_cast<int>(pixel >> 24), static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF)};
}

/// A scene with one camera, "Eye", at (0, 0, -5) looking along +z over a black background, drawing the
/// whole 540x960 screen.
class MeshScene : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRenderTypes();
    game.Write("scenes/start.json", R"({"objects": [
      {"name": "Eye", "position": [0, 0, -5], "components": [{"$type": "Camera", "backgroundColor": "#000000"}]}
    ]})");
    game.Start();
    HeadlessWindow().Attach(game.Engine());
    game.Load("start");
    eye = game.Find<Camera>("Eye");
  }

  Material* MakeMaterial(const std::string& shader, Color color) {
    Material* material = game.Engine().assets.Create<Material>("Material " + std::to_string(++made));
    material->shader = shader;
    material->SetColor("_Color", color);
    return material;
  }
  Mesh* Box(Vector3 size = Vector3{1}) {
    Mesh* mesh = Mesh::Create("box");
    mesh->MakeBox(size);
    return mesh;
  }
  SceneObject* Place(Mesh* mesh, Material* material, Vector3 position, std::string name = "Thing") {
    SceneObject* object = game.Engine().CreateObject(std::move(name));
    object->localPosition = position;
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    if (material) renderer->materials = {material};
    return object;
  }
  Image Shot() { return HeadlessWindow().Screenshot(); }
  const RenderStats& Stats() { return HeadlessWindow().Renderer().LastFrameStats(); }

  testing_support::TestGame game;
  Camera* eye = nullptr;
  int made = 0;
};

TEST_F(MeshScene, ALitRedCubeIsRedAndBrighterOnTheSideFacingTheLight) {
  SceneObject* sun = game.Engine().CreateObject("Sun");
  sun->localRotation = maths::Euler({0, 90, 0});  // shining along +x, onto the cube's left faces
  auto* light = sun->AddComponent<Light>();
  light->color = Color{1};
  light->intensity = 0.8f;
  light->ambientSky = light->ambientGround = Color{0.25f, 0.25f, 0.25f, 1};
  SceneObject* cube = Place(Box({2, 2, 2}), MakeMaterial("Lit", Color{1, 0, 0, 1}), {0, 0, 0});
  cube->localRotation = maths::Euler({0, 45, 0});  // two faces toward the camera, one each side of the middle

  const Image shot = Shot();
  const Rgb left = RgbAt(shot, 220, 480), right = RgbAt(shot, 320, 480);
  for (const Rgb& side : {left, right}) {
    EXPECT_GT(side.r, 40);
    EXPECT_LT(side.g, 8);
    EXPECT_LT(side.b, 8);
  }
  EXPECT_GT(left.r, right.r + 60) << "the lit side is brighter";
  EXPECT_GT(right.r, 20) << "the side away from the light is soft, not black";
  EXPECT_EQ(RgbAt(shot, 10, 10).r, 0) << "the background stays";
  EXPECT_EQ(Stats().meshes, 1);
  EXPECT_EQ(Stats().triangles, 12);

  // Mirrored by a negative scale, its faces still face outward and draw.
  cube->localScale = {-1, 1, 1};
  EXPECT_GT(RgbAt(Shot(), 250, 480).r, 20);
}

TEST_F(MeshScene, AMeshColourIsVertexColourTimesMaterialColourTimesTexture) {
  Mesh* box = Mesh::Create("box");
  box->MakeBox({2, 2, 2}, Color{1, 0.5f, 1, 1});
  Texture* picture = game.Engine().assets.Create<Texture>("Picture");
  Image pixels(1, 1);
  pixels.SetPixel(0, 0, 0x80FFFFFF);
  picture->SetPixels(pixels);
  Material* material = MakeMaterial("Unlit", Color{1, 1, 0.5f, 1});
  material->SetTexture("_MainTex", picture);
  Place(box, material, {0, 0, 0});
  // Each factor halves one channel: one left out would show as a full channel.
  EXPECT_TRUE(NearColor(Shot().Pixel(270, 480), 0x808080FF, 2));
}

TEST_F(MeshScene, CullingSkipsWhatIsOutOfViewAndClipPlanesFollowTheCameraScale) {
  Mesh* box = Box();
  Material* white = MakeMaterial("Unlit", Color{1});
  Place(box, white, {0, 0, 0});
  Place(box, white, {1, 1, 3});
  Place(box, white, {-1, 0, 8});
  Place(box, white, {0, 0, -10});   // behind the camera
  Place(box, white, {40, 0, 0});    // far off to the side
  Place(box, white, {0, 0, 1500});  // beyond the far plane of 1000 m
  Place(box, white, {0, 2, 2})->layer = 5;
  eye->cullingMask = ~(1u << 5);  // not seen at all, so not counted as culled either
  Shot();
  EXPECT_EQ(Stats().meshes, 3);
  EXPECT_EQ(Stats().culled, 3);

  // Under a tracking origin of scale 40, at the same place, the world looks 40 times smaller: the far plane is
  // 40 km away, so the distant box is drawn, and the near one 12 m, so the two nearest are not.
  SceneObject* origin = game.Engine().CreateObject("Origin");
  origin->localScale = Vector3{40};
  eye->Owner().SetParent(origin, false);
  eye->Owner().localPosition = {0, 0, -5.0f / 40};
  EXPECT_FLOAT_EQ(eye->WorldFar(), 40000);
  EXPECT_FLOAT_EQ(eye->WorldNear(), 12);
  Shot();
  EXPECT_EQ(Stats().meshes, 2);
  EXPECT_EQ(Stats().culled, 4);
}

// A renderer is visible while some enabled camera would draw it, whether or not a frame has been drawn since,
// and the answer agrees with what drawing counts.
TEST_F(MeshScene, IsVisibleAnswersAsDrawingDoesForEveryCamera) {
  Mesh* box = Box();
  Material* white = MakeMaterial("Unlit", Color{1});
  struct Case {
    const char* name;
    Vector3 position;
    int layer;
    bool visible;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 0}, 0, true},
      {"at the edge", {2.6f, 0, 2}, 0, true},
      {"behind", {0, 0, -10}, 0, false},
      {"aside", {40, 0, 0}, 0, false},
      {"too far", {0, 0, 1500}, 0, false},
      {"unseen layer", {0, 2, 2}, 5, false},
      {"beyond its layer's distance", {0, 0, 30}, 3, false},
  };
  eye->cullingMask = ~(1u << 5);
  eye->layerCullDistances = {0, 0, 0, 20};
  std::vector<MeshRenderer*> renderers;
  for (const Case& c : cases) {
    SceneObject* object = Place(box, white, c.position, c.name);
    object->layer = c.layer;
    renderers.push_back(object->GetComponent<MeshRenderer>());
  }
  int drawn = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(renderers[i]->IsVisible(), cases[i].visible) << cases[i].name;
    drawn += cases[i].visible;
  }
  Shot();
  EXPECT_EQ(Stats().meshes, drawn);

  // A second camera looking back sees the box behind the first; turned off, it sees nothing again.
  SceneObject* back = game.Engine().CreateObject("Back");
  back->localPosition = {0, 0, -20};
  auto* second = back->AddComponent<Camera>();
  EXPECT_TRUE(renderers[2]->IsVisible());
  second->SetEnabled(false);
  EXPECT_FALSE(renderers[2]->IsVisible());

  renderers[0]->SetEnabled(false);
  EXPECT_FALSE(renderers[0]->IsVisible()) << "a disabled renderer draws nothing";
  renderers[1]->mesh = nullptr;
  EXPECT_FALSE(renderers[1]->IsVisible()) << "nor one without a mesh";
}

TEST_F(MeshScene, OpaqueMeshesDrawFirstAndBlendedOnesFarthestFirst) {
  Material* blue = MakeMaterial("Unlit", Color{0, 0, 1, 0.5f});
  blue->SetFloat("_Mode", 2);
  Material* red = MakeMaterial("Unlit", Color{1, 0, 0, 0.5f});
  red->SetFloat("_Mode", 2);
  Material* green = MakeMaterial("Unlit", Color{0, 1, 0, 1});
  // Made nearest first, so that drawing in the order made would be wrong.
  Place(Box(), blue, {0, 0, -1});
  Place(Box(), red, {0, 0, 1});
  Place(Box({20, 20, 1}), green, {0, 0, 6});
  EXPECT_EQ(RenderQueueOf(blue), 3000);
  EXPECT_FALSE(DrawStateOf(blue).depthWrite);
  // Green, then half red over it, then half blue over that.
  EXPECT_TRUE(NearColor(Shot().Pixel(270, 480), 0x404080FF, 3));

  // Alpha-tested pixels are either dropped or drawn whole, by their alpha against the cutoff.
  Material* faint = MakeMaterial("Lit", Color{1, 1, 1, 0.3f});
  faint->SetFloat("_Mode", 1);
  faint->SetFloat("_Cutoff", 0.5f);
  Material* solid = MakeMaterial("Unlit", Color{1, 1, 0, 0.8f});
  solid->SetFloat("_Mode", 1);
  solid->SetFloat("_Cutoff", 0.5f);
  Place(Box({0.5f, 0.5f, 0.5f}), faint, {-0.5f, 0, -2});
  Place(Box({0.5f, 0.5f, 0.5f}), solid, {0.5f, 0, -2});
  const Image shot = Shot();
  const int y = static_cast<int>(960 - eye->WorldToScreenPoint({0, 0, -2}).y);
  const int left = static_cast<int>(eye->WorldToScreenPoint({-0.5f, 0, -2.25f}).x);
  const int right = static_cast<int>(eye->WorldToScreenPoint({0.5f, 0, -2.25f}).x);
  EXPECT_TRUE(NearColor(shot.Pixel(left, y), 0x00FF00FF, 3)) << "dropped: the green behind shows";
  EXPECT_EQ(shot.Pixel(right, y) >> 8, 0xFFFF00u) << "kept, and not blended";
}

TEST_F(MeshScene, ASkyGradientFillsTheBackgroundAndNoSkyIsNoError) {
  eye->clearMode = ClearMode::Skybox;
  eye->backgroundColor = Color{1, 0, 1, 1};
  const Image plain = Shot();
  EXPECT_EQ(plain.Pixel(270, 100), 0xFF00FFFFu) << "without a sky the background colour shows";

  Material* sky = game.Engine().assets.Create<Material>("Sky");
  sky->shader = "Sky";
  sky->SetColor("_SkyTop", Color{0, 0, 1, 1});
  sky->SetColor("_SkyHorizon", Color{1, 1, 1, 1});
  sky->SetColor("_SkyBottom", Color{0, 0, 0, 1});
  game.Engine().CreateObject("Environment")->AddComponent<Skybox>()->material = sky;
  Place(Box(), MakeMaterial("Unlit", Color{1, 0, 0, 1}), {0, 0, 0});
  const Image shot = Shot();
  EXPECT_TRUE(NearColor(shot.Pixel(5, 478), 0xFFFFFFFF, 8)) << "the horizon, level with the camera";
  const Rgb high = RgbAt(shot, 5, 5), low = RgbAt(shot, 5, 955);
  EXPECT_GT(high.b, high.r + 60) << "bluer toward the top";
  EXPECT_LT(low.b, 200) << "darker toward the bottom";
  EXPECT_LT(low.r, RgbAt(shot, 5, 700).r) << "a gradient, not bands";
  EXPECT_EQ(shot.Pixel(270, 480), 0xFF0000FFu) << "meshes draw over the sky";
  // Looking up, the top colour fills the view.
  eye->Owner().localRotation = maths::Euler({-90, 0, 0});
  EXPECT_TRUE(NearColor(Shot().Pixel(270, 480), 0x0000FFFF, 3));
  EXPECT_EQ(game.Errors(), 0);
}

TEST_F(MeshScene, StencilCompareThreeDrawsOnlyWhereAMaskWroteTheStencil) {
  // The "door": writes 1 into the stencil over the screen's left half and no colour.
  Material* door = MakeMaterial("Unlit", Color{1});
  door->SetFloat("_ColorMask", 0);
  door->SetFloat("_StencilComp", 8);
  door->SetFloat("_StencilOp", 2);
  door->SetFloat("_StencilRef", 1);
  door->SetFloat("_Queue", 1990);
  door->SetFloat("_ZWrite", 0);
  // Behind it, a red wall seen only through the door, and a green bar drawn everywhere.
  Material* inside = MakeMaterial("Unlit", Color{1, 0, 0, 1});
  inside->SetFloat("_StencilComp", 3);
  inside->SetFloat("_StencilRef", 1);
  Material* everywhere = MakeMaterial("Unlit", Color{0, 1, 0, 1});
  everywhere->SetFloat("_StencilComp", 8);
  Place(Box({20, 20, 0.1f}), door, {-10, 0, 0});
  Place(Box({20, 20, 0.1f}), inside, {0, 0, 5});
  Place(Box({20, 0.2f, 0.1f}), everywhere, {0, -1, 2});

  const Image shot = Shot();
  EXPECT_EQ(shot.Pixel(100, 300), 0xFF0000FFu) << "through the door";
  EXPECT_EQ(shot.Pixel(440, 300), 0x000000FFu) << "beside it";
  const int bar = static_cast<int>(960 - eye->WorldToScreenPoint({0, -1, 2}).y);
  EXPECT_EQ(shot.Pixel(100, bar), 0x00FF00FFu);
  EXPECT_EQ(shot.Pixel(440, bar), 0x00FF00FFu);
}

TEST_F(MeshScene, ABlobShadowDarkensTheGroundBelowAndFadesAsItRises) {
  eye->Owner().localPosition = {0, 6, 0};
  eye->Owner().localRotation = maths::Euler({90, 0, 0});  // looking straight down
  Mesh* ground = Mesh::Create("ground");
  ground->MakeQuad({20, 20});
  Place(ground, MakeMaterial("Unlit", Color{1}), {0, 0, 0});
  SceneObject* ball = game.Engine().CreateObject("Ball");
  ball->localPosition = {1, 0.5f, 0};
  auto* blob = ball->AddComponent<BlobShadow>();
  blob->size = {1.5f, 1.5f};
  blob->opacity = 0.5f;

  const Vector3 below = eye->WorldToScreenPoint({1, 0, 0});
  const int x = static_cast<int>(below.x), y = static_cast<int>(960 - below.y);
  Image shot = Shot();
  const Rgb centre = RgbAt(shot, x, y), away = RgbAt(shot, 270 - (x - 270), y);
  EXPECT_EQ(away.r, 255);
  EXPECT_LT(centre.r, 200) << "dark under the object";
  EXPECT_GT(centre.r, 80) << "but soft";
  EXPECT_GT(centre.b, centre.r) << "a cool shade";
  const Vector3 edge = eye->WorldToScreenPoint({1.6f, 0, 0});
  EXPECT_GT(RgbAt(shot, static_cast<int>(edge.x), y).r, centre.r + 40) << "fading toward its rim";

  ball->localPosition.y = 2.5f;  // at its fade height
  EXPECT_EQ(RgbAt(Shot(), x, y).r, 255);
}

}  // namespace

namespace {

// A picture drawn behind the scene (the phone's camera picture) shows where the scene has nothing, and never
// over it, wherever its quads lie in depth; a drawer over the scene covers it.
TEST_F(MeshScene, ADrawerBehindTheSceneShowsOnlyWhereTheSceneIsEmpty) {
  Place(Box({1, 1, 1}), MakeMaterial("Unlit", Color{0, 1, 0, 1}), {0, 0, 0});
  Renderer& renderer = HeadlessWindow().Renderer();
  const auto fill = [](Color color) {
    return [color](Camera&, QuadBatch& batch) {
      batch.Begin(glm::mat4(1));  // clip space: the whole view, at the near plane
      const Vector2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, uv[4] = {};
      batch.Add(corners, uv, color);
      batch.Flush();
    };
  };
  const int behind = renderer.AddCameraDrawer(fill(Color{1, 0, 0, 1}), /*behindScene=*/true);
  Image shot = Shot();
  EXPECT_EQ(RgbAt(shot, 270, 480).g, 255) << "the cube stays in front of the picture";
  EXPECT_EQ(RgbAt(shot, 10, 10).r, 255) << "the picture fills the rest";

  const int over = renderer.AddCameraDrawer(fill(Color{0, 0, 1, 1}));
  shot = Shot();
  EXPECT_EQ(RgbAt(shot, 270, 480).b, 255) << "a drawer after the scene covers it";
  renderer.RemoveDrawer(over);
  renderer.RemoveDrawer(behind);
}

// The global "_switchNight" turns daylight into moonlight: a white lit cube darkens and turns blue, but stays seen,
// and as bright as the light's moon and night ambient make it.
TEST_F(MeshScene, NightTurnsTheLightIntoMoonlight) {
  SceneObject* sun = game.Engine().CreateObject("Sun");
  sun->localRotation = maths::Euler({30, 20, 0});
  auto* light = sun->AddComponent<Light>();
  light->color = Color{1};
  Place(Box({2, 2, 2}), MakeMaterial("Lit", Color{1, 1, 1, 1}), {0, 0, 0});
  const Rgb day = RgbAt(Shot(), 270, 480);
  ShaderGlobals::Current().SetFloat("_switchNight", 1);
  const Rgb night = RgbAt(Shot(), 270, 480);
  light->moonColor = Color{0.6f, 0.6f, 0.7f, 1};
  light->nightAmbient = Color{0.3f, 0.3f, 0.4f, 1};
  const Rgb brightNight = RgbAt(Shot(), 270, 480);
  ShaderGlobals::Current().SetFloat("_switchNight", 0);
  EXPECT_LT(night.r + night.g + night.b, (day.r + day.g + day.b) * 2 / 3) << "darker";
  EXPECT_GT(night.b, night.r) << "bluer";
  EXPECT_GT(night.b, 40) << "never black";
  EXPECT_GT(brightNight.r, night.r + 40) << "the light's own moon and night ambient";
}

// A layer's cull distance stops drawing its objects beyond it (scaled with the camera, as the clip planes are);
// 0 keeps the far plane.
TEST_F(MeshScene, ALayersCullDistanceStopsDrawingItsFarObjects) {
  SceneObject* near = Place(Box(), MakeMaterial("Unlit", Color{1, 0, 0, 1}), {-1, 0, 0}, "Near");
  SceneObject* far = Place(Box(), MakeMaterial("Unlit", Color{0, 1, 0, 1}), {1, 0, 20}, "Far");
  near->layer = far->layer = 3;
  Shot();
  EXPECT_EQ(Stats().meshes, 2);
  eye->layerCullDistances = {0, 0, 0, 10};
  Shot();
  EXPECT_EQ(Stats().meshes, 1) << "the far box is 25 m away";
  eye->Owner().localScale = Vector3{4};
  Shot();
  EXPECT_EQ(Stats().meshes, 2) << "at scale 4 the distance is 40 m";
}

}  // namespace
