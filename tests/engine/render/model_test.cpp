/*
 * Turns glTF files into models, builds scene objects from them and checks the result, both as data
 * and as drawn frames. The smaller tests write their model, asset list and scene into a test game,
 * start it and load the scene, so a model is reached by the same path as real content. The later
 * tests take whole sample files or generated spheres and draw them through the headless window,
 * which must be attached to the test's engine before a screenshot is taken. Render types are
 * registered first, because the JSON names them in "$type".
 */
#include "engine/render/model.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "engine/content/describe.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/headless_window.h"
#include "engine/render/image.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_instance.h"
#include "engine/render/register_render_types.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing_support::HeadlessWindow;

// One triangle: three positions, then three 16-bit indices and two bytes of padding.
constexpr const char* kTriangleBuffer =
    "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAABAAIAAAA=";

// Builds a one-mesh glTF text around the given node array; node 0 is the scene's root, so the
// array needs at least one entry. The extra text lands between two top-level members and must
// bring its own trailing comma. Doubled braces are fmt's escape for a literal one. The views match
// the buffer: 3 vertices x 3 floats x 4 bytes = 36, then 3 indices x 2 bytes = 6, and padding
// brings it to 44.
std::string TriangleModel(const std::string& nodes, const std::string& extra = "") {
  return fmt::format(R"({{
  "asset": {{"version": "2.0"}}, {}
  "scene": 0, "scenes": [{{"nodes": [0]}}],
  "nodes": {},
  "meshes": [{{"name": "Triangle", "primitives": [{{"attributes": {{"POSITION": 0}}, "indices": 1, "material": 0}}]}}],
  "materials": [{{"name": "Leaf", "pbrMetallicRoughness": {{"baseColorFactor": [0.2, 0.8, 0.3, 1]}}, "doubleSided": true,
                  "alphaMode": "MASK", "alphaCutoff": 0.25}}],
  "buffers": [{{"byteLength": 44, "uri": "{}"}}],
  "bufferViews": [{{"buffer": 0, "byteOffset": 0, "byteLength": 36}}, {{"buffer": 0, "byteOffset": 36, "byteLength": 6}}],
  "accessors": [
    {{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]}},
    {{"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}}]
}})",
                     extra, nodes, kTriangleBuffer);
}

