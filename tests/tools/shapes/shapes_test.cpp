/*
 * Builds scenes from JSON shape recipes and checks what comes out: error messages with their
 * lines, meshes, animations, glTF binaries and the game's own models. Recipe text goes through
 * parse_json and build_scene, and files through load_recipe; both ways give a Scene, which is
 * examined directly or written by to_glb and read back with tinygltf. Mistakes in a recipe arrive
 * as a RecipeError, whose text the tests compare. The last tests read the game's content folder,
 * so editing a model there can fail them.
 */
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "geometry.h"
#include "glb.h"
#include "json_lines.h"
#include "preview.h"
#include "recipe.h"

namespace nelva::shapes {
namespace {

// Gives the message of the RecipeError that `text` causes, or an empty string if it builds. The
// file name is only a label for the messages: nothing is read from disk. Other exceptions pass
// through and fail the test.
std::string error_of(const std::string& text) {
  try {
    build_scene(parse_json(text, "bad.shape.json"));
  } catch (const RecipeError& error) {
    return error.what();
  }
  return "";
}

// Six times the enclosed volume: positive when every triangle faces out, as back-face culling needs.
float signed_volume(const Shaded& mesh, const glm::mat4& matrix) {
  // Each triangle and the world's origin span a tetrahedron, and for a closed mesh the signed sum
  // does not depend on where the origin lies. The matrix is applied to the corners, so one that
  // mirrors also flips the sign.
  float volume = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    glm::vec3 a = glm::vec3(matrix * glm::vec4(mesh.positions[mesh.indices[i]], 1));
    glm::vec3 b = glm::vec3(matrix * glm::vec4(mesh.positions[mesh.indices[i + 1]], 1));
    glm::vec3 c = glm::vec3(matrix * glm::vec4(mesh.positions[mesh.indices[i + 2]], 1));
    // For corners at (1, 0, 0), (0, 1, 0) and (0, 0, 1) this adds 1, six times the tetrahedron's
    // 1/6; the reverse order adds -1.
    volume += glm::dot(a, glm::cross(b, c));
  }
  return volume;
}

TEST(ShapeRecipes, ReportTheLineOfAColourMissingFromThePalette) {
  std::string recipe =
      std::string("{\n  \"palette\": {\"red\": \"#ff0000\"},\n  \"parts\": [\n    {\n") +
      "      \"name\": \"ball\",\n      \"colour\": \"blue\",\n      \"shape\": {\"type\": \"sphere\"}\n    }\n  ]\n}\n";
  EXPECT_EQ(error_of(recipe), "bad.shape.json:6: \"blue\" is not in the palette");
}

TEST(ShapeRecipes, ReportAMisspeltKeyWithItsLine) {
  std::string recipe =
      "{\"palette\": {\"red\": \"#ff0000\"},\n\"parts\": [{\"name\": \"ball\", \"colour\": \"red\",\n"
      "\"shape\": {\"type\": \"sphere\",\n\"radiuss\": 2}}]}";
  EXPECT_EQ(error_of(recipe), "bad.shape.json:4: unknown key \"radiuss\"");
}

TEST(ShapeRecipes, ReportTheLineOfBrokenJson) {
  std::string error = error_of("{\"palette\": {\"red\": \"#ff0000\"},\n\n\"parts\": [,]}");
  EXPECT_TRUE(error.starts_with("bad.shape.json:3: not JSON")) << error;
}

TEST(ShapeRecipes, RefuseANameUsedTwice) {
  std::string recipe = R"({"palette": {"red": "#ff0000"}, "parts": [
    {"name": "ear_l", "colour": "red", "shape": {"type": "sphere"}, "mirror": true},
    {"name": "ear_r", "colour": "red", "shape": {"type": "sphere"}}]})";
  EXPECT_EQ(error_of(recipe), "bad.shape.json:3: the name \"ear_r\" is used twice");
}

