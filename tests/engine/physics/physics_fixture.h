/*
 * Gives physics tests an engine and short helpers that place colliders in it. The fixture's
 * constructor registers the types and writes an empty scene. A test then calls Start, or starts
 * the game and loads a scene of its own, before it uses the helpers, since they create their
 * objects in that engine.
 */
#pragma once
// An engine with the engine's types registered and helpers that build colliders in code.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/describe.h"
#include "engine/core/maths.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/register_engine_types.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace physics_tests {

using namespace engine;

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "axis " << i;
}

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    RegisterEngineTypes();
    game.Write("scenes/empty.json", R"({"objects": []})");
  }

  // Loads the scene without objects that the constructor wrote, so that queries meet just what the
  // test adds.
  void Start() {
    game.Start();
    game.Load("empty");
  }
  Physics& World() { return Physics::Current(); }

  SceneObject* Object(const std::string& name, Vector3 position, SceneObject* parent = nullptr) {
    SceneObject* object = game.Engine().CreateObject(name, parent);
    object->localPosition = position;
    return object;
  }
  // `size` is the full edge, not half of it: size 1 at z = 5 puts the near face at z = 4.5.
  BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3(1), int layer = 0) {
    SceneObject* object = Object(name, position);
    object->layer = layer;
    auto* box = object->AddComponent<BoxCollider>();
    box->size = size;
    return box;
  }
  SphereCollider* Sphere(const std::string& name, Vector3 position, float radius = 0.5f, int layer = 0) {
    SceneObject* object = Object(name, position);
    object->layer = layer;
    auto* sphere = object->AddComponent<SphereCollider>();
    sphere->radius = radius;
    return sphere;
  }
  /// A closed cube of triangles facing outward, edge `size`.
  MeshCollider* MeshCube(const std::string& name, Vector3 position, float size) {
    const float h = size / 2;
    // For each triangle (p1 - p0) x (p2 - p0) points outward: 0, 3, 2 gives (0, 2h, 0) x (2h, 2h,
    // 0), which lies along -z. Rays pass through triangles seen from behind, so a flipped order
    // would open a hole in the wall.
    std::vector<Vector3> points = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                                   {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    // Corners run clockwise seen from outside.
    std::vector<int> indices = {0, 3, 2, 0, 2, 1,   // -z
                                4, 5, 6, 4, 6, 7,   // +z
                                0, 4, 7, 0, 7, 3,   // -x
                                1, 2, 6, 1, 6, 5,   // +x
                                0, 1, 5, 0, 5, 4,   // -y
                                3, 7, 6, 3, 6, 2};  // +y
    auto* mesh = Object(name, position)->AddComponent<MeshCollider>();
    mesh->SetTriangles(points, indices);
    return mesh;
  }

  testing_support::TestGame game;
};

}  // namespace physics_tests