TEST(Model, KeepsNodeNamesPosesAndHierarchyAndBuildsThemFromContent) {
  RegisterRenderTypes();
  testing_support::TestGame game;
  // Each node tries a different case: a root with translation and rotation, a scaled child with a
  // mesh, an unnamed child posed by a matrix, and a named grandchild below the unnamed one.
  game.Write("models/tree.gltf", TriangleModel(R"([
    {"name": "Tree", "children": [1, 2], "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068]},
    {"name": "Trunk", "mesh": 0, "scale": [1, 2, 1]},
    {"children": [3], "matrix": [1,0,0,0, 0,1,0,0, 0,0,1,0, 4,0,0,1]},
    {"name": "Leaf", "mesh": 0}])"));
  game.Write("assets/models.json", R"([{"$type": "Model", "$name": "Tree", "file": "models/tree.gltf"}])");
  // The scene holds objects on the model's path, which content can point at before the model is built.
  game.Write("scenes/start.json", R"({"objects": [
    {"name": "Garden", "layer": 3, "components": [{"$type": "ModelInstance", "model": "Tree"}],
     "children": [{"name": "Tree", "children": [{"name": "Node 2", "children": [{"name": "Leaf", "children": [{"name": "Nest"}]}]}]}]}]})");
  game.Start();
  game.Load("start");

  Model* model = game.Asset<Model>("Tree");
  // A failed load ends the test here with the model's own message, since the node indexing below
  // needs all four nodes.
  ASSERT_TRUE(model->Load()) << model->Error();
  ASSERT_EQ(model->Nodes().size(), 4u);
  EXPECT_EQ(model->Roots(), std::vector<int>{0});
  EXPECT_EQ(model->Nodes()[2].name, "Node 2") << "an unnamed node gets its index";
  EXPECT_EQ(model->Nodes()[3].parent, 2);

  // The file's right-handed poses arrive mirrored in x.
  SceneObject* tree = game.FindObject("Garden/Tree");
  ASSERT_NE(tree, nullptr);
  // Only x changes sign: the file's (1, 2, 3) becomes (-1, 2, 3).
  EXPECT_EQ(tree->localPosition, Vector3(-1, 2, 3));
  // The file's quaternion is 90 degrees about y, which would carry +z to +x. Mirroring x reverses
  // the turn, so +z ends at -x.
  const Vector3 turned = tree->localRotation * Vector3{0, 0, 1};
  EXPECT_NEAR(turned.x, -1, 1e-5) << "a quarter turn about y turns the other way once mirrored";
  EXPECT_EQ(game.FindObject("Garden/Tree/Trunk")->localScale, Vector3(1, 2, 1));
  SceneObject* leaf = game.FindObject("Garden/Tree/Node 2/Leaf");
  ASSERT_NE(leaf, nullptr);
  // Had the build made a second "Tree" instead of adopting the one in the scene, Garden would have
  // two children. "Nest" surviving under the leaf shows that authored children are kept too.
  EXPECT_EQ(game.FindObject("Garden")->Children().size(), 1u) << "the authored objects are the nodes'";
  EXPECT_NE(leaf->Find("Nest"), nullptr);
  // glTF matrices are stored column by column, so the translation is in elements 13 to 15: x = 4
  // in the file, -4 once mirrored.
  EXPECT_NEAR(leaf->Parent()->localPosition.x, -4, 1e-5) << "from the node's matrix";
  EXPECT_EQ(leaf->layer, 3) << "built objects take the layer of the object they are built under";
  EXPECT_EQ(game.FindObject("Garden/Tree/Node 2")->GetComponent<MeshRenderer>(), nullptr);

  auto* renderer = leaf->GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_TRUE(renderer->IsActiveAndEnabled());
  const Mesh& mesh = *renderer->mesh;
  ASSERT_EQ(mesh.vertices.size(), 3u);
  EXPECT_EQ(mesh.vertices[1].px, -1);
  EXPECT_NEAR(mesh.vertices[0].nz, 1, 1e-5) << "missing normals are made, facing the file's front (+z)";
  // Mirroring one axis reverses the winding of a triangle, so the index order has to change with
  // the positions or front and back would swap.
  EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 2, 1})) << "wound clockwise once mirrored";
  const Material& material = *renderer->materials.at(0);
  EXPECT_EQ(material.shader, "Lit");
  EXPECT_NEAR(material.GetColor("_Color").y, 0.8f, 1e-6);
  // Comes from the file's alphaMode "MASK", whose alphaCutoff of 0.25 must arrive alongside it.
  EXPECT_EQ(material.GetFloat("_Mode"), 1);
  EXPECT_EQ(material.GetFloat("_Cutoff"), 0.25f);
  EXPECT_EQ(material.GetFloat("_Cull", 2), 0) << "double-sided";

  // Built again from code, it shares the meshes and materials.
  std::vector<SceneObject*> again = model->Instantiate(game.Engine(), nullptr);
  ASSERT_EQ(again.size(), 1u);
  // Compares addresses, not contents: an equal copy of the mesh would fail.
  EXPECT_EQ(again[0]->Find("Trunk")->GetComponent<MeshRenderer>()->mesh.Get(), model->Meshes()[0].Get());
  EXPECT_EQ(game.Errors(), 0);
}