TEST(ShapeRecipes, MirrorMovesThePartAcrossAndKeepsItsFacesOutward) {
  // The part is off centre, turned about three axes and has three unequal radii, so a mirror that
  // gets the position or the rotation wrong does not match by chance.
  std::string recipe = R"({"palette": {"red": "#ff0000"}, "parts": [
    {"name": "ear_l", "colour": "red", "position": [1, 2, 3], "rotation": [10, 30, 20],
     "shape": {"type": "sphere", "radii": [0.5, 0.2, 0.3]}, "mirror": true}]})";
  Scene scene = build_scene(parse_json(recipe, "mirror.shape.json"));
  ASSERT_EQ(scene.nodes.size(), 2u);
  EXPECT_EQ(scene.nodes[1].name, "ear_r");
  std::vector<glm::mat4> world = world_matrices(scene);
  for (int n = 0; n < 2; ++n) {
    const SceneMesh& mesh = scene.meshes[static_cast<std::size_t>(scene.nodes[static_cast<std::size_t>(n)].mesh)];
    EXPECT_GT(signed_volume(mesh.shaded, world[static_cast<std::size_t>(n)]), 0) << scene.nodes[static_cast<std::size_t>(n)].name;
  }
  // Each vertex of the left ear has its twin at -x on the right.
  const Shaded& left = scene.meshes[0].shaded;
  const Shaded& right = scene.meshes[1].shaded;
  ASSERT_EQ(left.positions.size(), right.positions.size());
  // Vertex 5 stands for the rest. The comparison relies on both meshes keeping their vertices in
  // the same order.
  glm::vec3 p = glm::vec3(world[0] * glm::vec4(left.positions[5], 1));
  glm::vec3 q = glm::vec3(world[1] * glm::vec4(right.positions[5], 1));
  EXPECT_NEAR(p.x, -q.x, 1e-4);
  EXPECT_NEAR(p.y, q.y, 1e-4);
  EXPECT_NEAR(p.z, q.z, 1e-4);
}

TEST(ShapeGeometry, EveryPrimitiveIsClosedAndFacesOutward) {
  // The list includes edge cases: a cylinder with a radius of 0 at one end, which closes in a
  // point, and an outline with a notch at (0.5, 0.4), where triangles that ignored it would lie
  // outside.
  std::vector<std::pair<const char*, Mesh>> shapes = {
      {"box", box({1, 2, 3}, 0.2f, 2)},
      {"sharp box", box({1, 1, 1}, 0, 1)},
      {"ellipsoid", ellipsoid({1, 2, 1}, 12, 8)},
      {"cylinder", cylinder(0.5f, 0.3f, 1, 10, true)},
      {"cone", cylinder(0.5f, 0, 1, 10, true)},
      {"capsule", capsule(0.3f, 1.5f, 10, 6)},
      {"torus", torus(1, 0.25f, 12, 8)},
      {"extrusion", extrusion({{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.4f}, {0, 1}}, 0.3f, 0.05f)},
      {"tube", tube({{0, 0, 0}, {0, 1, 0.3f}, {0.2f, 2, 0}}, {0.3f, 0.2f, 0.1f}, 8, 2, Caps::round, {1, 1})},
  };
  for (auto& [name, mesh] : shapes) {
    // Vertices at the same place have to become one index first; otherwise the edges along a seam
    // would differ in their indices and look open.
    mesh.weld();
    Shaded shaded = shade(mesh, 50);
    EXPECT_GT(signed_volume(shaded, glm::mat4(1)), 0) << name;
    // Closed: every edge is shared by exactly two triangles, running opposite ways.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    // Edges keep their direction: triangle (4, 7, 9) counts 4-7, 7-9 and 9-4, and its neighbour
    // across the first must supply 7-4.
    for (glm::uvec3 t : mesh.triangles)
      for (int k = 0; k < 3; ++k) ++edges[{t[k], t[(k + 1) % 3]}];
    for (const auto& [edge, count] : edges) {
      EXPECT_EQ(count, 1) << name;
      EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << name << " has an open edge";
    }
  }
}

