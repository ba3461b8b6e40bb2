/*
 * Draws small pictures off screen and compares the pixels read back with colours worked out by
 * hand. The device tests share a fixture that binds a small target and draws through the
 * renderer's quad batch. The other tests write content into a test game before starting it, and
 * those that take screenshots attach the headless window and load a scene as well. Pixels are
 * packed red, green, blue, alpha from the high byte down. Image rows count from the top, while
 * bound rectangles, batch positions and screen points count from the bottom left.
 */
#include "engine/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/render/headless_window.h"
#include "engine/render/material.h"
#include "engine/render/register_render_types.h"
#include "engine/render/render_target.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing_support::HeadlessWindow;
using testing_support::NearColor;

/// Draws into a small target of its own, with a projection of its pixels.
class DeviceTest : public ::testing::Test {
 protected:
  // The window and its device are shared by the tests, so each one binds a fresh target and sets
  // the counters back to zero before it draws.
  void SetUp() override {
    renderer = &HeadlessWindow().Renderer();
    device = &renderer->Device();
    target = device->CreateTarget(64, 32, true);
    device->BindTarget(target.get());
    device->ResetStats();
  }
  // Opens the batch with one unit per target pixel, y upwards. The caller has to call End before
  // it looks at the counters or the pixels.
  QuadBatch& Batch() {
    QuadBatch& batch = renderer->Batch();
    batch.Begin(glm::ortho(0.0f, 64.0f, 0.0f, 32.0f));
    return batch;
  }

  // Borrowed from the headless window, not owned by the fixture.
  Renderer* renderer = nullptr;
  RenderDevice* device = nullptr;
  // Keeps the target alive while the device holds it bound through a plain pointer.
  std::shared_ptr<GpuTarget> target;
};

TEST_F(DeviceTest, ContextIsOpenGlEs3AndClearsReachThePixels) {
  EXPECT_NE(device->Description().find("OpenGL ES 3"), std::string::npos) << device->Description();
  const Color green{0, 1, 0, 1};
  device->Clear(&green, true);
  const Image pixels = device->ReadPixels(*target);
  ASSERT_EQ(pixels.width, 64);
  ASSERT_EQ(pixels.height, 32);
  // Steps of 7 and 9 sample 5 rows and 8 columns, 40 pixels spread over the target, the first and
  // last column among them.
  for (int y = 0; y < 32; y += 7) {
    for (int x = 0; x < 64; x += 9) ASSERT_EQ(pixels.Pixel(x, y), 0x00FF00FFu) << x << "," << y;
  }
}

TEST_F(DeviceTest, QuadsOfOneTextureDrawInOneCallAndChangesSplitThem) {
  const Color black{0, 0, 0, 1};
  device->Clear(&black, false);
  QuadBatch& batch = Batch();
  // 2000 coloured quads, one pixel each along the bottom rows: one call.
  for (int i = 0; i < 2000; ++i) {
    // The quads wrap round in a block of 64 by 4 pixels: quad 300 lands at x 44 and, as 300 / 64
    // is 4, back in row 0. The 2000 quads cover the block's 256 pixels more than seven times.
    const float x = static_cast<float>(i % 64), y = static_cast<float>(i / 64 % 4);
    batch.AddRect({x, y}, {x + 1, y + 1}, Color{1, 0, 0, 1});
  }
  batch.End();
  EXPECT_EQ(device->Stats().drawCalls, 1);
  EXPECT_EQ(device->Stats().quads, 2000);

  // A change of texture or of blend mode starts a new call: a, a | b | a added is three calls.
  Image white(1, 1);
  white.SetPixel(0, 0, 0xFFFFFFFF);
  std::shared_ptr<GpuTexture> a = device->CreateTexture(white, false), b = device->CreateTexture(white, false);
  // Starts the count again, so that the call for the red quads is not added to the next three.
  device->ResetStats();
  QuadBatch& again = Batch();
  again.AddRect({0, 8}, {8, 16}, Color{0, 0, 1, 1}, a.get());
  again.AddRect({8, 8}, {16, 16}, Color{0, 0, 1, 1}, a.get());
  again.AddRect({16, 8}, {24, 16}, Color{0, 0, 1, 1}, b.get());
  again.AddRect({24, 8}, {32, 16}, Color{0, 0, 1, 1}, a.get(), {0, 0}, {1, 1}, nullptr, BlendMode::Additive);
  again.End();
  EXPECT_EQ(device->Stats().drawCalls, 3);

  // Positions count from the bottom left: the red rows are the picture's last ones.
  const Image pixels = device->ReadPixels(*target);
  // The red rows y 0 to 3 are image rows 31 down to 28, so row 27 is the first one still black.
  EXPECT_EQ(pixels.Pixel(10, 31), 0xFF0000FFu);
  EXPECT_EQ(pixels.Pixel(10, 27), 0x000000FFu);
  // Image row 20 is 11 units up, inside the quad of texture b, which spans x 16 to 24 and y 8 to
  // 16.
  EXPECT_EQ(pixels.Pixel(20, 20), 0x0000FFFFu);
}