TEST(Model, RefusesAFileItCannotUseWithItsNameAndTheFaultLoggedOnce) {
  RegisterRenderTypes();
  testing_support::TestGame game;
  // An extension the file lists as required must be understood by a loader, so a made-up one
  // forces a refusal although the geometry is sound.
  game.Write("models/odd.gltf", TriangleModel(R"([{"name": "A", "mesh": 0}])",
                                              R"("extensionsRequired": ["EXT_made_up"], "extensionsUsed": ["EXT_made_up"],)"));
  std::string overrun = TriangleModel(R"([{"name": "A", "mesh": 0}])");
  // The pattern is 10 characters long and the first match is the position accessor. Nine positions
  // need 9 x 12 = 108 bytes, while its view holds 36.
  overrun.replace(overrun.find("\"count\": 3"), 10, "\"count\": 9");
  game.Write("models/overrun.gltf", overrun);
  // Node 0 has node 1 as child and node 1 has node 0, so a walk up the parents would never end.
  std::string cycle = TriangleModel(R"([{"name": "A", "children": [1]}, {"name": "B", "children": [0]}])");
  game.Write("models/cycle.gltf", cycle);
  // No file is written for "Gone", which makes it the missing-file case.
  game.Write("assets/models.json", R"([{"$type": "Model", "$name": "Odd", "file": "models/odd.gltf"},
    {"$type": "Model", "$name": "Overrun", "file": "models/overrun.gltf"},
    {"$type": "Model", "$name": "Cycle", "file": "models/cycle.gltf"},
    {"$type": "Model", "$name": "Gone", "file": "models/gone.glb"}])");
  game.Write("scenes/start.json", R"({"objects": [
    {"name": "One", "components": [{"$type": "ModelInstance", "model": "Odd"}]},
    {"name": "Two", "components": [{"$type": "ModelInstance", "model": "Odd"}]}]})");
  game.Start();
  game.Load("start");
  EXPECT_TRUE(game.FindObject("One")->Children().empty());
  // Must be checked before the loop below, which loads the other broken models; up to here the
  // scene has used only "Odd", twice.
  EXPECT_EQ(game.Errors(), 1) << "once for the model, however often it is used";
  const std::string& error = game.Asset<Model>("Odd")->Error();
  EXPECT_NE(error.find("odd.gltf"), std::string::npos) << error;
  EXPECT_NE(error.find("EXT_made_up"), std::string::npos) << error;

  const std::pair<const char*, const char*> faults[] = {
      {"Overrun", "past the end"}, {"Cycle", "own ancestor"}, {"Gone", "no such file"}};
  for (const auto& [name, fault] : faults) {
    Model* model = game.Asset<Model>(name);
    EXPECT_FALSE(model->Load());
    EXPECT_NE(model->Error().find(fault), std::string::npos) << model->Error();
    // A refused model exposes no meshes, even when the fault lies in the nodes and the geometry
    // could be read, as with "Cycle".
    EXPECT_TRUE(model->Meshes().empty());
  }
}

TEST(Model, EverySampleOfTheTestModelsLoadsOrIsRefusedWithAMessage) {
  RegisterRenderTypes();
  testing_support::TestGame game;
  game.Start();
  const std::filesystem::path roots[] = {"/usr/share/assimp/models/glTF", "/usr/share/assimp/models/glTF2"};
  std::vector<std::filesystem::path> files;
  for (const std::filesystem::path& root : roots) {
    ASSERT_TRUE(std::filesystem::is_directory(root)) << root << " (package assimp-testmodels)";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const std::string extension = entry.path().extension().string();
      if (extension == ".gltf" || extension == ".glb") files.push_back(entry.path());
    }
  }
  // Directory iteration has no specified order; sorting makes runs and their messages comparable.
  std::sort(files.begin(), files.end());
  ASSERT_GT(files.size(), 20u);
  int skinned = 0, shaped = 0, animated = 0;

  int loaded = 0;
  SceneObject* shelf = game.Engine().CreateObject("Shelf");
  std::map<std::string, bool> outcome;
  for (const std::filesystem::path& file : files) {
    Model* model = game.Engine().assets.Create<Model>(file.string());
    model->file = file.string();
    bool ok = false;
    // If Load throws, the flag stays false and the file is treated as refused below, where a
    // message is still demanded.
    EXPECT_NO_THROW(ok = model->Load()) << file;
    outcome[file.lexically_relative("/usr/share/assimp/models").string()] = ok;
    if (ok) {
      ++loaded;
      EXPECT_TRUE(model->Error().empty());
      std::vector<SceneObject*> built;
      EXPECT_NO_THROW(built = model->Instantiate(game.Engine(), shelf)) << file;
      for (SceneObject* top : built) {
        // Counts top-level objects, not files: a model with two skinned roots adds two. The
        // animation count below goes up by at most one for each file.
        if (auto* renderer = top->GetComponentInChildren<SkinnedMeshRenderer>()) {
          ++skinned;
          EXPECT_FALSE(renderer->bones.empty()) << file;
        }
        if (auto* renderer = top->GetComponentInChildren<MeshRenderer>(); renderer && renderer->BlendShapeCount() > 0) ++shaped;
      }
      animated += model->Animations().empty() ? 0 : 1;
    } else {
      EXPECT_NE(model->Error().find(file.string()), std::string::npos) << model->Error();
      // The margin of 10 characters rules out a message that is little more than the path.
      EXPECT_GT(model->Error().size(), file.string().size() + 10) << "says what is wrong: " << model->Error();
    }
  }
  // Everything built draws, seen from far enough to have all of it in view.
  SceneObject* eye = game.Engine().CreateObject("Eye");
  eye->localPosition = {0, 0, -60};
  eye->AddComponent<Camera>();
  HeadlessWindow().Attach(game.Engine());
  EXPECT_NO_THROW(HeadlessWindow().Screenshot());
  EXPECT_GT(HeadlessWindow().Renderer().LastFrameStats().meshes, 0);

  // The keys are paths relative to the sample folder. A sample that is absent makes at() throw, so
  // the test fails instead of skipping it.
  EXPECT_TRUE(outcome.at("glTF2/BoxTextured-glTF-Binary/BoxTextured.glb"));
  EXPECT_TRUE(outcome.at("glTF2/simple_skin/simple_skin.gltf"));
  EXPECT_TRUE(outcome.at("glTF2/glTF-Sample-Models/AnimatedMorphCube-glTF/AnimatedMorphCube.gltf"));
  EXPECT_FALSE(outcome.at("glTF2/MissingBin/BoxTextured.gltf")) << "no buffer";
  EXPECT_FALSE(outcome.at("glTF2/IndexOutOfRange/IndexOutOfRange.gltf"));
  EXPECT_FALSE(outcome.at("glTF/BoxTextured-glTF/BoxTextured.gltf")) << "glTF 1.0";
  EXPECT_GE(skinned, 1) << "the skinned sample is drawn by its bones";
  EXPECT_GE(shaped, 1) << "the morph sample has its blend shapes";
  EXPECT_GE(animated, 2);
  std::cout << loaded << " of " << files.size() << " samples load; the rest are refused\n";
}