TEST(ShapeGeometry, PaintCutsTrianglesAlongItsBorder) {
  // Few segments and rings leave large triangles, so the stripes' borders run through them and not
  // just along their edges.
  std::string recipe = R"({"palette": {"white": "#ffffff", "black": "#000000"}, "parts": [
    {"name": "body", "colour": "white", "shape": {"type": "sphere", "segments": 8, "rings": 4},
     "paint": [{"type": "stripes", "colour": "black", "axis": "y", "period": 0.3, "width": 0.5}]}]})";
  Scene scene = build_scene(parse_json(recipe, "paint.shape.json"));
  const Shaded& mesh = scene.meshes[0].shaded;
  EXPECT_TRUE(scene.meshes[0].vertex_colours);
  // No triangle is left straddling a border: its three corners have one colour.
  int black = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    EXPECT_EQ(mesh.colours[mesh.indices[i]], mesh.colours[mesh.indices[i + 1]]);
    EXPECT_EQ(mesh.colours[mesh.indices[i]], mesh.colours[mesh.indices[i + 2]]);
    if (mesh.colours[mesh.indices[i]] == glm::vec3(0)) ++black;
  }
  // A mesh left entirely white would pass the loop above, so some black has to be found.
  EXPECT_GT(black, 0);
  EXPECT_GT(signed_volume(mesh, glm::mat4(1)), 0);
}

TEST(ShapeOutput, IsTheSameBytesEachTimeAndReadsBackWithNamesWeightsAndMorphs) {
  Scene first = load_recipe(NELVA_SHAPES_TESTS_DIR "/arm.shape.json");
  Scene second = load_recipe(NELVA_SHAPES_TESTS_DIR "/arm.shape.json");
  std::vector<unsigned char> bytes = to_glb(first);
  ASSERT_EQ(bytes, to_glb(second));

  tinygltf::Model model;
  tinygltf::TinyGLTF loader;
  std::string error, warning;
  // tinygltf reads the bytes back on its own, so the checks on `model` cover what a loader sees
  // and not what the Scene holds.
  ASSERT_TRUE(loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size()))) << error;
  for (const tinygltf::Node& node : model.nodes) EXPECT_FALSE(node.name.empty());
  ASSERT_EQ(model.skins.size(), 1u);
  EXPECT_EQ(model.skins[0].joints.size(), 3u);
  ASSERT_EQ(model.animations.size(), 1u);
  EXPECT_EQ(model.animations[0].name, "wave");

  const tinygltf::Mesh* arm = nullptr;
  for (const tinygltf::Mesh& mesh : model.meshes)
    if (mesh.name == "arm") arm = &mesh;
  ASSERT_NE(arm, nullptr);
  ASSERT_EQ(arm->primitives[0].targets.size(), 2u);
  // Core glTF has no field for the names of morph targets; by convention they go in the mesh's
  // extras, in the order of the targets.
  const tinygltf::Value& names = arm->extras.Get("targetNames");
  ASSERT_TRUE(names.IsArray());
  EXPECT_EQ(names.Get(0).Get<std::string>(), "flex");
  EXPECT_EQ(names.Get(1).Get<std::string>(), "thin");

  // The smooth skin shares each vertex between bones, and the shares add up to 1.
  const SceneMesh& skinned = first.meshes[0];
  bool shared = false;
  for (glm::vec4 w : skinned.weights) {
    EXPECT_NEAR(w.x + w.y + w.z + w.w, 1.0f, 1e-6f);
    // One vertex with more than 0.05 on its second bone is enough; weights of 1, 0, 0, 0
    // throughout would pass the sum but not this.
    shared = shared || w.y > 0.05f;
  }
  EXPECT_TRUE(shared);
}