TEST_F(DeviceTest, TexturedQuadShowsThePictureUprightAndTinted) {
  Image picture(2, 2);  // rows from the top: red, green / blue, white
  picture.SetPixel(0, 0, 0xFF0000FF);
  picture.SetPixel(1, 0, 0x00FF00FF);
  picture.SetPixel(0, 1, 0x0000FFFF);
  picture.SetPixel(1, 1, 0xFFFFFFFF);
  std::shared_ptr<GpuTexture> texture = device->CreateTexture(picture, false);
  const Color black{0, 0, 0, 1};
  device->Clear(&black, false);
  QuadBatch& batch = Batch();
  // Each texel covers 16 by 16 pixels here, and the samples at 4 and 28 keep well away from the
  // seam at 16.
  batch.AddRect({0, 0}, {32, 32}, Color{1, 1, 1, 1}, texture.get());
  batch.AddRect({32, 0}, {64, 32}, Color{0.5f, 1, 1, 0.5f}, texture.get());
  batch.End();
  const Image pixels = device->ReadPixels(*target);
  EXPECT_EQ(pixels.Pixel(4, 4), 0xFF0000FFu);
  EXPECT_EQ(pixels.Pixel(28, 4), 0x00FF00FFu);
  EXPECT_EQ(pixels.Pixel(4, 28), 0x0000FFFFu);
  EXPECT_EQ(pixels.Pixel(28, 28), 0xFFFFFFFFu);
  // White tinted (0.5, 1, 1) at alpha 0.5 over opaque black.
  EXPECT_TRUE(NearColor(pixels.Pixel(60, 28), 0x408080FF, 2));
}

TEST_F(DeviceTest, PreparingAMeshDrawShowsNothingAndKeepsTheBoundRectangleAndTheStats) {
  const Color black{0, 0, 0, 1}, green{0, 1, 0, 1};
  device->Clear(&black, true);
  // The rectangle counts from the bottom left, so it covers image columns 0 to 15 and rows 16 to
  // 31. The black clear comes first, while the whole target is still bound.
  device->BindTarget(target.get(), 0, 0, 16, 16);
  Material blended;
  blended.shader = "Unlit";
  blended.SetFloat("_Mode", 2);
  MeshDrawState state;
  state.blend = BlendMode::Alpha;
  state.stencilCompare = StencilCompare::Equal;
  for (const bool skinned : {false, true}) {
    // Goes from a blended, stencil-tested state to the plain one without a material, for both the
    // rigid and the skinned variant.
    device->PrepareMeshDraw(&blended, state, skinned);
    device->PrepareMeshDraw(nullptr, MeshDrawState{}, skinned);
  }
  EXPECT_EQ(device->Stats().drawCalls, 0);
  EXPECT_EQ(device->Stats().triangles, 0);
  // A clear fills the bound rectangle: still the bottom-left 16 pixels of the same target.
  device->Clear(&green, false);
  const Image pixels = device->ReadPixels(*target);
  EXPECT_EQ(pixels.Pixel(4, 28), 0x00FF00FFu);
  EXPECT_EQ(pixels.Pixel(40, 10), 0x000000FFu);
  // The same row as the green sample but past column 16: it would turn green if preparing a draw
  // had widened the rectangle.
  EXPECT_EQ(pixels.Pixel(20, 28), 0x000000FFu);
}