/// A small scene in the picture-book look, written to the build folder for a person to look at.
TEST(Model, PictureBookScene) {
  RegisterRenderTypes();
  testing_support::TestGame game;
  game.Write("assets/look.json", R"([
    {"$type": "Model", "$name": "Crate", "file": "/usr/share/assimp/models/glTF2/BoxTextured-glTF/BoxTextured.gltf"},
    {"$type": "Mesh", "$name": "Ball", "shape": "Sphere", "segments": 18},
    {"$type": "Mesh", "$name": "Block", "shape": "Box", "size": [1, 1.4, 1]},
    {"$type": "Mesh", "$name": "Ground", "shape": "Quad", "size": [400, 1, 400]},
    {"$type": "Material", "$name": "Grass", "shader": "Lit", "colors": [{"name": "_Color", "value": "#9BD67A"}]},
    {"$type": "Material", "$name": "Coral", "shader": "Lit", "colors": [{"name": "_Color", "value": "#FF8A7A"}]},
    {"$type": "Material", "$name": "Sunny", "shader": "Lit", "colors": [{"name": "_Color", "value": "#FFD34D"}]},
    {"$type": "Material", "$name": "Glass", "shader": "Lit", "floats": [{"name": "_Mode", "value": 2}],
     "colors": [{"name": "_Color", "value": "#7AC8FF80"}]},
    {"$type": "Material", "$name": "Sky", "shader": "Sky", "colors": [{"name": "_SkyTop", "value": "#5AA9F0"},
      {"name": "_SkyHorizon", "value": "#DDF1FF"}, {"name": "_SkyBottom", "value": "#B9D9A0"}]}])");
  game.Write("scenes/start.json", R"({"objects": [
    {"name": "Eye", "position": [0, 2.2, -6], "rotation": [14, 0, 0],
     "components": [{"$type": "Camera", "clearMode": "Skybox", "fieldOfView": 55}, {"$type": "Skybox", "material": "Sky"}]},
    {"name": "Sun", "rotation": [50, -35, 0],
     "components": [{"$type": "Light", "fogColor": "#DDF1FF", "fogDensity": 0.012}]},
    {"name": "Ground", "components": [{"$type": "MeshRenderer", "mesh": "Ground", "materials": ["Grass"]}]},
    {"name": "Crate", "position": [-1.4, 0.5, 0], "rotation": [0, 25, 0],
     "components": [{"$type": "ModelInstance", "model": "Crate"}, {"$type": "BlobShadow", "size": [1.6, 1.6]}]},
    {"name": "Ball", "position": [1.2, 0.9, 0.6], "scale": [1.2, 1.2, 1.2],
     "components": [{"$type": "MeshRenderer", "mesh": "Ball", "materials": ["Coral"]}, {"$type": "BlobShadow", "size": [1.2, 1.2]}]},
    {"name": "Tower", "position": [0.1, 0.7, 2.5], "rotation": [0, 40, 0],
     "components": [{"$type": "MeshRenderer", "mesh": "Block", "materials": ["Sunny"]}, {"$type": "BlobShadow", "size": [1.5, 1.5]}]},
    {"name": "Bubble", "position": [0, 1.4, -1.5], "scale": [0.8, 0.8, 0.8],
     "components": [{"$type": "MeshRenderer", "mesh": "Ball", "materials": ["Glass"]}, {"$type": "BlobShadow", "size": [0.8, 0.8]}]}
  ]})");
  game.Start();
  HeadlessWindow().Attach(game.Engine());
  game.Load("start");
  const Image shot = HeadlessWindow().Screenshot();
  EXPECT_EQ(game.Errors(), 0);
  // Ground, crate, ball, tower and bubble make five; the sky and the blob shadows do not add to
  // this count.
  EXPECT_EQ(HeadlessWindow().Renderer().LastFrameStats().meshes, 5);
  const std::filesystem::path folder = NELVA_SCREENSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::vector<std::uint8_t> png = EncodePng(shot);
  // The temporary stream is closed at the end of the statement, which flushes the file. Binary
  // mode keeps the PNG bytes from being changed by newline translation.
  std::ofstream(folder / "picture_book_scene.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

/// What a frame of many lit triangles costs with software rendering, for the record: about a camp's worth
/// (30k) and three times that.
TEST(Model, FrameTimeOfManyTriangles) {
  RegisterRenderTypes();
  testing_support::TestGame game;
  game.Start();
  SceneObject* eye = game.Engine().CreateObject("Eye");
  eye->localPosition = {0, 3, -12};
  eye->localRotation = maths::Euler({12, 0, 0});
  eye->AddComponent<Camera>()->clearMode = ClearMode::Color;
  Mesh* ball = Mesh::Create("ball");
  // The two pole rows give 36 triangles each and the 16 rows between them 72 each: 72 + 1152 =
  // 1224.
  ball->MakeSphere(1, 36);  // 36 x 18: 1224 triangles
  const int triangles = static_cast<int>(ball->indices.size() / 3);
  HeadlessWindow().Attach(game.Engine());
  Renderer& renderer = HeadlessWindow().Renderer();
  int balls = 0;
  // The ball count carries over between rounds, so the second adds 56 to the first 25. That gives
  // 25 x 1224 = 30600 and 81 x 1224 = 99144 triangles.
  for (const int wanted : {25, 81}) {
    for (; balls < wanted; ++balls) {
      SceneObject* object = game.Engine().CreateObject("Ball");
      // Rows of nine, centred on x: ball 13 has column 13 % 9 - 4 = 0 and row 13 / 9 = 1, so it
      // stands at x 0, z 1.2. The row division is meant to be a whole-number one.
      object->localPosition = {static_cast<float>(balls % 9 - 4) * 0.9f, 0.5f, static_cast<float>(balls / 9) * 1.2f};
      object->AddComponent<MeshRenderer>()->mesh = ball;
    }
    HeadlessWindow().Screenshot();  // compiles and uploads first
    const auto start = std::chrono::steady_clock::now();
    constexpr int kFrames = 10;
    for (int frame = 0; frame < kFrames; ++frame) HeadlessWindow().Screenshot();
    // Waits for the device to finish outstanding work before the clock is read, so none of it
    // escapes the measurement.
    renderer.Device().Finish();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
    // Holds only while every ball is drawn in full; moving the camera or the grid so that one
    // drops out of the frame can break it. The time itself is printed and not checked, so a slow
    // machine does not fail the test.
    EXPECT_EQ(renderer.LastFrameStats().triangles, wanted * triangles);
    std::cout << fmt::format("{} triangles: {:.1f} ms a frame at 540x960, read back included\n", wanted * triangles, ms);
  }
}

}  // namespace