// A skinned model is one mesh with one material, since the dressing reaches one renderer of it; a body's parts each
// read one cell of its mask, the parts without any the cell that is never hidden.
TEST(ShapeOutput, MergesASkinnedModelIntoOneMeshAndGivesEachMaskedPartItsCell) {
  // The mirrored arm gives two parts that share one "uv", while the eye has none and must get the
  // default cell at (0.125, 0.875).
  std::string recipe = R"({"name": "doll", "palette": {"skin": "#f0b48c", "eye": "#202020"},
    "bones": [{"name": "root", "position": [0, 0, 0]}],
    "parts": [
      {"name": "arm_l", "colour": "skin", "uv": [0.625, 0.375], "mirror": true, "shape": {"type": "capsule"}},
      {"name": "eye", "colour": "eye", "shape": {"type": "sphere"},
       "morphs": [{"name": "blink", "deform": [{"type": "scale", "centre": [0, 0, 0], "radius": 1, "factor": [1, 0.1, 1]}]}]}]})";
  Scene scene = build_scene(parse_json(recipe, "doll.shape.json"));
  ASSERT_EQ(scene.meshes.size(), 1u);
  const SceneMesh& doll = scene.meshes[0];
  // Coordinates and offsets are held by vertex index, so their lengths are asserted before the
  // loop below uses one index for both.
  ASSERT_EQ(doll.uvs.size(), doll.shaded.positions.size());
  ASSERT_EQ(doll.morphs.size(), 1u);
  ASSERT_EQ(doll.morphs[0].offsets.size(), doll.shaded.positions.size());
  std::map<std::pair<float, float>, std::size_t> cells;
  std::size_t blinking = 0;
  for (std::size_t v = 0; v < doll.uvs.size(); ++v) {
    // Floats work as keys here: 0.625, 0.375, 0.125 and 0.875 have exact binary forms, and each
    // vertex is expected to carry its part's value unchanged.
    ++cells[{doll.uvs[v].x, doll.uvs[v].y}];
    if (glm::length(doll.morphs[0].offsets[v]) > 0) {
      ++blinking;
      EXPECT_EQ(doll.uvs[v], glm::vec2(0.125f, 0.875f)) << "only the eye blinks";
    }
  }
  EXPECT_GT(blinking, 0u);
  // Asserted before the lookups below, where operator[] would quietly add a missing cell with a
  // count of 0.
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_GT(cells[std::make_pair(0.625f, 0.375f)], cells[std::make_pair(0.125f, 0.875f)]) << "both arms read their cell";
  EXPECT_NE(doll.shaded.colours.front(), doll.shaded.colours.back()) << "the skin and the eye keep their colours";

  std::vector<unsigned char> bytes = to_glb(scene);
  tinygltf::Model model;
  tinygltf::TinyGLTF loader;
  std::string error, warning;
  ASSERT_TRUE(loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size()))) << error;
  // Two palette colours fit in one material because they travel as vertex colours, in COLOR_0.
  ASSERT_EQ(model.materials.size(), 1u);
  ASSERT_EQ(model.meshes.size(), 1u);
  EXPECT_EQ(model.meshes[0].name, "doll");
  const std::map<std::string, int>& attributes = model.meshes[0].primitives[0].attributes;
  EXPECT_TRUE(attributes.count("TEXCOORD_0") && attributes.count("COLOR_0") && attributes.count("JOINTS_0"));
  EXPECT_EQ(model.skins[0].joints.size(), 1u);

  // A skinned model without texture coordinates is one mesh too, and writes none; a model without a skeleton
  // keeps one mesh a part and one material a colour.
  Scene arm = load_recipe(NELVA_SHAPES_TESTS_DIR "/arm.shape.json");
  ASSERT_EQ(arm.meshes.size(), 1u);
  EXPECT_TRUE(arm.meshes[0].uvs.empty());
  Scene rigid = build_scene(parse_json(R"({"palette": {"red": "#ff0000", "blue": "#0000ff"}, "parts": [
    {"name": "ball", "colour": "red", "shape": {"type": "sphere"}},
    {"name": "box", "colour": "blue", "shape": {"type": "box"}}]})",
                                       "rigid.shape.json"));
  EXPECT_EQ(rigid.meshes.size(), 2u);
  EXPECT_EQ(rigid.materials.size(), 2u);

  EXPECT_EQ(error_of(R"({"palette": {"skin": "#f0b48c"}, "bones": [{"name": "root", "position": [0, 0, 0]}], "parts": [
    {"name": "arm", "colour": "skin", "uv": [1.5, 0], "shape": {"type": "sphere"}}]})"),
            "bad.shape.json:2: a texture coordinate is between 0 and 1");
  EXPECT_EQ(error_of(R"({"palette": {"skin": "#f0b48c"}, "parts": [
    {"name": "arm", "colour": "skin", "uv": [0.5, 0.5], "shape": {"type": "sphere"}}]})"),
            "bad.shape.json:2: texture coordinates are for skinned bodies, and the model has no \"bones\"");
}

