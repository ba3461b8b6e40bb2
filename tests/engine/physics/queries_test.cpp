/*
 * Checks ray, line, overlap and penetration queries against shapes whose answers can be worked out
 * by hand. The tests start an engine, place colliders and question the Physics world directly;
 * where many cases share one scene, a table drives the loop and SCOPED_TRACE names the row. Many
 * expectations rest on one rule: a ray does not hit a convex shape it starts in, nor a mesh
 * triangle from behind. The last test prints a timing without limiting it.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <iostream>
#include <limits>
#include <random>
#include <stdexcept>

#include "physics_fixture.h"

namespace physics_tests {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

TEST_F(PhysicsTest, RaysHitEachShapeAtItsSurfaceWithinTheirLengthAndLayers) {
  game.Write("scenes/shapes.json", R"({"objects": [
    {"name": "Box", "position": [0, 0, 5], "components": [{"$type": "Engine.Physics.BoxCollider", "size": [2, 2, 2]}]},
    {"name": "Sphere", "position": [5, 0, 5], "layer": 1,
     "components": [{"$type": "Engine.Physics.SphereCollider", "radius": 1}]},
    {"name": "Capsule", "position": [10, 0, 5], "layer": 2,
     "components": [{"$type": "Engine.Physics.CapsuleCollider", "radius": 0.5, "height": 3, "direction": 1}]},
    {"name": "Quad", "position": [15, 0, 5], "layer": 3,
     "components": [{"$type": "Engine.Physics.MeshCollider", "points": [[-1, -1, 0], [-1, 1, 0], [1, 1, 0], [1, -1, 0]],
                     "indices": [0, 1, 2, 0, 2, 3]}]},
    {"name": "Offset", "position": [20, 0, 5], "scale": 2,
     "components": [{"$type": "Engine.Physics.BoxCollider", "center": [0, 0, -1]}]},
    {"name": "Squashed", "position": [25, 0, 5], "scale": [1, 3, 1],
     "components": [{"$type": "Engine.Physics.SphereCollider", "radius": 0.5}]},
    {"name": "Parent", "position": [30, 0, 5], "scale": 2, "children": [
      {"name": "Child", "position": [0, 0, 1], "components": [{"$type": "Engine.Physics.BoxCollider"}]}]},
    {"name": "BigQuad", "position": [40, 0, 5], "scale": [2, 2, 1],
     "components": [{"$type": "Engine.Physics.MeshCollider", "points": [[-1, -1, 0], [-1, 1, 0], [1, 1, 0], [1, -1, 0]],
                     "indices": [0, 1, 2, 0, 2, 3]}]},
    {"name": "Turned", "position": [35, 0, 5], "rotation": [0, 0, 90],
     "components": [{"$type": "Engine.Physics.CapsuleCollider", "radius": 0.5, "height": 4, "direction": 1}]}
  ]})");
  game.Start();
  game.Load("shapes");

  struct Case {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    // Bit n stands for layer n: 1u << 1 asks for layer 1 alone, ~(1u << 1) for all but that one.
    std::uint32_t layers;
    const char* hit;  ///< null: no hit
    float distance;
    Vector3 normal;
  };
  // Slant: the ray comes nearest the centre after 25 / sqrt(26) = 4.903, half the chord is sqrt(1
  // - 0.9615) = 0.196, so it hits at 4.707. Offset: scale 2 moves the centre by -2 to z = 3 and
  // makes the half edge 1, so the face is at 2. Squashed: a sphere stays round and takes the
  // largest scale, 5 - 0.5 * 3 = 3.5. Child: the centre is at 5 + 2 * 1 = 7, the face at 6.
  // BigQuad: x = 41.5 is on it because scale 2 moves its edge from 41 to 42.
  const Case cases[] = {
      {"box", {0, 0, 0}, {0, 0, 1}, 10, kAllLayers, "Box", 4, {0, 0, -1}},
      {"box from above", {0.5f, 9, 5}, {0, -1, 0}, 10, kAllLayers, "Box", 8, {0, 1, 0}},
      {"direction not of unit length", {0, 0, 0}, {0, 0, 7}, 10, kAllLayers, "Box", 4, {0, 0, -1}},
      {"unbounded", {0, 0, -100}, {0, 0, 1}, kUnbounded, kAllLayers, "Box", 104, {0, 0, -1}},
      {"just short", {0, 0, 0}, {0, 0, 1}, 3.99f, kAllLayers, nullptr, 0, {}},
      {"sphere", {5, 0, 0}, {0, 0, 1}, 10, kAllLayers, "Sphere", 4, {0, 0, -1}},
      {"sphere at a slant",
       {5, 0, 0},
       glm::normalize(Vector3(0, 1, 5)),
       10,
       kAllLayers,
       "Sphere",
       4.7068f,
       {0, 0.9231f, -0.3846f}},
      {"sphere's layer left out", {5, 0, 0}, {0, 0, 1}, 10, ~(1u << 1), nullptr, 0, {}},
      {"sphere's layer alone", {5, 0, 0}, {0, 0, 1}, 10, 1u << 1, "Sphere", 4, {0, 0, -1}},
      {"box's layer not asked for", {0, 0, 0}, {0, 0, 1}, 10, 1u << 1, nullptr, 0, {}},
      {"capsule's side", {10, 0, 0}, {0, 0, 1}, 10, kAllLayers, "Capsule", 4.5f, {0, 0, -1}},
      {"capsule's cap", {10, 5, 5}, {0, -1, 0}, 10, kAllLayers, "Capsule", 3.5f, {0, 1, 0}},
      {"mesh's front", {15, 0, 0}, {0, 0, 1}, 10, kAllLayers, "Quad", 5, {0, 0, -1}},
      {"mesh's back", {15, 0, 10}, {0, 0, -1}, 10, kAllLayers, nullptr, 0, {}},
      {"scaled centre", {20, 0, 0}, {0, 0, 1}, 10, kAllLayers, "Offset", 2, {0, 0, -1}},
      {"scaled sphere, largest axis", {25, 0, 0}, {0, 0, 1}, 10, kAllLayers, "Squashed", 3.5f, {0, 0, -1}},
      {"under a scaled parent", {30, 0, 0}, {0, 0, 1}, 10, kAllLayers, "Child", 6, {0, 0, -1}},
      {"turned capsule lies along x", {32, 0, 5}, {1, 0, 0}, 10, kAllLayers, "Turned", 1, {-1, 0, 0}},
      {"turned capsule is thin in y", {35, 5, 5}, {0, -1, 0}, 10, kAllLayers, "Turned", 4.5f, {0, 1, 0}},
      {"scaled mesh", {41.5f, 1.5f, 0}, {0, 0, 1}, 10, kAllLayers, "BigQuad", 5, {0, 0, -1}},
      {"zero direction", {0, 0, 0}, {0, 0, 0}, 10, kAllLayers, nullptr, 0, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    RaycastHit hit;
    const bool found = World().Raycast(test.origin, test.direction, test.maxDistance, test.layers, hit);
    ASSERT_EQ(found, test.hit != nullptr);
    // Leaves before `hit` is read, as there is no result to check, and before the zero direction
    // would be normalized into NaN.
    if (!test.hit) continue;
    EXPECT_EQ(hit.object->Name(), test.hit);
    EXPECT_EQ(hit.collider->OwnerRef(), hit.object);
    EXPECT_NEAR(hit.distance, test.distance, 2e-4);
    ExpectNear(hit.point, test.origin + glm::normalize(test.direction) * hit.distance);
    EXPECT_NEAR(glm::length(hit.normal), 1, 1e-4);
    ExpectNear(hit.normal, test.normal);
  }
  // A line cast is a ray between its ends.
  RaycastHit hit;
  // The face is at z = 4: an end at 4.1 reaches it, one at 3.9 does not, and a line of no length
  // finds nothing.
  EXPECT_TRUE(World().Linecast({0, 0, 0}, {0, 0, 4.1f}, kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 4, 2e-3);
  EXPECT_FALSE(World().Linecast({0, 0, 0}, {0, 0, 3.9f}, kAllLayers, hit));
  EXPECT_FALSE(World().Linecast({0, 0, 0}, {0, 0, 0}, kAllLayers, hit));
}

TEST_F(PhysicsTest, RaysNeverHitTheConvexShapeTheyStartInButWhatLiesBeyond) {
  Start();
  Box("Box", {0, 0, 0}, Vector3(2));
  Sphere("Sphere", {0, 10, 0}, 1);
  auto* capsule = Object("Capsule", {0, 20, 0})->AddComponent<CapsuleCollider>();
  // Lays the capsule along z, so a ray from below meets its side at 20 - 0.5 = 19.5, which is 9
  // from y = 10.5.
  capsule->direction = 2;
  Box("Beyond", {0, 0, 10}, Vector3(2));
  Box("Above", {0, 30, 0}, Vector3(2));

  struct Case {
    const char* name;
    Vector3 origin, direction;
    const char* hit;
    float distance;
  };
  const Case cases[] = {
      {"inside the box", {0.5f, 0.5f, 0.5f}, {0, 0, 1}, "Beyond", 8.5f},
      {"on the box's face, going out", {0, 0, 1}, {0, 0, 1}, "Beyond", 8},
      {"inside the sphere", {0, 10.5f, 0}, {0, 1, 0}, "Capsule", 9.0f},
      {"inside the capsule's cap", {0, 20, 0.8f}, {0, 1, 0}, "Above", 9},
      {"outside, through the box", {0, 0, -5}, {0, 0, 1}, "Box", 4},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    RaycastHit hit;
    ASSERT_TRUE(World().Raycast(test.origin, test.direction, 50, kAllLayers, hit));
    EXPECT_EQ(hit.object->Name(), test.hit);
    EXPECT_NEAR(hit.distance, test.distance, 2e-3);
  }
}

/// Counts the surfaces between two points as the scenery's inside test does: line casts forward and then
/// backward, each starting a little past the last hit.
int Crossings(Physics& world, Vector3 from, Vector3 to) {
  const Vector3 d = glm::normalize(to - from);
  int count = 0;
  RaycastHit hit;
  // Forward casts count the places where the line enters a shape; the way out shows a back face or
  // the inside of a convex shape and gives no hit. Moving on 0.01 past each hit keeps the same
  // surface from being found again.
  for (Vector3 s = from + d / 200.0f; glm::distance(s, to) > 1e-4f;) {
    if (!world.Linecast(s, to, kAllLayers, hit)) break;
    ++count;
    s = hit.point + d / 100.0f;
    // Gives up with -1 instead of looping on when the steps do not get past a surface.
    if (count > 20) return -1;
  }
  // Backward, the exits face the ray and are counted in their turn. From z = -6 to 6 through a
  // room of edge 4, the first loop counts the wall at -2 and this one the wall at 2. `count`
  // carries on from the first loop, hence the higher limit.
  for (Vector3 s = to; glm::distance(s, from) > 1e-4f;) {
    if (!world.Linecast(s, from, kAllLayers, hit)) break;
    ++count;
    s = hit.point - d / 100.0f;
    if (count > 40) return -1;
  }
  return count;
}

TEST_F(PhysicsTest, CountingCrossingsTellsInsideFromOutsideForMeshesAndBoxes) {
  Start();
  MeshCube("Room", {0, 0, 0}, 4);
  Box("Hut", {10, 0, 0}, Vector3(4));
  // From inside the closed mesh, rays leave through back faces: nothing is hit.
  RaycastHit hit;
  EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 1}, 5, kAllLayers, hit));
  ASSERT_TRUE(World().Raycast({0, 0, -5}, {0, 0, 1}, 10, kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 3, 2e-3);
  ExpectNear(hit.normal, {0, 0, -1});

  // In the last of these cases both ends lie in a shape: forward passes the room's wall and counts
  // the hut's face at x = 8, backward passes the hut's face and counts the room's at x = 2.
  EXPECT_EQ(Crossings(World(), {0.5f, 0, 0}, {-0.5f, 1, 0}), 0) << "both inside the room";
  EXPECT_EQ(Crossings(World(), {0.5f, 0, 0}, {0, 0, 6}), 1) << "one wall between";
  EXPECT_EQ(Crossings(World(), {0, 0, -6}, {0, 0, 6}), 2) << "through the room";
  EXPECT_EQ(Crossings(World(), {10, 0, 0}, {10, 0, 6}), 1) << "out of the box";
  EXPECT_EQ(Crossings(World(), {0, 0, 0}, {10, 0, 0.5f}), 2) << "out of the room, into the box";
}

// No frame runs between a change and the query that follows it until the object is destroyed, so
// the answers must come from the current fields, not from a state kept since the last frame.
TEST_F(PhysicsTest, QueriesSeeMovesActivationsAndLayerChangesOfTheSameFrame) {
  Start();
  BoxCollider* box = Box("Box", {0, 0, 5});
  SceneObject& object = box->Owner();
  RaycastHit hit;
  ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 2e-3);

  object.localPosition = {0, 0, 8};
  ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 7.5f, 2e-3);

  object.localScale = Vector3(3);
  // The centre is scaled with the object: 8 - 3 * 1 = 5, and half the edge is 1.5, so the face is
  // at 3.5.
  box->center = {0, 0, -1};
  ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 3.5f, 2e-3);

  object.layer = 4;
  EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 1}, 10, 1u << 0, hit));
  EXPECT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 10, 1u << 4, hit));

  box->isTrigger = true;
  EXPECT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, hit, TriggerHits::Include));
  EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, hit, TriggerHits::Ignore));
  box->isTrigger = false;

  object.SetActive(false);
  EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, hit));
  object.SetActive(true);
  EXPECT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, hit));
  box->SetEnabled(false);
  EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, hit));
  box->SetEnabled(true);
  EXPECT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, hit));

  // Destroyed at the end of the frame, after which the hit's references read as null.
  game.Engine().Destroy(&object);
  game.Frame();
  EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, hit));
}

// The first cast passes z = 5 and z = 7 and finds the box at 9: an inactive object and a component
// with `$enabled` false are both left out.
TEST_F(PhysicsTest, DisabledContentCollidersAndObjectsAreNotFound) {
  game.Write("scenes/off.json", R"({"objects": [
    {"name": "Off", "active": false, "position": [0, 0, 5], "components": [{"$type": "Engine.Physics.BoxCollider"}]},
    {"name": "Disabled", "position": [0, 0, 7],
     "components": [{"$type": "Engine.Physics.SphereCollider", "$enabled": false}]},
    {"name": "Far", "position": [0, 0, 9], "components": [{"$type": "Engine.Physics.BoxCollider"}]}
  ]})");
  game.Start();
  game.Load("off");
  RaycastHit hit;
  ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 20, kAllLayers, hit));
  EXPECT_EQ(hit.object->Name(), "Far");
  game.FindObject("Off")->SetActive(true);
  ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 20, kAllLayers, hit));
  EXPECT_EQ(hit.object->Name(), "Off");
}

TEST_F(PhysicsTest, MeshTrianglesAreCheckedAndCanBeReplacedAtRunTime) {
  game.Write("scenes/bad.json", R"({"objects": [
    {"name": "Bad", "components": [{"$type": "Engine.Physics.MeshCollider", "points": [[0, 0, 0]], "indices": [0, 0, 1]}]}
  ]})");
  game.Start();
  game.Load("bad");
  // The error is logged and does not leave Load, so the test can go on with the same engine.
  EXPECT_TRUE(game.Logged("index 1 names none of its 1 points", LogLevel::Exception));

  MeshCollider* quad = MeshCube("Cube", {0, 0, 5}, 2);
  // Both indices are in range, but two of them make no triangle. The call must fail before it
  // drops the old triangles, as the next cast still finds the cube's face at 5 - 1 = 4.
  EXPECT_THROW(quad->SetTriangles({{0, 0, 0}}, {0, 0}), std::out_of_range);
  RaycastHit hit;
  ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, hit)) << "the old triangles stay";
  EXPECT_NEAR(hit.distance, 4, 2e-4);
  // One triangle facing +z, seen only from behind the cube's place.
  quad->SetTriangles({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, {0, 1, 2});
  // The new triangle at z = 5 has its back to this ray, so a hit here would come from a leftover
  // of the cube.
  EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, hit));
  ASSERT_TRUE(World().Raycast({0, 0, 10}, {0, 0, -1}, 10, kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 5, 2e-4);
  ExpectNear(hit.normal, {0, 0, 1});
}

// Far is created first, so the order of the hits cannot come from the order of creation. The faces
// lie at 1.5, 4 and 8.5, and the room is listed once. A length of 5 leaves out Far.
TEST_F(PhysicsTest, RaycastAllGivesTheNearestHitOfEachColliderNearestFirst) {
  Start();
  Box("Far", {0, 0, 9});
  MeshCube("Room", {0, 0, 5}, 2);
  Box("Near", {0, 0, 2});
  Box("Aside", {3, 0, 5});
  const std::vector<RaycastHit> hits = World().RaycastAll({0, 0, 0}, {0, 0, 1}, 20, kAllLayers);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].object->Name(), "Near");
  EXPECT_EQ(hits[1].object->Name(), "Room");
  EXPECT_NEAR(hits[1].distance, 4, 2e-3);
  EXPECT_EQ(hits[2].object->Name(), "Far");
  EXPECT_EQ(World().RaycastAll({0, 0, 0}, {0, 0, 1}, 5, kAllLayers).size(), 2u);
}

TEST_F(PhysicsTest, OverlapsFillTheCallersBufferAndCountOnlyTouchingShapes) {
  Start();
  // Steps of 1.2566, a fifth of a full turn, spread the spheres evenly on a circle of radius 2.
  for (int i = 0; i < 5; ++i) Sphere("Ring" + std::to_string(i), {std::cos(i * 1.2566f) * 2, 0, std::sin(i * 1.2566f) * 2});
  Sphere("Other layer", {0, 0, 0}, 0.5f, 3);
  Box("Near miss", {0, 0, 2.8f}, Vector3(0.5f));  // its face is 0.05 beyond the sphere of radius 2.5
  Box("Diagonal", {2.2f, 6, 2.2f}, Vector3(0.2f));
  // Reaches z = -2.9 + 0.5 = -2.4 and so touches the sphere of radius 2.5, as the trigger does
  // with its lower face at 2.6 - 0.25 = 2.35.
  MeshCube("Wall", {0, 0, -2.9f}, 1);
  auto* trigger = Box("Trigger", {0, 2.6f, 0}, Vector3(0.5f));
  trigger->isTrigger = true;

  std::array<Ref<Collider>, 16> buffer;
  const int all = World().OverlapSphere({0, 0, 0}, 2.5f, buffer, 1u << 0);
  EXPECT_EQ(all, 7);  // the ring, the wall and the trigger
  for (int i = 0; i < all; ++i) {
    ASSERT_TRUE(buffer[i]);
    EXPECT_NE(buffer[i]->Owner().Name(), "Near miss");
    for (int j = 0; j < i; ++j) EXPECT_NE(buffer[i], buffer[j]) << "listed twice";
  }
  EXPECT_EQ(World().OverlapSphere({0, 0, 0}, 2.5f, buffer, 1u << 0, TriggerHits::Ignore), 6);
  EXPECT_EQ(World().OverlapSphere({0, 0, 0}, 2.5f, buffer, kAllLayers), 8);

  std::array<Ref<Collider>, 3> small;
  // Eight shapes touch, but the count stops at the buffer's size, so it can serve as the bound of
  // a loop over the buffer.
  EXPECT_EQ(World().OverlapSphere({0, 0, 0}, 2.5f, small, kAllLayers), 3);
  for (const Ref<Collider>& found : small) EXPECT_TRUE(found);

  // A box turned by 45 degrees reaches the diagonal one; unturned it does not.
  const Vector3 half{0.1f, 0.1f, 3.2f};
  const Quaternion turned = maths::Euler({0, 45, 0});
  EXPECT_EQ(World().OverlapBox({0, 6, 0}, half, Quaternion(1, 0, 0, 0), buffer), 0);
  ASSERT_EQ(World().OverlapBox({0, 6, 0}, half, turned, buffer), 1);
  EXPECT_EQ(buffer[0]->Owner().Name(), "Diagonal");
}

// The poses passed in replace those of the objects: A and B stand 100 apart but are tested at 1.5.
// The direction moves the first collider out, so swapping the two flips it, and the distance is
// the depth, 1 + 1 - 1.5 = 0.5.
TEST_F(PhysicsTest, PenetrationGivesTheWayOutForTheFirstColliderAndNoneForNearMisses) {
  Start();
  SphereCollider* a = Sphere("A", {0, 0, 0}, 1);
  SphereCollider* b = Sphere("B", {100, 0, 0}, 1);
  BoxCollider* boxA = Box("BoxA", {0, 50, 0}, Vector3(2));
  BoxCollider* boxB = Box("BoxB", {0, -50, 0}, Vector3(2));
  SphereCollider* small = Sphere("Small", {30, 0, 0}, 0.5f);
  MeshCollider* room = MeshCube("Room", {0, 0, -40}, 2);
  BoxCollider* scaled = Box("Scaled", {0, 0, 40});
  // Scale is not passed in and still comes from the object: the half edge becomes 1, and 1 + 1 -
  // 1.5 gives the depth of 0.5.
  scaled->Owner().localScale = {2, 2, 2};
  const Quaternion none(1, 0, 0, 0);

  struct Case {
    const char* name;
    Collider* a;
    Vector3 positionA;
    Quaternion rotationA;
    Collider* b;
    Vector3 positionB;
    bool penetrates;
    Vector3 direction;
    float distance;
    float tolerance = 2e-4f;
  };
  // In the turned row the lowest corner is at 2.3 - 1.414 = 0.886 and the other box's top at 1, so
  // the depth is 0.114. In the mesh row the face is at 1.45 - 1 = 0.45 against a radius of 0.5, so
  // 0.05.
  const Case cases[] = {
      {"spheres", a, {0, 0, 0}, none, b, {1.5f, 0, 0}, true, {-1, 0, 0}, 0.5f},
      {"spheres the other way", b, {1.5f, 0, 0}, none, a, {0, 0, 0}, true, {1, 0, 0}, 0.5f},
      {"spheres apart", a, {0, 0, 0}, none, b, {2.05f, 0, 0}, false, {}, 0},
      {"boxes", boxA, {0, 0, 0}, none, boxB, {0, 1.5f, 0}, true, {0, -1, 0}, 0.5f},
      {"boxes apart", boxA, {0, 0, 0}, none, boxB, {0, 2.01f, 0}, false, {}, 0},
      {"turned box corner into a box",
       boxA,
       {0, 2.3f, 0},
       maths::Euler({0, 0, 45}),
       boxB,
       {0, 0, 0},
       true,
       {0, 1, 0},
       1 + std::sqrt(2.0f) - 2.3f,
       1e-3f},  // box corners are rounded by a millimetre
      {"sphere grazing a box", small, {0, 0, 0}, none, boxB, {1.496f, 0, 0}, true, {-1, 0, 0}, 0.004f},
      {"sphere into a mesh's face", small, {0, 0, 0}, none, room, {0, 0, 1.45f}, true, {0, 0, -1}, 0.05f},
      {"scaled box", scaled, {0, 0, 0}, none, b, {0, 0, 1.5f}, true, {0, 0, -1}, 0.5f},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // No row expects these start values, so results left unwritten would fail the checks below.
    Vector3 direction{9};
    float distance = 9;
    ASSERT_EQ(
        World().ComputePenetration(*test.a, test.positionA, test.rotationA, *test.b, test.positionB, none, direction, distance),
        test.penetrates);
    if (!test.penetrates) continue;
    ExpectNear(direction, test.direction);
    EXPECT_NEAR(distance, test.distance, test.tolerance);
  }

  Vector3 direction;
  float distance;
  // Both spheres are then given the same centre, so it is the disabled one that makes the answer
  // false.
  b->SetEnabled(false);
  EXPECT_FALSE(World().ComputePenetration(*a, {0, 0, 0}, none, *b, {0, 0, 0}, none, direction, distance));
}

TEST_F(PhysicsTest, MeasureAThousandRaysAgainstTwoHundredColliders) {
  Start();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-20, 20), size(0.2f, 2);
  for (int i = 0; i < 200; ++i) {
    const Vector3 at{place(random), place(random), place(random)};
    if (i % 2) {
      Box("Box" + std::to_string(i), at, {size(random), size(random), size(random)})->Owner().localRotation =
          maths::Euler({place(random) * 9, place(random) * 9, 0});
    } else {
      Sphere("Sphere" + std::to_string(i), at, size(random));
    }
  }
  std::vector<Vector3> directions;
  for (int i = 0; i < 1000; ++i) directions.push_back(glm::normalize(Vector3(place(random), place(random), place(random))));
  RaycastHit hit;
  // Runs before the clock starts, which keeps that one-off cost out of the figure.
  World().Raycast({0, 0, 0}, {0, 0, 1}, 1, kAllLayers, hit);  // builds the shapes
  int hits = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const Vector3& direction : directions) hits += World().Raycast({0, 0, -30}, direction, 60, kAllLayers, hit);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "[ measure ] 1000 ray casts against 200 colliders: " << seconds * 1000 << " ms (" << hits << " hits)\n";
  // The time is only printed, so a slow machine cannot fail the test; this makes sure the rays had
  // something to hit.
  EXPECT_GT(hits, 0);
}

}  // namespace
}  // namespace physics_tests