TEST(Renderer, CamerasClearInDepthOrderIntoTheCanvasOrTheirTarget) {
  // The content below names its classes by $type, so they are registered before the game starts.
  RegisterRenderTypes();
  testing_support::TestGame game;
  game.Write("assets/targets.json", R"([{"$type": "RenderTarget", "$name": "Photo", "width": 20, "height": 10}])");
  // Front is listed before Back but has the greater depth. Drawn in list order, Back would clear
  // last and leave the screen green instead of red.
  game.Write("scenes/start.json", R"({"objects": [
    {"name": "Front", "components": [{"$type": "Camera", "depth": 1, "backgroundColor": "#FF0000"}]},
    {"name": "Back", "components": [{"$type": "Camera", "depth": 0, "backgroundColor": "#00FF00"}]},
    {"name": "Photo", "components": [{"$type": "Camera", "depth": -1, "backgroundColor": "#0000FF", "targetTexture": "Photo"}]}
  ]})");
  game.Start();
  // Ties the shared window to this test's engine, so that the screenshot shows the scene loaded
  // next.
  HeadlessWindow().Attach(game.Engine());
  game.Load("start");
  const Image screen = HeadlessWindow().Screenshot();
  ASSERT_EQ(screen.width, 540);
  ASSERT_EQ(screen.height, 960);
  EXPECT_EQ(screen.Pixel(270, 480), 0xFF0000FFu) << "the deeper camera draws last";

  RenderTarget* photo = game.Asset<RenderTarget>("Photo");
  const Image taken = photo->ReadPixels();
  ASSERT_EQ(taken.width, 20);
  // The last column and row of the 20 by 10 target: the camera's clear reaches the far corner.
  EXPECT_EQ(taken.Pixel(19, 9), 0x0000FFFFu);
  // Three bytes a pixel, without alpha: 600 in all.
  EXPECT_EQ(RgbOf(taken).size(), 20u * 10 * 3);

  // With no camera left the canvas shows the calm background.
  game.FindObject("Front")->SetActive(false);
  game.FindObject("Back")->SetActive(false);
  game.FindObject("Photo")->SetActive(false);
  const Color idle = HeadlessWindow().Renderer().idleBackground;
  // Packs the idle colour as the pixels are packed. Adding 0.5 before the cast rounds to the
  // nearest: a channel of 0.5 gives 128, not 127.
  EXPECT_TRUE(NearColor(HeadlessWindow().Screenshot().Pixel(0, 0),
                        (static_cast<std::uint32_t>(idle.x * 255 + 0.5f) << 24) |
                            (static_cast<std::uint32_t>(idle.y * 255 + 0.5f) << 16) |
                            (static_cast<std::uint32_t>(idle.z * 255 + 0.5f) << 8) | 0xFF,
                        1));
}