// The temporary stream is closed at the end of the statement, so the text is written out before a
// recipe is loaded.
void write_file(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

const char* two_bones =
    R"("bones": [{"name": "hip", "position": [0, 1, 0]}, {"name": "knee", "parent": "hip", "position": [0, -0.5, 0]}])";

TEST(ShapeRecipes, TakeBonesAndAnimationsFromAnIncludedFileAndReportItsLines) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "shapes_include_test";
  std::filesystem::create_directories(dir);
  write_file(dir / "rig.json", std::string("{") + two_bones + R"(,
    "animations": [{"name": "kick", "channels": [{"node": "knee", "keys": [[0, [0, 0, 0]], [1, [40, 0, 0]]]}]}]})");
  write_file(dir / "leg.shape.json", R"({"palette": {"red": "#ff0000"}, "bones": "rig.json", "animations": "rig.json",
    "parts": [{"name": "shin", "colour": "red", "bone": "knee", "shape": {"type": "sphere"}}]})");
  Scene scene = load_recipe((dir / "leg.shape.json").string());
  ASSERT_EQ(scene.joints.size(), 2u);
  EXPECT_EQ(scene.nodes[static_cast<std::size_t>(scene.joints[1])].name, "knee");
  ASSERT_EQ(scene.animations.size(), 1u);
  EXPECT_EQ(scene.animations[0].channels[0].node, scene.joints[1]);

  // A mistake in the shared file is reported in that file, and a missing section where it is asked for.
  write_file(dir / "rig.json", "{\"bones\": [\n{\"name\": \"hip\", \"parent\": \"nobody\"}]}");
  write_file(dir / "leg.shape.json", "{\"palette\": {\"red\": \"#ff0000\"},\n\"bones\": \"rig.json\", \"parts\": []}");
  // error_of builds from text alone, so the file cases catch the error themselves; ADD_FAILURE
  // marks the case where nothing is thrown.
  try {
    load_recipe((dir / "leg.shape.json").string());
    ADD_FAILURE() << "a bad bone in the shared file was taken";
  } catch (const RecipeError& error) {
    EXPECT_EQ(std::string(error.what()), (dir / "rig.json").string() + ":2: no bone \"nobody\" is named before this");
  }
  // This recipe brings its own bones, so the broken bone still in rig.json is not reached and the
  // missing section is what fails.
  write_file(
      dir / "leg.shape.json",
      "{\"palette\": {\"red\": \"#ff0000\"}, \"bones\": [{\"name\": \"hip\"}],\n\"animations\": \"rig.json\", \"parts\": []}");
  try {
    load_recipe((dir / "leg.shape.json").string());
    ADD_FAILURE() << "a missing section was taken";
  } catch (const RecipeError& error) {
    EXPECT_EQ(std::string(error.what()), (dir / "leg.shape.json").string() + ":2: \"rig.json\" has no \"animations\"");
  }
  std::filesystem::remove_all(dir);
}

