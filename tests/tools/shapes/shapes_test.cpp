#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <map>
#include <string>

#include "geometry.h"
#include "glb.h"
#include "json_lines.h"
#include "recipe.h"

namespace nelva::shapes {
namespace {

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
  float volume = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    glm::vec3 a = glm::vec3(matrix * glm::vec4(mesh.positions[mesh.indices[i]], 1));
    glm::vec3 b = glm::vec3(matrix * glm::vec4(mesh.positions[mesh.indices[i + 1]], 1));
    glm::vec3 c = glm::vec3(matrix * glm::vec4(mesh.positions[mesh.indices[i + 2]], 1));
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
  glm::vec3 p = glm::vec3(world[0] * glm::vec4(left.positions[5], 1));
  glm::vec3 q = glm::vec3(world[1] * glm::vec4(right.positions[5], 1));
  EXPECT_NEAR(p.x, -q.x, 1e-4);
  EXPECT_NEAR(p.y, q.y, 1e-4);
  EXPECT_NEAR(p.z, q.z, 1e-4);
}

TEST(ShapeGeometry, EveryPrimitiveIsClosedAndFacesOutward) {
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
    mesh.weld();
    Shaded shaded = shade(mesh, 50);
    EXPECT_GT(signed_volume(shaded, glm::mat4(1)), 0) << name;
    // Closed: every edge is shared by exactly two triangles, running opposite ways.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    for (glm::uvec3 t : mesh.triangles)
      for (int k = 0; k < 3; ++k) ++edges[{t[k], t[(k + 1) % 3]}];
    for (const auto& [edge, count] : edges) {
      EXPECT_EQ(count, 1) << name;
      EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << name << " has an open edge";
    }
  }
}

TEST(ShapeGeometry, PaintCutsTrianglesAlongItsBorder) {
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
  const tinygltf::Value& names = arm->extras.Get("targetNames");
  ASSERT_TRUE(names.IsArray());
  EXPECT_EQ(names.Get(0).Get<std::string>(), "flex");
  EXPECT_EQ(names.Get(1).Get<std::string>(), "thin");

  // The smooth skin shares each vertex between bones, and the shares add up to 1.
  const SceneMesh& skinned = first.meshes[0];
  bool shared = false;
  for (glm::vec4 w : skinned.weights) {
    EXPECT_NEAR(w.x + w.y + w.z + w.w, 1.0f, 1e-6f);
    shared = shared || w.y > 0.05f;
  }
  EXPECT_TRUE(shared);
}

TEST(ShapeOutput, EveryGameRecipeBuilds) {
  for (const char* name : {"lion", "giraffe", "elephant", "zebra", "hippo", "flamingo", "acacia", "tent", "rock", "grass_tuft"}) {
    Scene scene = load_recipe(std::string(NELVA_CONTENT_DIR "/models/") + name + ".shape.json");
    std::size_t triangles = 0;
    for (const SceneMesh& mesh : scene.meshes) triangles += mesh.shaded.indices.size() / 3;
    // Low-poly, as the camp's budget of triangles in view needs.
    EXPECT_LE(triangles, 5000u) << name;
    EXPECT_GT(triangles, 50u) << name;
  }
}

}  // namespace
}  // namespace nelva::shapes