TEST(Renderer, ACameraThatDrawsTheInterfaceHasItOverItsPictureStretchedToItsTarget) {
  RegisterRenderTypes();
  testing_support::TestGame game;
  // Both targets are a tenth of the 540 by 960 screen each way, so the interface's edge at 270
  // falls at column 27.
  game.Write("assets/targets.json", R"([{"$type": "RenderTarget", "$name": "Plain", "width": 54, "height": 96},
    {"$type": "RenderTarget", "$name": "Whole", "width": 54, "height": 96}])");
  game.Write("scenes/start.json", R"({"objects": [
    {"name": "Plain", "components": [{"$type": "Camera", "backgroundColor": "#0000FF", "targetTexture": "Plain"}]},
    {"name": "Whole", "components": [{"$type": "Camera", "backgroundColor": "#0000FF", "targetTexture": "Whole",
                                      "drawsInterface": true}]}
  ]})");
  game.Start();
  HeadlessWindow().Attach(game.Engine());
  game.Load("start");
  Renderer& renderer = HeadlessWindow().Renderer();
  // The interface: red over the left half of the screen, in logical pixels.
  const int drawer = renderer.AddCanvasDrawer([](QuadBatch& batch) { batch.AddRect({0, 0}, {270, 960}, Color{1, 0, 0, 1}); });
  const Image screen = HeadlessWindow().Screenshot();
  // The renderer outlives this test, so the drawer is taken off before later tests draw.
  renderer.RemoveDrawer(drawer);
  EXPECT_EQ(screen.Pixel(10, 480), 0xFF0000FFu);

  const Image whole = game.Asset<RenderTarget>("Whole")->ReadPixels();
  EXPECT_EQ(whole.Pixel(2, 2), 0xFF0000FFu);
  EXPECT_EQ(whole.Pixel(25, 93), 0xFF0000FFu);
  // Columns 25 and 29 lie on either side of the edge at 27, the first red and this one still the
  // camera's blue.
  EXPECT_EQ(whole.Pixel(29, 48), 0x0000FFFFu) << "the half of the screen is the half of the target";
  EXPECT_EQ(game.Asset<RenderTarget>("Plain")->ReadPixels().Pixel(2, 2), 0x0000FFFFu) << "other cameras draw no interface";
}

TEST(Renderer, MaterialsGiveTheirPropertiesAndGlobalsToTheirShader) {
  RegisterRenderTypes();
  testing_support::TestGame game;
  // Each colour channel depends on a different source: red on the global and the quad's own
  // texture, green on the float and the mask, blue on the tint. A value that does not arrive shows
  // in its own channel.
  game.Write("resources/shaders/Night.glsl", R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform float _switchNight;
uniform float _Level;
uniform vec4 _Tint;
uniform sampler2D _MainTex;
uniform sampler2D _Mask;
out vec4 fragColor;
void main() {
  fragColor = vec4(_switchNight * texture(_MainTex, v_uv).r, _Level * texture(_Mask, v_uv).g, _Tint.b, 1.0);
}
)");
  game.Write("assets/materials.json", R"([{"$type": "Texture", "$name": "Mask"},
    {"$type": "Material", "$name": "Sky", "shader": "Night", "floats": [{"name": "_Level", "value": 0.5}],
     "colors": [{"name": "_Tint", "value": "#000000"}], "textures": [{"name": "_Mask", "value": "Mask"}]}])");
  game.Start();
  // The mask is uploaded only while the draw is set up, after the quad's own texture was chosen.
  Image green(1, 1);
  // The mask has no red. If uploading it displaced the quad's texture, the red channel would fall
  // to 0.
  green.SetPixel(0, 0, 0x00FF00FF);
  game.Asset<Texture>("Mask")->SetPixels(green);
  Material* sky = game.Asset<Material>("Sky");
  ASSERT_NE(sky, nullptr);
  Material* own = sky->Instantiate();
  EXPECT_EQ(own->Name(), "Sky (Instance)");
  own->SetColor("_Tint", Color{0, 0, 1, 1});
  EXPECT_EQ(sky->GetColor("_Tint"), Color(0, 0, 0, 1)) << "an instance is a copy";
  // Neither material holds this value; both quads have to take it from the globals.
  ShaderGlobals::Current().SetFloat("_switchNight", 1);

  RenderDevice& device = HeadlessWindow().Renderer().Device();
  std::shared_ptr<GpuTarget> target = device.CreateTarget(4, 2, false);
  device.BindTarget(target.get());
  QuadBatch& batch = HeadlessWindow().Renderer().Batch();
  batch.Begin(glm::ortho(0.0f, 4.0f, 0.0f, 2.0f));
  // The two quads differ only in their material and together cover the whole target, which is why
  // it needs no clear.
  batch.AddRect({0, 0}, {2, 2}, Color{1}, nullptr, {0, 0}, {1, 1}, sky);
  batch.AddRect({2, 0}, {4, 2}, Color{1}, nullptr, {0, 0}, {1, 1}, own);
  batch.End();
  const Image pixels = device.ReadPixels(*target);
  // Red is 1 x 1, green 0.5 x 1 or 0x80, and blue the tint: 0 for the shared material, 1 for the
  // instance.
  EXPECT_TRUE(NearColor(pixels.Pixel(0, 0), 0xFF8000FF, 1));
  EXPECT_TRUE(NearColor(pixels.Pixel(3, 0), 0xFF80FFFF, 1));
}