// Wraps one animation in a recipe with the two bones; a RecipeError goes on to the caller.
Scene with_animation(const std::string& animation) {
  return build_scene(parse_json(
      std::string(R"({"palette": {"red": "#ff0000"}, )") + two_bones +
          R"(, "parts": [{"name": "leg", "colour": "red", "shape": {"type": "sphere"}}], "animations": [)" + animation + "]}",
      "anim.shape.json"));
}

TEST(ShapeAnimations, MoveLoopAndFollowASmoothCurveThroughTheKeys) {
  // Moves are offsets from the rest place; a loop closes every channel with its first key at the loop's length.
  Scene scene = with_animation(R"({"name": "hop", "loop": 1, "channels": [
    {"node": "hip", "keys": [[0, [0, 0, 10]], [0.5, [0, 0, -10]]], "moves": [[0, [0, 0, 0]], [0.5, [0, 0.2, 0]]]}]})");
  const Animation& hop = scene.animations[0];
  ASSERT_EQ(hop.channels.size(), 2u);
  EXPECT_EQ(hop.channels[0].path, Channel::Path::rotation);
  // The recipe's keys stop at 0.5; the third time is the closing key added at the loop's length.
  EXPECT_EQ(hop.channels[0].times, (std::vector<float>{0, 0.5f, 1}));
  EXPECT_EQ(hop.channels[0].rotations.front(), hop.channels[0].rotations.back());
  EXPECT_EQ(hop.channels[1].path, Channel::Path::translation);
  EXPECT_NEAR(hop.channels[1].translations[1].y, 1.2f, 1e-6f);

  // Smoothed, the curve still passes through every key, is written 30 keys a second, and its slope at the loop's seam
  // is the same on both sides.
  Scene smooth = with_animation(R"({"name": "sway", "loop": 2, "smooth": true, "channels": [
    {"node": "knee", "keys": [[0, [0, 0, 0]], [0.5, [20, 0, 0]], [1, [10, 0, 0]]]}]})");
  const Channel& sway = smooth.animations[0].channels[0];
  // 2 s at 30 keys a second make 60 steps, which need 61 keys with both ends counted.
  EXPECT_EQ(sway.times.size(), 61u);
  auto angle_at = [&](float time) {
    auto at = std::find_if(sway.times.begin(), sway.times.end(), [&](float t) { return std::abs(t - time) < 1e-4f; });
    EXPECT_NE(at, sway.times.end()) << time;
    glm::quat q = sway.rotations[static_cast<std::size_t>(at - sway.times.begin())];
    // Holds for turns about x alone: at 20 degrees q.x is sin 10 and q.w is cos 10, so atan2 gives
    // 10 and doubling it 20.
    return glm::degrees(2 * std::atan2(q.x, q.w));
  };
  EXPECT_NEAR(angle_at(0.5f), 20, 1e-3f);
  EXPECT_NEAR(angle_at(1), 10, 1e-3f);
  // One-sided slopes from three keys on each side of the seam (second order, keys 1/30 s apart).
  float h = 1.0f / 30;
  // For a steady slope s starting from 0 the three angles are 0, sh and 2sh, which give (4sh -
  // 2sh) / 2h = s; the line for `before` is the same formula run backwards.
  float after = (-3 * angle_at(0) + 4 * angle_at(h) - angle_at(2 * h)) / (2 * h);
  float before = (3 * angle_at(2) - 4 * angle_at(2 - h) + angle_at(2 - 2 * h)) / (2 * h);
  EXPECT_NEAR(after, before, 1.0f);
  EXPECT_NEAR(after, 20.0f / 3, 1.0f);  // (20 - 10) / 1.5 s: the keys either side of the seam
  EXPECT_LT(angle_at(0.1f), 20);

  // The cases sit on the limits: a key exactly at the loop's end is already too late, since the
  // closing key goes there, and two keys at the same time do not rise.
  for (const auto& [animation, error] : std::vector<std::pair<std::string, std::string>>{
           {R"({"name": "a", "loop": 1, "channels": [{"node": "hip", "keys": [[0, [0, 0, 0]], [1, [0, 0, 0]]]}]})",
            "a looping animation's keys come before its loop's end"},
           {R"({"name": "a", "channels": [{"node": "hip", "moves": [[0.5, [0, 0, 0]], [0.5, [0, 1, 0]]]}]})",
            "key times must rise"},
           {R"({"name": "a", "channels": [{"node": "hip"}]})", "a channel needs \"keys\" (turns) or \"moves\""},
       }) {
    try {
      with_animation(animation);
      ADD_FAILURE() << animation;
    } catch (const RecipeError& caught) {
      EXPECT_TRUE(std::string(caught.what()).ends_with(error)) << caught.what();
    }
  }
}

