/*
 * Checks that skinned meshes follow their bones, blend shapes, clips and materials, by looking at
 * screenshots at chosen world points. Most tests share a scene of two fingers whose glTF file is
 * assembled in memory: numbers go into one buffer, which is embedded as base64, and the game loads
 * the result like authored content. Two further tests run the build's shape tool on a recipe and
 * load the model it writes. The last one damages the finger's file in four ways and expects
 * loading to refuse it. Content is written before the game starts, and objects are looked up after
 * the scene is loaded.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/render/headless_window.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/register_render_types.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/register_engine_types.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing_support::HeadlessWindow;

// Turns each three bytes into four digits of six bits. A short last group is filled with zero bits
// and padded with '=': the single byte 0x4D gives "TQ==". No bytes give an empty string.
std::string Base64(const std::vector<unsigned char>& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::uint32_t a = bytes[i], b = i + 1 < bytes.size() ? bytes[i + 1] : 0, c = i + 2 < bytes.size() ? bytes[i + 2] : 0;
    const std::uint32_t triple = a << 16 | b << 8 | c;
    out += kDigits[triple >> 18 & 63];
    out += kDigits[triple >> 12 & 63];
    // The third digit holds bits of the second byte, and the fourth those of the third byte; each
    // gives way to '=' when its byte is past the end.
    out += i + 1 < bytes.size() ? kDigits[triple >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[triple & 63] : '=';
  }
  return out;
}

/// A buffer of glTF data with its views and accessors, written as JSON.
class GltfBuffer {
 public:
  // Appends the values on a four-byte boundary and writes one view and one accessor for them,
  // returning the index that serves for both. T has to match componentType, and count is in
  // elements, not numbers: 18 floats of type VEC3 are 6.
  template <class T>
  int Add(const std::vector<T>& values, int componentType, const char* type, std::size_t count) {
    while (bytes_.size() % 4) bytes_.push_back(0);
    // Taken after the padding, so that the view starts at the data itself.
    const std::size_t offset = bytes_.size();
    // Grows the buffer before the copy, as growing can move it and leave an earlier pointer
    // dangling.
    bytes_.resize(offset + values.size() * sizeof(T));
    std::memcpy(bytes_.data() + offset, values.data(), values.size() * sizeof(T));
    views_ += fmt::format("{}{{\"buffer\": 0, \"byteOffset\": {}, \"byteLength\": {}}}", views_.empty() ? "" : ", ", offset,
                          values.size() * sizeof(T));
    accessors_ += fmt::format("{}{{\"bufferView\": {}, \"componentType\": {}, \"count\": {}, \"type\": \"{}\"}}",
                              accessors_.empty() ? "" : ", ", count_, componentType, count, type);
    return count_++;
  }
  // Gives three members without enclosing braces, to be placed inside the file's top-level object.
  // Call it after the last Add, because the length and the base64 text are taken from the buffer
  // as it stands.
  std::string Json() const {
    return fmt::format(R"("buffers": [{{"byteLength": {}, "uri": "data:application/octet-stream;base64,{}"}}],
  "bufferViews": [{}], "accessors": [{}])",
                       bytes_.size(), Base64(bytes_), views_, accessors_);
  }

 private:
  std::vector<unsigned char> bytes_;
  std::string views_, accessors_;
  // The index of the next view and of the next accessor; Add writes one of each, so the two lists
  // stay in step.
  int count_ = 0;
};

/// A finger as the shape tool writes a skinned model: a flat strip 0.6 m wide and 2 m tall facing the camera, its
/// lower half on the bone "Root" and its top edge on "Tip", which sits 1 m up. The skinned node "Finger" hangs at
/// the top with no pose of its own. One blend shape, "Long", lifts the top edge by 1 m; the animation "Bend" turns
/// the tip a quarter about the file's z in one second, and "Grow" takes the blend shape from 0 to 1.
std::string FingerModel() {
  GltfBuffer buffer;
  // Three rows of two vertices, at heights 0, 1 and 2, with x 0.3 first and -0.3 second in each
  // row.
  const std::vector<float> positions = {0.3f, 0, 0, -0.3f, 0, 0, 0.3f, 1, 0, -0.3f, 1, 0, 0.3f, 2, 0, -0.3f, 2, 0};
  // u is 1 at x 0.3 and 0 at x -0.3; the body mask test depends on this.
  const std::vector<float> uvs = {1, 0, 0, 0, 1, 0.5f, 0, 0.5f, 1, 1, 0, 1};
  // Four joint slots for each vertex, of which the weights below use only the first. Vertices 4
  // and 5, the top edge, follow joint 1; the middle row stays on joint 0, so the upper half
  // stretches between the two bones.
  const std::vector<std::uint8_t> joints = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  const std::vector<float> weights = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  // Two triangles for each half of the strip.
  const std::vector<std::uint16_t> indices = {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4};
  // Offsets from the rest positions: only vertices 4 and 5 move, by 1 in y.
  const std::vector<float> longer = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0};
  // Inverse binds: the root stands at the origin, the tip 1 m up.
  const std::vector<float> binds = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0, 1,
                                    1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1};
  const std::vector<float> times = {0, 1};
  // Stored as x, y, z, w: no turn, then a quarter turn about z, whose sine and cosine of 45
  // degrees are both 0.7071.
  const std::vector<float> turns = {0, 0, 0, 1, 0, 0, 0.70710678f, 0.70710678f};
  const std::vector<float> grow = {0, 1};
  // The component types have to agree with the vectors: 5126 goes with floats, 5121 with bytes and
  // 5123 with 16-bit indices.
  const int position = buffer.Add(positions, 5126, "VEC3", 6);
  const int uv = buffer.Add(uvs, 5126, "VEC2", 6);
  const int joint = buffer.Add(joints, 5121, "VEC4", 6);
  const int weight = buffer.Add(weights, 5126, "VEC4", 6);
  const int index = buffer.Add(indices, 5123, "SCALAR", 12);
  const int morph = buffer.Add(longer, 5126, "VEC3", 6);
  const int bind = buffer.Add(binds, 5126, "MAT4", 2);
  const int time = buffer.Add(times, 5126, "SCALAR", 2);
  const int turn = buffer.Add(turns, 5126, "VEC4", 2);
  const int grown = buffer.Add(grow, 5126, "SCALAR", 2);
  // Doubled braces are literal ones for fmt, and the single pairs are filled strictly in the order
  // of the arguments, with time used once by each animation. Nodes are numbered Finger 0, Root 1,
  // Tip 2, so the skin's joint 0 is node 1.
  return fmt::format(R"({{
  "asset": {{"version": "2.0"}},
  "scene": 0, "scenes": [{{"nodes": [1, 0]}}],
  "nodes": [{{"name": "Finger", "mesh": 0, "skin": 0}}, {{"name": "Root", "children": [2]}},
            {{"name": "Tip", "translation": [0, 1, 0]}}],
  "skins": [{{"name": "Finger_skin", "joints": [1, 2], "skeleton": 1, "inverseBindMatrices": {}}}],
  "meshes": [{{"name": "Finger", "weights": [0], "extras": {{"targetNames": ["Long"]}},
              "primitives": [{{"attributes": {{"POSITION": {}, "TEXCOORD_0": {}, "JOINTS_0": {}, "WEIGHTS_0": {}}},
                              "indices": {}, "material": 0, "targets": [{{"POSITION": {}}}]}}]}}],
  "materials": [{{"name": "Skin", "pbrMetallicRoughness": {{"baseColorFactor": [1, 0.1, 0.1, 1]}}, "doubleSided": true}}],
  "animations": [{{"name": "Bend", "samplers": [{{"input": {}, "output": {}}}],
                  "channels": [{{"sampler": 0, "target": {{"node": 2, "path": "rotation"}}}}]}},
                 {{"name": "Grow", "samplers": [{{"input": {}, "output": {}}}],
                  "channels": [{{"sampler": 0, "target": {{"node": 0, "path": "weights"}}}}]}}],
  {}
}})",
                     bind, position, uv, joint, weight, index, morph, time, turn, time, grown, buffer.Json());
}

/// Two fingers, "Left" at x -1.2 with an animator and "Right" at x 1.2, seen from 8 m in front over black.
class SkinScene : public ::testing::Test {
 protected:
  // Registers the types, writes the files, starts the game, attaches the window and loads the
  // scene, in that order. The finger renderers are found last, since they are made from the model
  // and do not appear in the scene's text.
  void SetUp() override {
    RegisterEngineTypes();
    RegisterRenderTypes();
    game.Write("models/finger.gltf", FingerModel());
    // The clips name animations inside the model's file, and the controller's states name the
    // clips. The default state, Rest, has no clip, so the left finger keeps its rest pose until a
    // test plays something.
    game.Write("assets/finger.json", R"([
      {"$type": "Model", "$name": "Finger", "file": "models/finger.gltf"},
      {"$type": "AnimationClip", "$name": "Finger_Bend", "model": "Finger", "animation": "Bend"},
      {"$type": "AnimationClip", "$name": "Finger_Grow", "model": "Finger", "animation": "Grow"},
      {"$type": "AnimatorController", "$name": "Hand", "layers": [{"name": "Base", "default": "Rest",
        "states": {"Rest": {}, "Bend": {"clip": "Finger_Bend"}, "Grow": {"clip": "Finger_Grow"}}}]}])");
    // Shirt has bones but no mesh; it is there to check bone paths written in content.
    game.Write("scenes/start.json", R"({"objects": [
      {"name": "Eye", "position": [0, 1, -8], "components": [{"$type": "Camera", "backgroundColor": "#000000"}]},
      {"name": "Left", "position": [-1.2, 0, 0],
       "components": [{"$type": "ModelInstance", "model": "Finger"}, {"$type": "Animator", "controller": "Hand"}]},
      {"name": "Right", "position": [1.2, 0, 0], "components": [{"$type": "ModelInstance", "model": "Finger"}]},
      {"name": "Shirt", "components": [{"$type": "SkinnedMeshRenderer", "bones": ["Shirt/Back", "Eye"], "rootBone": "Shirt/Back"}],
       "children": [{"name": "Back"}]}]})");
    game.Start();
    HeadlessWindow().Attach(game.Engine());
    game.Load("start");
    eye = game.Find<Camera>("Eye");
    left = game.Find<SkinnedMeshRenderer>("Left/Finger");
    right = game.Find<SkinnedMeshRenderer>("Right/Finger");
    // A fatal failure here makes the test framework skip the test body, so the tests can use both
    // pointers unchecked.
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
  }

  /// The red of the picture at a world point.
  int Red(const Image& shot, Vector3 world) {
    // Screen points count from the bottom and image rows from the top, hence 960 minus y. The
    // point has to lie inside the picture.
    const Vector3 screen = eye->WorldToScreenPoint(world);
    return static_cast<int>(shot.Pixel(static_cast<int>(screen.x), static_cast<int>(960 - screen.y)) >> 24);
  }
  // The background is black, with a red of 0, and the fingers are mostly red, so 40 tells them
  // apart with room for darker shades.
  bool Drawn(const Image& shot, Vector3 world) { return Red(shot, world) > 40; }

  testing_support::TestGame game;
  // These three belong to the game's objects and are not to be deleted here.
  Camera* eye = nullptr;
  SkinnedMeshRenderer* left = nullptr;
  SkinnedMeshRenderer* right = nullptr;
};

// The tip turned by a quarter about the file's z, as the engine sees it (mirrored in x, so the other way round).
const Quaternion kBent{0.70710678f, 0, 0, -0.70710678f};

TEST_F(SkinScene, ModelBuildsASkinnedRendererWhoseVerticesFollowItsBones) {
  // Bones come in the order of the skin's joints, which is the order the vertices' joint numbers
  // refer to.
  EXPECT_EQ(left->BoneNames(), (std::vector<std::string>{"Root", "Tip"}));
  // The bones are objects under this instance, not shared with the other finger.
  EXPECT_EQ(left->bones[1].Get(), game.FindObject("Left/Root/Tip"));
  EXPECT_EQ(left->rootBone.Get(), game.FindObject("Left/Root"));
  ASSERT_EQ(left->mesh->bindPoses.size(), 2u);

  Image shot = HeadlessWindow().Screenshot();
  EXPECT_TRUE(Drawn(shot, {-1.2f, 0.5f, 0})) << "the lower half, on the root";
  EXPECT_TRUE(Drawn(shot, {-1.2f, 1.7f, 0})) << "the upper half, in the rest pose";
  // 0.8 m to the right of the finger's middle, well outside its half width of 0.3 m. The bent
  // upper half is looked for here next.
  EXPECT_FALSE(Drawn(shot, {-0.4f, 1, 0}));

  // Turning the tip bone swings the top edge over to +x: the upper half now lies sideways.
  game.FindObject("Left/Root/Tip")->localRotation = kBent;
  shot = HeadlessWindow().Screenshot();
  EXPECT_TRUE(Drawn(shot, {-1.2f, 0.5f, 0})) << "the root's vertices stay";
  EXPECT_FALSE(Drawn(shot, {-1.2f, 1.7f, 0}));
  // The top edge was 1 m above the tip bone; turned by a quarter it lies 1 m to the right of it,
  // at x -0.2. The upper half now reaches from x -1.2 to there and covers this point.
  EXPECT_TRUE(Drawn(shot, {-0.4f, 1, 0}));
  EXPECT_TRUE(Drawn(shot, {1.2f, 1.7f, 0})) << "the other instance has bones of its own";

  // Moving the whole skeleton moves the mesh, and its bounds with it, so that it is not culled.
  game.FindObject("Left/Root")->localPosition = {0, 3, 0};
  shot = HeadlessWindow().Screenshot();
  EXPECT_FALSE(Drawn(shot, {-1.2f, 0.5f, 0}));
  // With the root 3 m up, the lower half spans heights 3 to 4.
  EXPECT_TRUE(Drawn(shot, {-1.2f, 3.5f, 0}));
  // The two fingers; Shirt adds nothing, as it has no mesh.
  EXPECT_EQ(HeadlessWindow().Renderer().LastFrameStats().meshes, 2);
  EXPECT_EQ(game.Errors(), 0);
}

TEST_F(SkinScene, RebindingByNameMakesAGarmentFollowAnotherSkeleton) {
  right->SetEnabled(false);  // the skeleton on the right shows only through the one rebound to it
  // Returns how many bones found an object of their name under the given one: Root and Tip.
  EXPECT_EQ(left->RebindBones(*game.FindObject("Right")), 2);
  EXPECT_EQ(left->bones[0].Get(), game.FindObject("Right/Root"));
  EXPECT_EQ(left->rootBone.Get(), game.FindObject("Right/Root"));
  game.FindObject("Right/Root/Tip")->localRotation = kBent;
  // With the left tip at rest, a bend in the picture can come only from the right skeleton.
  game.FindObject("Left/Root/Tip")->localRotation = Quaternion{1, 0, 0, 0};

  const Image shot = HeadlessWindow().Screenshot();
  EXPECT_FALSE(Drawn(shot, {-1.2f, 0.5f, 0})) << "it left its own skeleton";
  EXPECT_TRUE(Drawn(shot, {1.2f, 0.5f, 0}));
  // As far from the right finger's middle as x -0.4 is from the left one's.
  EXPECT_TRUE(Drawn(shot, {2.0f, 1, 0})) << "bent as the right tip is";
  EXPECT_FALSE(Drawn(shot, {1.2f, 1.7f, 0}));

  // A skeleton without a bone of that name leaves the bone where it was.
  SceneObject* stranger = game.Engine().CreateObject("Stranger");
  game.Engine().CreateObject("Tip", stranger);
  // Only Tip is found under the stranger, so the count is 1 and Root keeps following the right
  // skeleton.
  EXPECT_EQ(left->RebindBones(*stranger), 1);
  EXPECT_EQ(left->bones[0].Get(), game.FindObject("Right/Root"));
  EXPECT_EQ(left->bones[1]->Parent(), stranger);

  // Authored in content, bones are object paths.
  auto* shirt = game.Find<SkinnedMeshRenderer>("Shirt");
  ASSERT_NE(shirt, nullptr);
  // The names are the last parts of the paths. Eye lies outside Shirt, so paths start at the scene
  // and not at the renderer's object.
  EXPECT_EQ(shirt->BoneNames(), (std::vector<std::string>{"Back", "Eye"}));
  EXPECT_EQ(shirt->rootBone.Get(), game.FindObject("Shirt/Back"));
}

TEST_F(SkinScene, ABlendShapeWeightMovesVerticesByName) {
  ASSERT_EQ(left->BlendShapeCount(), 1);
  const int longer = left->GetBlendShapeIndex("Long");
  EXPECT_EQ(longer, 0);
  // An unknown name gives -1 and does not throw, unlike an index past the end when a weight is
  // set.
  EXPECT_EQ(left->GetBlendShapeIndex("Short"), -1);
  EXPECT_EQ(left->GetBlendShapeWeight(longer), 0) << "the file's default";
  EXPECT_THROW(left->SetBlendShapeWeight(1, 50), std::out_of_range);

  EXPECT_FALSE(Drawn(HeadlessWindow().Screenshot(), {-1.2f, 2.3f, 0}));
  // Weights run to 100, so 50 lifts the top edge from 2 m to 2.5 m: 2.3 is inside the finger and
  // 2.7 above it.
  left->SetBlendShapeWeight(longer, 50);  // half of the metre
  Image shot = HeadlessWindow().Screenshot();
  EXPECT_TRUE(Drawn(shot, {-1.2f, 2.3f, 0}));
  EXPECT_FALSE(Drawn(shot, {-1.2f, 2.7f, 0}));
  EXPECT_FALSE(Drawn(shot, {1.2f, 2.3f, 0})) << "weights are the renderer's, not the mesh's";

  left->SetBlendShapeWeight(longer, 100);
  game.FindObject("Left/Root/Tip")->localRotation = kBent;  // the shape is laid on before the bones move it
  shot = HeadlessWindow().Screenshot();
  // At full weight the edge is 2 m above the tip bone, and the bend turns that to the side, so
  // this point at 1 m is covered. Lifting after the bend would instead raise the turned edge to a
  // height of about 2 m and miss it.
  EXPECT_TRUE(Drawn(shot, {-0.2f, 1, 0})) << "the longer tip, bent, reaches 2 m to the side";
  EXPECT_FALSE(Drawn(shot, {-1.2f, 2.7f, 0}));

  // Both changes are undone to show that each picture starts from the rest shape and does not
  // build on the last one.
  left->SetBlendShapeWeight(longer, 0);
  game.FindObject("Left/Root/Tip")->localRotation = Quaternion{1, 0, 0, 0};
  shot = HeadlessWindow().Screenshot();
  EXPECT_FALSE(Drawn(shot, {-1.2f, 2.3f, 0})) << "back to the rest shape";
  EXPECT_TRUE(Drawn(shot, {-1.2f, 1.7f, 0}));
}

TEST_F(SkinScene, AClipOfTheModelsAnimationPlayedByAnAnimatorPosesTheBones) {
  auto* clip = game.Asset<AnimationClip>("Finger_Bend");
  ASSERT_NE(clip, nullptr);
  // The keys stand at 0 and 1 second.
  EXPECT_FLOAT_EQ(clip->Length(), 1);
  // One curve for each part of the quaternion, with w last. The path starts below the instance and
  // not at "Left", so the clip is not tied to one finger.
  ASSERT_EQ(clip->curves.size(), 4u);
  EXPECT_EQ(clip->curves[0].path, "Root/Tip");
  EXPECT_EQ(clip->curves[3].field, "localRotation.w");

  auto* animator = game.Find<Animator>("Left");
  animator->Play("Bend");
  // Time is moved by hand, so the pose does not depend on how fast the test runs.
  animator->Update(0.5f);
  SceneObject* tip = game.FindObject("Left/Root/Tip");
  // Half way between the keys, w is 0.8536 and z -0.3536; divided by their length of 0.9239 they
  // give 0.9239 and -0.3827, a turn of 45 degrees. A quaternion and its negative are the same
  // turn, hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(tip->localRotation, Quaternion(0.9238795f, 0, 0, -0.3826834f))), 1, 1e-4)
      << "half way: an eighth of a turn, normalised";
  // Reaches the last key exactly, where the clip still shows its end pose and has not gone back to
  // the start.
  animator->Update(0.5f);
  EXPECT_NEAR(std::abs(glm::dot(tip->localRotation, kBent)), 1, 1e-5);
  EXPECT_EQ(game.FindObject("Right/Root/Tip")->localRotation, Quaternion(1, 0, 0, 0)) << "only its own instance";

  const Image shot = HeadlessWindow().Screenshot();
  EXPECT_TRUE(Drawn(shot, {-0.4f, 1, 0}));
  EXPECT_FALSE(Drawn(shot, {-1.2f, 1.7f, 0}));

  // Morph weights of the file, 0 to 1 there, drive the renderer's blend shape from 0 to 100.
  const AnimationClip& grow = *game.Asset<AnimationClip>("Finger_Grow");
  ASSERT_EQ(grow.curves.size(), 1u);
  EXPECT_EQ(grow.curves[0].path, "Finger");
  // The name after the dot comes from the mesh's targetNames.
  EXPECT_EQ(grow.curves[0].field, "blendShape.Long");
  animator->Play("Grow");
  animator->Update(0.25f);
  // A quarter of a second into Grow the file's weight is 0.25, or 25 here.
  EXPECT_FLOAT_EQ(left->GetBlendShapeWeight(0), 25);
  EXPECT_FLOAT_EQ(right->GetBlendShapeWeight(0), 0);
  EXPECT_EQ(game.Errors(), 0);
}

TEST_F(SkinScene, MaterialInstancesAreTheRenderersOwnAndABodyMaskHidesWhereItsRedIsLow) {
  Material* instance = left->GetMaterialInstance(0);
  EXPECT_EQ(instance->Name(), "Finger/Skin (Instance)");
  // A second call hands back the same material, so changes made through it add up.
  EXPECT_EQ(left->GetMaterialInstance(0), instance) << "made once";
  EXPECT_EQ(left->GetMaterialInstances(), std::vector<Material*>{instance});
  // The right finger still uses the shared material, which makes it the unchanged reference for
  // the pictures below.
  EXPECT_NE(right->materials[0].Get(), instance);

  // The mask's left texel is dark: the side of u = 0 is hidden, which the mirroring puts at +x.
  Texture* mask = game.Engine().assets.Create<Texture>("Mask");
  Image pixels(2, 1);
  pixels.SetPixel(0, 0, 0x000000FF);
  pixels.SetPixel(1, 0, 0xFFFFFFFF);
  mask->SetPixels(pixels);
  instance->SetTexture("_BodyMask", mask);
  Image shot = HeadlessWindow().Screenshot();
  // x -1.0 is 0.2 m right of the middle, which is x -0.2 in the file. There u is 0.1 / 0.6, about
  // 0.17, and reads the dark texel; x -1.4 gives 0.83 and reads the white one.
  EXPECT_FALSE(Drawn(shot, {-1.0f, 0.5f, 0}));
  EXPECT_TRUE(Drawn(shot, {-1.4f, 0.5f, 0}));
  EXPECT_TRUE(Drawn(shot, {1.4f, 0.5f, 0}));
  EXPECT_TRUE(Drawn(shot, {1.0f, 0.5f, 0})) << "the shared material has no mask";

  // A stamp texture multiplies the main one; colours are per instance too.
  Texture* stamp = game.Engine().assets.Create<Texture>("Stamp");
  Image grey(1, 1);
  // 0x80 is 128 of 255, so multiplying by it about halves the red.
  grey.SetPixel(0, 0, 0x808080FF);
  stamp->SetPixels(grey);
  instance->SetTexture("_Stamptextures", stamp);
  shot = HeadlessWindow().Screenshot();
  // Both points lie 0.2 m left of their finger's middle, so the same spot is compared, on the side
  // that the mask leaves visible.
  const int stamped = Red(shot, {-1.4f, 0.5f, 0}), plain = Red(shot, {1.0f, 0.5f, 0});
  EXPECT_NEAR(stamped, plain / 2, plain / 8) << stamped << " against " << plain;
  instance->SetColor("_Color", Color{0, 1, 0, 1});
  shot = HeadlessWindow().Screenshot();
  EXPECT_LT(Red(shot, {-1.4f, 0.5f, 0}), 10);
  EXPECT_TRUE(Drawn(shot, {1.0f, 0.5f, 0}));

  // Destroyed with its renderer.
  const ObjectId id = instance->Id();
  game.Engine().Destroy(game.FindObject("Left"));
  // Runs a frame so that the destruction has taken effect before the lookup.
  game.Frame();
  EXPECT_EQ(game.Engine().objects.Find(id), nullptr);
}

// Builds a recipe with the shape tool of this build; empty when it fails.
std::filesystem::path BuildRecipe(const std::filesystem::path& recipe) {
  const std::filesystem::path build = std::filesystem::path(NELVA_SCREENSHOT_DIR).parent_path();
  const std::filesystem::path tool = build / "nelva_shapes";
  std::string name = recipe.filename().string();
  // The name is cut at its first dot: two_bone_arm.shape.json becomes two_bone_arm.glb.
  const std::filesystem::path built = build / "test_models" / (name.substr(0, name.find('.')) + ".glb");
  // Records a failure but goes on; the command below then fails too and the caller receives an
  // empty path.
  if (!std::filesystem::is_regular_file(tool)) ADD_FAILURE() << tool << " is built with everything else";
  std::filesystem::create_directories(built.parent_path());
  // The paths are quoted because they may contain spaces. Any exit status but 0 counts as a failed
  // build.
  if (std::system(fmt::format("\"{}\" \"{}\" \"{}\"", tool.string(), recipe.string(), built.string()).c_str()) != 0) return {};
  return built;
}

// The shape tool's own output: the recipe beside this file, built by the tool of this build.
TEST(SkinnedModel, AnArmBuiltByTheShapeToolBendsAtItsElbowAndSwellsByItsBlendShape) {
  const std::filesystem::path built =
      BuildRecipe(std::filesystem::path(NELVA_CONTENT_DIR).parent_path() / "tests/engine/render/two_bone_arm.shape.json");
  // Without a model there is nothing to load, so the test ends here.
  ASSERT_FALSE(built.empty());

  RegisterEngineTypes();
  RegisterRenderTypes();
  testing_support::TestGame game;
  // The model's file is given by its full path, as it lies in the build folder and not in the
  // game's content. The controller names no default state and the test never calls Play, so its
  // single state has to start by itself.
  game.Write("assets/arm.json", fmt::format(R"([
    {{"$type": "Model", "$name": "Arm", "file": "{}"}},
    {{"$type": "AnimationClip", "$name": "Arm_Wave", "model": "Arm", "animation": "wave"}},
    {{"$type": "AnimatorController", "$name": "Waving", "layers": [{{"states": {{"Wave": {{"clip": "Arm_Wave"}}}}}}]}}])",
                                            built.string()));
  game.Write("scenes/start.json", R"({"objects": [
    {"name": "Eye", "position": [0, 1, -6], "components": [{"$type": "Camera", "backgroundColor": "#000000"}]},
    {"name": "Arm", "components": [{"$type": "ModelInstance", "model": "Arm"}, {"$type": "Animator", "controller": "Waving"}]}]})");
  game.Start();
  HeadlessWindow().Attach(game.Engine());
  game.Load("start");
  auto* eye = game.Find<Camera>("Eye");
  auto* limb = game.Find<SkinnedMeshRenderer>("Arm/two_bone_arm");
  ASSERT_NE(limb, nullptr);
  EXPECT_EQ(limb->BoneNames(), (std::vector<std::string>{"shoulder", "elbow", "hand"}));
  // The same lookup as the fixture's Red and Drawn, for a picture 960 pixels tall.
  const auto drawn = [eye](const Image& shot, Vector3 world) {
    const Vector3 screen = eye->WorldToScreenPoint(world);
    return (shot.Pixel(static_cast<int>(screen.x), static_cast<int>(960 - screen.y)) >> 24) > 40;
  };

  Image shot = HeadlessWindow().Screenshot();
  EXPECT_TRUE(drawn(shot, {0, 1.8f, 0}));
  // Empty at rest; this point and the next one are where the swell and then the bent forearm
  // should appear.
  EXPECT_FALSE(drawn(shot, {0.45f, 1, 0}));
  EXPECT_FALSE(drawn(shot, {0.8f, 1.1f, 0}));

  // The swell, at full weight, widens the middle to three times its width.
  limb->SetBlendShapeWeight(limb->GetBlendShapeIndex("swell"), 100);
  shot = HeadlessWindow().Screenshot();
  EXPECT_TRUE(drawn(shot, {0.45f, 1, 0}));
  EXPECT_TRUE(drawn(shot, {-0.45f, 1, 0}));
  EXPECT_FALSE(drawn(shot, {0.45f, 1.9f, 0})) << "the ends stay thin";
  // Takes the swell off again, so that the next picture shows the bend alone.
  limb->SetBlendShapeWeight(0, 0);

  // The clip turns the elbow a quarter about the model's z: the forearm swings over to +x once mirrored.
  auto* animator = game.Find<Animator>("Arm");
  animator->Update(1);
  shot = HeadlessWindow().Screenshot();
  EXPECT_FALSE(drawn(shot, {0, 1.8f, 0}));
  EXPECT_TRUE(drawn(shot, {0.8f, 1.1f, 0}));
  EXPECT_TRUE(drawn(shot, {0, 0.5f, 0})) << "the upper arm stays";
  EXPECT_EQ(game.Errors(), 0);
}

// A body mask is read where the tool's texture coordinates say, its rows from the image's top: three boxes of one
// mesh read the cells of a 2 x 2 mask whose top left alone is dark, and only that box is hidden.
TEST(SkinnedModel, ABodyMaskHidesThePartsThatReadItsDarkCells) {
  testing_support::TestGame game;
  // Each box has a single texture coordinate, the centre of one mask cell, so it is hidden or
  // shown as a whole. The boxes are 0.6 m wide and 1 m apart, which leaves gaps between them.
  game.Write("models/cells.shape.json", R"({"name": "cells", "palette": {"skin": "#ff3030"},
    "bones": [{"name": "root", "position": [0, 0, 0]}],
    "parts": [
      {"name": "top_left", "colour": "skin", "uv": [0.25, 0.25], "position": [0, 1, 0], "shape": {"type": "box", "size": 0.6}},
      {"name": "top_right", "colour": "skin", "uv": [0.75, 0.25], "position": [0, 0, 0], "shape": {"type": "box", "size": 0.6}},
      {"name": "bottom_left", "colour": "skin", "uv": [0.25, 0.75], "position": [0, -1, 0], "shape": {"type": "box", "size": 0.6}}]})");
  // The recipe is already on disk, written into the test game's content folder, and is built
  // before the game starts because the asset below needs the model's path.
  const std::filesystem::path built = BuildRecipe(game.Folder() / "content/models/cells.shape.json");
  ASSERT_FALSE(built.empty());
  RegisterEngineTypes();
  RegisterRenderTypes();
  game.Write("assets/cells.json", fmt::format(R"([{{"$type": "Model", "$name": "Cells", "file": "{}"}}])", built.string()));
  game.Write("scenes/start.json", R"({"objects": [
    {"name": "Eye", "position": [0, 0, -6], "components": [{"$type": "Camera", "backgroundColor": "#000000"}]},
    {"name": "Cells", "components": [{"$type": "ModelInstance", "model": "Cells"}]}]})");
  game.Start();
  HeadlessWindow().Attach(game.Engine());
  game.Load("start");
  auto* eye = game.Find<Camera>("Eye");
  const auto drawn = [eye](const Image& shot, float y) {
    const Vector3 screen = eye->WorldToScreenPoint({0, y, 0});
    return (shot.Pixel(static_cast<int>(screen.x), static_cast<int>(960 - screen.y)) >> 24) > 40;
  };
  Texture* mask = game.Engine().assets.Create<Texture>("Mask");
  Image pixels(2, 2);
  // The top left cell. A mask read upside down would hide the lowest box instead, and one read
  // from right to left the middle box.
  pixels.SetPixel(0, 0, 0x000000FF);
  pixels.SetPixel(1, 0, 0xFFFFFFFF);
  pixels.SetPixel(0, 1, 0xFFFFFFFF);
  pixels.SetPixel(1, 1, 0xFFFFFFFF);
  mask->SetPixels(pixels);
  auto* renderer = game.Find<SkinnedMeshRenderer>("Cells/cells");
  ASSERT_NE(renderer, nullptr) << "one renderer for the whole model";
  renderer->GetMaterialInstance(0)->SetTexture("_BodyMask", mask);
  const Image shot = HeadlessWindow().Screenshot();
  EXPECT_FALSE(drawn(shot, 1));
  EXPECT_TRUE(drawn(shot, 0));
  EXPECT_TRUE(drawn(shot, -1));
  EXPECT_EQ(game.Errors(), 0);
}

TEST(SkinnedModel, RefusesSkinsAndAnimationsThatPointAtNothing) {
  RegisterRenderTypes();
  testing_support::TestGame game;
  const std::string finger = FingerModel();
  // Replaces the first occurrence of a piece of the finger's file. The piece has to be there:
  // otherwise find gives npos and replace throws.
  const auto changed = [&finger](const std::string& from, const std::string& to) {
    std::string text = finger;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Each case breaks one reference and names a part of the expected message. In FewJoints the top
  // vertices still ask for joint 1 of a skin left with joint 0; LostJoint and LostNode point past
  // the file's three nodes; Morphing animates a property that nodes do not have.
  const struct {
    const char* name;
    std::string text;
    const char* fault;
  } cases[] = {
      {"FewJoints", changed("\"joints\": [1, 2]", "\"joints\": [1]"), "weights joint 1, but skin \"Finger_skin\" has 1"},
      {"LostJoint", changed("\"joints\": [1, 2]", "\"joints\": [1, 7]"), "names joint 7"},
      {"LostNode", changed("\"node\": 2, \"path\"", "\"node\": 9, \"path\""), "animates node 9"},
      {"Morphing", changed("\"path\": \"rotation\"", "\"path\": \"colour\""), "not a node's pose"},
  };
  std::string assets = "[";
  for (const auto& fault : cases) {
    game.Write(fmt::format("models/{}.gltf", fault.name), fault.text);
    // A length above 1 means that an entry already follows the opening bracket, so a comma is due.
    assets += fmt::format(R"({}{{"$type": "Model", "$name": "{}", "file": "models/{}.gltf"}})", assets.size() > 1 ? ", " : "",
                          fault.name, fault.name);
  }
  game.Write("assets/models.json", assets + "]");
  game.Start();
  for (const auto& fault : cases) {
    Model* model = game.Asset<Model>(fault.name);
    EXPECT_FALSE(model->Load()) << fault.name;
    EXPECT_NE(model->Error().find(fault.fault), std::string::npos) << model->Error();
    // A refused model keeps no skins or animations from what was read before the fault.
    EXPECT_TRUE(model->Skins().empty() && model->Animations().empty());
  }
}

}  // namespace