TEST(Renderer, TexturesDecodeTheirFileLazilyAndShowMagentaWhenBroken) {
  RegisterRenderTypes();
  testing_support::TestGame game;
  game.Write("pictures/dot.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="#00f"/></svg>)");
  game.Write("assets/textures.json", R"([
    {"$type": "Texture", "$name": "Dot", "file": "pictures/dot.svg", "width": 16, "height": 8},
    {"$type": "Texture", "$name": "Missing", "file": "pictures/missing.png"}])");
  game.Start();
  Texture* dot = game.Asset<Texture>("Dot");
  // The size comes from the asset's entry, not from the picture, which is 4 by 4.
  EXPECT_EQ(dot->Width(), 16);
  EXPECT_EQ(dot->Height(), 8);
  EXPECT_TRUE(NearColor(dot->Pixels().Pixel(8, 4), 0x0000FFFF, 1));
  Texture* missing = game.Asset<Texture>("Missing");
  EXPECT_EQ(missing->Pixels().Pixel(0, 0), 0xFF00FFFFu);
  // One error for the missing picture, none for the one that decodes.
  EXPECT_EQ(game.Errors(), 1);
}

TEST(Camera, ProjectsLeftHandedFromTheBottomLeft) {
  RegisterRenderTypes();
  testing_support::TestGame game;
  game.Write("scenes/start.json", R"({"objects": [
    {"name": "Eye", "position": [0, 1, -10], "components": [{"$type": "Camera", "fieldOfView": 90}]},
    {"name": "Flat", "components": [{"$type": "Camera", "orthographic": true, "orthographicSize": 4}]}
  ]})");
  game.Start();
  // No window is attached here, so the screen size the projection works from is set by hand.
  Screen::Of(game.Engine()) = {540, 960};
  game.Load("start");
  Camera* eye = game.Find<Camera>("Eye");
  // Straight ahead is the centre; +x (right) lands right of it, +y above it.
  const Vector3 ahead = eye->WorldToScreenPoint({0, 1, 0});
  EXPECT_NEAR(ahead.x, 270, 1e-3);
  EXPECT_NEAR(ahead.y, 480, 1e-3);
  // The z of a screen point is the distance ahead of the camera in metres, here from z -10 to 0.
  EXPECT_NEAR(ahead.z, 10, 1e-4);
  // A 90 degree view reaches 10 m up at 10 m ahead: the top edge.
  const Vector3 upRight = eye->WorldToScreenPoint({1, 11, 0});
  EXPECT_GT(upRight.x, 270);
  EXPECT_NEAR(upRight.y, 960, 1e-2);
  // Works because the screen point still carries its depth of 10; x and y alone would fix only a
  // ray.
  const Vector3 back = eye->ScreenToWorldPoint(upRight);
  EXPECT_NEAR(back.x, 1, 1e-4);
  EXPECT_NEAR(back.y, 11, 1e-4);
  EXPECT_NEAR(back.z, 0, 1e-4);

  Camera* flat = game.Find<Camera>("Flat");
  // The orthographic size is half the height: 4 m up is the top edge, and 4 x 540 / 960 = 2.25 m
  // across is the right edge.
  const Vector3 corner = flat->WorldToScreenPoint({4 * 540.0f / 960.0f, 4, 3});
  EXPECT_NEAR(corner.x, 540, 1e-2);
  EXPECT_NEAR(corner.y, 960, 1e-2);
  EXPECT_NEAR(corner.z, 3, 1e-4);
  EXPECT_TRUE(flat->Sees(31));
  flat->cullingMask = 1u << 5;
  EXPECT_TRUE(flat->Sees(5));
  EXPECT_FALSE(flat->Sees(4));
  // Layers run from 0 to 31. Shifting a 32-bit value by 32 is undefined in C++, so the answer for
  // this layer must not rest on such a shift.
  EXPECT_FALSE(flat->Sees(32));
}

}  // namespace