TEST(ShapePreview, SamplesAnAnimationBetweenItsKeysAndHoldsItsEnds) {
  Scene arm = load_recipe(NELVA_SHAPES_TESTS_DIR "/arm.shape.json");
  const Animation& wave = arm.animations[0];  // the elbow: 0, 60 and 0 degrees about z at 0, 0.5 and 1 s
  // Halfway from 0 to 60 the elbow stands at 30; times of -1 and 5 lie outside the clip and take
  // the first and last key.
  for (auto [time, degrees] : std::vector<std::pair<float, float>>{{0.25f, 30}, {0.5f, 60}, {0.75f, 30}, {-1, 0}, {5, 0}}) {
    std::map<std::string, SceneNode> posed = sample_animation(arm, wave, time);
    // Checked first because operator[] below would add an empty entry for a missing node.
    ASSERT_EQ(posed.count("elbow"), 1u);
    EXPECT_NEAR(glm::degrees(glm::angle(posed["elbow"].rotation)), degrees, 1e-3f) << time;
    EXPECT_EQ(posed["elbow"].translation, glm::vec3(0, 0.5f, 0));
  }
}

// The game dresses a child by binding each garment's bones to the body's by name, so every worn model must have the
// body's bones with the same rest pose; the bodies carry the face's blend shapes and the clips.
TEST(CharacterModels, ShareOneSkeletonAndCarryFaceShapesAndClips) {
  Scene reference = load_recipe(NELVA_CONTENT_DIR "/models/char_nelva_body.shape.json");
  std::vector<std::string> worn;
  for (const auto& entry : std::filesystem::directory_iterator(NELVA_CONTENT_DIR "/models")) {
    std::string name = entry.path().filename().string();
    if (name.starts_with("char_") || name.starts_with("outfit_") || name.starts_with("hat_") || name.starts_with("default_"))
      if (name.ends_with(".shape.json")) worn.push_back(entry.path().string());
  }
  // Keeps the loop below from passing on an empty or half-filled list, say after a change of file
  // names.
  EXPECT_GE(worn.size(), 16u);
  for (const std::string& path : worn) {
    Scene scene = load_recipe(path);
    ASSERT_EQ(scene.joints.size(), reference.joints.size()) << path;
    for (std::size_t j = 0; j < scene.joints.size(); ++j) {
      EXPECT_EQ(scene.nodes[static_cast<std::size_t>(scene.joints[j])].name,
                reference.nodes[static_cast<std::size_t>(reference.joints[j])].name)
          << path;
      // The inverse bind matrices hold the rest pose, so equal ones mean equal rest poses; glm
      // indexes the column first.
      for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(scene.inverse_binds[j][c][r], reference.inverse_binds[j][c][r], 1e-6f) << path;
    }
    if (path.ends_with("_body.shape.json")) {
      std::set<std::string> morphs, clips;
      for (const SceneMesh& mesh : scene.meshes)
        for (const MorphTarget& morph : mesh.morphs) morphs.insert(morph.name);
      for (const Animation& animation : scene.animations) clips.insert(animation.name);
      // Whole sets are compared, so an extra shape or clip fails just as a missing one does.
      EXPECT_EQ(morphs, (std::set<std::string>{"blink", "smile"})) << path;
      EXPECT_EQ(clips, (std::set<std::string>{"Idle", "Walk", "Greet", "PoseHandsOnHips", "PoseTaDa", "PoseThinking"})) << path;
    }
  }
  // An addon is rigid, at the pivot of the bone that will hold it.
  EXPECT_TRUE(load_recipe(NELVA_CONTENT_DIR "/models/addon_photographer_camera.shape.json").joints.empty());
}

TEST(ShapeOutput, EveryGameRecipeBuilds) {
  for (const char* name : {"lion", "giraffe", "elephant", "zebra", "hippo", "flamingo", "acacia", "tent", "rock", "grass_tuft"}) {
    Scene scene = load_recipe(std::string(NELVA_CONTENT_DIR "/models/") + name + ".shape.json");
    std::size_t triangles = 0;
    for (const SceneMesh& mesh : scene.meshes) triangles += mesh.shaded.indices.size() / 3;
    // Low-poly, as the camp's budget of triangles in view needs.
    EXPECT_LE(triangles, 5000u) << name;
    // The lower bound catches a recipe that builds to almost nothing.
    EXPECT_GT(triangles, 50u) << name;
  }
}

}  // namespace
}  // namespace nelva::shapes
