// Navigation on a floor of 20 by 20 metres, its top at y = 0, with what each test puts on it: agents walk round
// walls and obstacles, stop, warp and stay on the ground; the static queries snap, cast and find paths.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/stored_nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/engine.h"
#include "engine/scene/register_engine_types.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace navigation_tests {
namespace {

using namespace engine;

// A box collider as a scene object, for the scenes below.
std::string Box(const std::string& name, Vector3 position, Vector3 size, const std::string& extra = "") {
  return "{\"name\": \"" + name + "\", \"position\": [" + std::to_string(position.x) + ", " + std::to_string(position.y) + ", " +
         std::to_string(position.z) + "], \"components\": [{\"$type\": \"Engine.Physics.BoxCollider\", \"size\": [" +
         std::to_string(size.x) + ", " + std::to_string(size.y) + ", " + std::to_string(size.z) + "]}" + extra + "]}";
}

// A box of triangles facing outward with no floor, as a tent is drawn: hollow, open below.
std::string Tent(const std::string& name, Vector3 position, bool carve) {
  const std::string obstacle = carve ? R"(, {"$type": "Engine.AI.NavMeshObstacle", "center": [0, 1, 0], "size": [2, 2, 2]})" : "";
  return "{\"name\": \"" + name + "\", \"position\": [" + std::to_string(position.x) + ", 0, " + std::to_string(position.z) +
         R"(], "components": [{"$type": "Engine.Physics.MeshCollider",
    "points": [[-1, 0, -1], [1, 0, -1], [1, 2, -1], [-1, 2, -1], [-1, 0, 1], [1, 0, 1], [1, 2, 1], [-1, 2, 1]],
    "indices": [0, 3, 2, 0, 2, 1,  4, 5, 6, 4, 6, 7,  0, 4, 7, 0, 7, 3,  1, 2, 6, 1, 6, 5,  3, 7, 6, 3, 6, 2]})" +
         obstacle + "]}";
}

/// A running engine on a scene of a surface over the floor and `scenery`, and an agent called Walker at `start`
/// when `agent` (its fields after the type) is given.
class Field {
 public:
  explicit Field(const std::vector<std::string>& scenery, const std::string& agent = "", Vector3 start = {-4, 0, 0},
                 const std::string& surface = "", const std::string& assets = "") {
    RegisterEngineTypes();
    RegisterRenderTypes();
    if (!assets.empty()) game.Write("assets/navigation.json", assets);
    std::string children = Box("Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
    for (const std::string& thing : scenery) children += ", " + thing;
    std::string objects = R"({"name": "Ground", "components": [{"$type": "Engine.AI.NavMeshSurface")" + surface +
                          "}], \"children\": [" + children + "]}";
    if (!agent.empty()) {
      objects += ", {\"name\": \"Walker\", \"position\": [" + std::to_string(start.x) + ", " + std::to_string(start.y) + ", " +
                 std::to_string(start.z) + "], \"components\": [{\"$type\": \"Engine.AI.NavMeshAgent\"" + agent +
                 R"(}, {"$type": "Engine.Physics.CapsuleCollider", "radius": 0.25, "height": 1.2, "center": [0, 0.6, 0]}]})";
    }
    game.Write("scenes/field.json", "{\"objects\": [" + objects + "]}");
    game.Start();
    game.Load("field");
  }

  NavMeshAgent& Agent() { return *game.Find<NavMeshAgent>("Walker"); }
  SceneObject& Walker() { return *game.FindObject("Walker"); }

  /// Steps until the agent stops moving or `frames` pass; the positions it went through.
  std::vector<Vector3> Walk(int frames) {
    std::vector<Vector3> trail{Walker().Position()};
    for (int i = 0; i < frames; ++i) {
      game.Frame();
      trail.push_back(Walker().Position());
      if (i > 10 && glm::distance(trail[trail.size() - 1], trail[trail.size() - 2]) < 1e-6f) break;
    }
    return trail;
  }

  testing_support::TestGame game;
};

constexpr const char* kAgent = R"(, "speed": 3)";

TEST(Navigation, AnAgentWalksRoundAWallOnTheGroundFacingItsWayAndStopsShortOfTheDestination) {
  Field field({Box("Wall", {0, 1, 0}, {0.4f, 2, 6})}, R"(, "speed": 3, "stoppingDistance": 0.2)");
  NavMeshAgent& agent = field.Agent();
  SceneObject& walker = field.Walker();
  const Vector3 target{4, 0, 0};
  ASSERT_TRUE(agent.SetDestination(target));
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
  EXPECT_TRUE(agent.hasPath());
  EXPECT_FALSE(agent.pathPending());
  // Round the wall's end at z = 3, a radius beyond: more than the straight eight metres.
  const float first = agent.remainingDistance();
  EXPECT_GT(first, 2 * std::hypot(4.0f, 3.25f) - 0.1f);
  EXPECT_LT(first, 2 * std::hypot(4.0f, 3.5f));

  float last = first;
  bool facedItsWay = false;
  Vector3 before = walker.Position();
  for (int frame = 0; frame < 600 && agent.remainingDistance() > agent.stoppingDistance + 1e-3f; ++frame) {
    field.game.Frame();
    const Vector3 at = walker.Position();
    SCOPED_TRACE(testing::Message() << "frame " << frame << " at " << at.x << ", " << at.y << ", " << at.z);
    // Never through the wall nor closer to it than its radius, always on the ground rather than a cell above.
    ASSERT_FALSE(std::abs(at.x) < 0.2f + 0.2f && std::abs(at.z) < 3 + 0.2f);
    ASSERT_NEAR(at.y, 0, 0.01f);
    ASSERT_LE(agent.remainingDistance(), last + 1e-4f);
    last = agent.remainingDistance();
    const Vector3 motion = at - before;
    if (glm::length(motion) > 1e-3f && frame > 30) {
      facedItsWay |= glm::dot(glm::normalize(walker.Forward()), glm::normalize(motion)) > 0.95f;
      ASSERT_GT(glm::dot(walker.Forward(), motion), 0) << "walking backwards";
    }
    ASSERT_LE(glm::length(agent.velocity()), 3 + 1e-3f);
    before = at;
  }
  EXPECT_TRUE(facedItsWay);
  const Vector3 end = walker.Position();
  EXPECT_NEAR(glm::distance(end, target), 0.2f, 0.02f);
  EXPECT_LE(agent.remainingDistance(), 0.2f + 1e-3f);
  field.game.Frame(5);
  EXPECT_EQ(walker.Position(), end) << "it stays once there";
  EXPECT_EQ(agent.velocity(), Vector3(0));
}

TEST(Navigation, HollowAndSolidThingsLeaveNoIslandsInsideThemWhenCarvedOrSolid) {
  // A hollow tent without an obstacle keeps the floor inside walkable: an island no path reaches.
  // With its obstacle, and a tall solid box by its own collider, nothing inside is walkable.
  struct Case {
    const char* name;
    std::string thing;
    bool islandInside;
  };
  const Case cases[] = {
      {"hollow tent", Tent("Tent", {0, 0, 0}, false), true},
      {"carved tent", Tent("Tent", {0, 0, 0}, true), false},
      {"tall solid box", Box("Crate", {0, 1, 0}, {2, 2, 2}), false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Field field({test.thing});
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition({0, 0.1f, 0}, 0.3f, kAllAreas, hit), test.islandInside);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-4, 0, 0}, {4, 0, 0}, kAllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners().size(), 2u);
    // Every leg of the path keeps out of the two metres square of the thing.
    for (std::size_t i = 1; i < path.corners().size(); ++i) {
      for (float t = 0; t <= 1; t += 0.05f) {
        const Vector3 at = glm::mix(path.corners()[i - 1], path.corners()[i], t);
        ASSERT_FALSE(std::abs(at.x) < 1.1f && std::abs(at.z) < 1.1f) << at.x << ", " << at.z;
      }
    }
  }
}

TEST(Navigation, AnUnreachablePointGivesAPartialPathAndOneOffTheMeshNone) {
  // A closed pen of walls two metres high from z = 5 to 7; its floor is walkable but cannot be reached. The
  // target lies nearer its south wall.
  Field field({Box("North", {0, 1, 7.2f}, {3, 2, 0.4f}), Box("South", {0, 1, 4.8f}, {3, 2, 0.4f}),
               Box("West", {-1.3f, 1, 6}, {0.4f, 2, 2}), Box("East", {1.3f, 1, 6}, {0.4f, 2, 2})},
              kAgent);
  NavMeshAgent& agent = field.Agent();
  NavMeshPath path;

  ASSERT_TRUE(agent.SetDestination({0, 0, 5.5f}));
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
  ASSERT_TRUE(NavMesh::CalculatePath({-4, 0, 0}, {0, 0, 5.5f}, kAllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
  // It ends outside the pen, at the point nearest the target, and the agent walks there.
  EXPECT_LT(path.corners().back().z, 4.6f);
  EXPECT_GT(path.corners().back().z, 4.0f);
  field.Walk(600);
  EXPECT_NEAR(glm::distance(field.Walker().Position(), path.corners().back()), 0, 0.05f);

  for (Vector3 away : {Vector3(40, 0, 0), Vector3(0, 9, 0)}) {
    SCOPED_TRACE(testing::Message() << away.x << ", " << away.y);
    EXPECT_FALSE(agent.SetDestination(away));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(NavMesh::CalculatePath({-4, 0, 0}, away, kAllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
  }
}

TEST(Navigation, WarpMovesAtOnceAndAStoppedAgentStaysPut) {
  Field field({}, kAgent);
  NavMeshAgent& agent = field.Agent();
  SceneObject& walker = field.Walker();
  ASSERT_TRUE(agent.SetDestination({4, 0, 4}));

  ASSERT_TRUE(agent.Warp({2, 0.4f, -3}));
  EXPECT_NEAR(glm::distance(walker.Position(), Vector3(2, 0, -3)), 0, 0.01f) << "on the ground, before any frame";
  EXPECT_FALSE(agent.hasPath());
  EXPECT_FALSE(agent.Warp({50, 0, 0})) << "no mesh there";
  EXPECT_NEAR(glm::distance(walker.Position(), Vector3(2, 0, -3)), 0, 0.01f);

  ASSERT_TRUE(agent.SetDestination({-4, 0, -3}));
  field.game.Frame(20);
  const Vector3 moving = walker.Position();
  EXPECT_LT(moving.x, 1.9f);
  agent.isStopped = true;
  field.game.Frame(30);
  EXPECT_EQ(walker.Position(), moving);
  EXPECT_EQ(agent.velocity(), Vector3(0));
  EXPECT_TRUE(agent.hasPath());
  agent.isStopped = false;
  field.Walk(600);
  EXPECT_NEAR(glm::distance(walker.Position(), Vector3(-4, 0, -3)), 0, 0.01f);

  // Moved by code through its transform, it walks on from where it was put.
  ASSERT_TRUE(agent.SetDestination({4, 0, 4}));
  walker.SetPosition({0, 0, 4});
  field.game.Frame();
  EXPECT_GT(walker.Position().x, 0);
  EXPECT_NEAR(walker.Position().z, 4, 0.1f);
}

// A base offset raises the agent's object over its feet wherever it is placed or walks, and it walks from its feet.
TEST(Navigation, ABaseOffsetRaisesTheAgentOverItsFeet) {
  Field field({}, R"(, "speed": 3, "baseOffset": 0.5)", {-4, 0.5f, 0});
  SceneObject& walker = field.Walker();
  EXPECT_NEAR(walker.Position().y, 0.5f, 0.01f);
  ASSERT_TRUE(field.Agent().SetDestination({4, 0, 0}));
  field.Walk(600);
  EXPECT_NEAR(glm::distance(walker.Position(), Vector3(4, 0.5f, 0)), 0, 0.01f);
  ASSERT_TRUE(field.Agent().Warp({0, 0, 2}));
  EXPECT_NEAR(walker.Position().y, 0.5f, 0.01f);
}

TEST(Navigation, SamplePositionPutsPointsOnTheGroundWithinReach) {
  // A low step the agents climb, 0.25 high.
  Field field({Box("Step", {5, 0.125f, 5}, {3, 0.25f, 3})});
  struct Case {
    Vector3 point;
    float maxDistance;
    bool found;
    Vector3 position;
  };
  const Case cases[] = {
      {{1, 0.5f, 2}, 1, true, {1, 0, 2}},
      {{1, -0.3f, 2}, 1, true, {1, 0, 2}},
      {{1, 0.5f, 2}, 0.4f, false, {}},
      {{5, 1, 5}, 1, true, {5, 0.25f, 5}},
      // Beyond the floor's edge, the nearest point is on the border a radius (rounded up to cells) inside.
      {{10.5f, 0, 0}, 1, true, {9.7f, 0, 0}},
      {{30, 0, 0}, 2, false, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.point.x << ", " << test.point.y << ", " << test.point.z);
    NavMeshHit hit;
    ASSERT_EQ(NavMesh::SamplePosition(test.point, test.maxDistance, kAllAreas, hit), test.found);
    EXPECT_EQ(hit.hit, test.found);
    if (!test.found) continue;
    EXPECT_NEAR(hit.position.x, test.position.x, 0.11f);
    EXPECT_NEAR(hit.position.y, test.position.y, 0.005f);
    EXPECT_NEAR(hit.position.z, test.position.z, 0.11f);
    EXPECT_NEAR(hit.distance, glm::distance(test.point, hit.position), 1e-4f);
    EXPECT_EQ(hit.mask, 1u << kWalkableArea);
  }
}

TEST(Navigation, RaycastStopsAtTheMeshsEdgeByTheWall) {
  Field field({Box("Wall", {0, 1, 0}, {0.4f, 2, 6})});
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::Raycast({-4, 0, 0}, {4, 0, 0}, kAllAreas, hit));
  EXPECT_NEAR(hit.position.x, -0.45f, 0.1f);
  EXPECT_NEAR(hit.position.y, 0, 0.005f);
  EXPECT_NEAR(hit.normal.x, -1, 0.01f);
  EXPECT_NEAR(hit.distance, 3.55f, 0.1f);
  EXPECT_FALSE(NavMesh::Raycast({-4, 0, 4}, {4, 0, 4}, kAllAreas, hit)) << "past the wall's end";
  EXPECT_NEAR(glm::distance(hit.position, Vector3(4, 0, 4)), 0, 0.01f);
}

TEST(Navigation, AreaMasksChooseWhichGroundCounts) {
  struct Case {
    const char* name;
    int area;
    std::uint32_t mask;
    bool path;
  };
  const Case cases[] = {
      {"walkable, every area", 0, kAllAreas, true},
      {"walkable, its bit", 0, 1u << kWalkableArea, true},
      {"walkable left out", 0, ~(1u << kWalkableArea), false},
      {"area 3, its bit", 3, 1u << 3, true},
      {"area 3, walkable only", 3, 1u << kWalkableArea, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Field field({}, std::string(kAgent) + ", \"areaMask\": " + std::to_string(test.mask), {-4, 0, 0},
                ", \"defaultArea\": " + std::to_string(test.area));
    NavMeshPath path;
    EXPECT_EQ(NavMesh::CalculatePath({-4, 0, 0}, {4, 0, 0}, test.mask, path), test.path);
    EXPECT_EQ(path.corners().size(), test.path ? 2u : 0u);
    EXPECT_EQ(field.Agent().SetDestination({4, 0, 0}), test.path);
    EXPECT_EQ(field.Agent().hasPath(), test.path);
    field.game.Frame(30);
    EXPECT_EQ(field.Walker().Position().x > -3.9f, test.path) << "moves only with a path";
  }
}

TEST(Navigation, ADestroyedSurfaceTakesItsMeshWithIt) {
  Field field({}, kAgent);
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 1, kAllAreas, hit));
  ASSERT_TRUE(field.Agent().SetDestination({4, 0, 0}));
  field.game.Engine().Destroy(field.game.FindObject("Ground"));
  field.game.Frame();
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1, kAllAreas, hit));
  const Vector3 left = field.Walker().Position();
  field.game.Frame(10);
  EXPECT_EQ(field.Walker().Position(), left) << "nothing to walk on";
  EXPECT_FALSE(field.Agent().isOnNavMesh());
  EXPECT_FALSE(field.Agent().SetDestination({4, 0, 0}));
}

TEST(Navigation, GeometryComesFromMeshesAndCollidersOfTheLayersAsked) {
  // A drawn deck, half a metre up, with no collider; a collider wall on layer 8 across it.
  const std::string assets = R"([{"$type": "Engine.Mesh", "$name": "Deck", "shape": "Quad", "size": [12, 1, 12]}])";
  const std::string deck =
      R"({"name": "Deck", "position": [0, 0.5, 0], "components": [{"$type": "Engine.MeshRenderer", "mesh": "Deck"}]})";
  const std::string wall = R"({"name": "Wall", "position": [0, 1.5, 0], "layer": 8,
    "components": [{"$type": "Engine.Physics.BoxCollider", "size": [0.4, 2, 6]}]})";
  struct Case {
    const char* name;
    std::string surface;
    bool deck;
    bool wall;
  };
  const Case cases[] = {
      {"both", "", true, true},
      {"colliders only", R"(, "useMeshes": false)", false, true},
      {"meshes only", R"(, "useColliders": false)", true, false},
      {"the wall's layer left out", R"(, "layerMask": 4294967039)", true, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Field field({deck, wall}, "", {}, test.surface, assets);
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition({1, 0.7f, 2}, 0.4f, kAllAreas, hit), test.deck);
    if (test.deck) {
      EXPECT_NEAR(hit.position.y, 0.5f, 0.005f);
    }
    const float height = test.deck ? 0.5f : 0;
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-4, height, 0}, {4, height, 0}, kAllAreas, path));
    EXPECT_EQ(path.corners().size() > 2, test.wall);
  }
}

TEST(Navigation, AnAgentFindsItsWayAgainWhenTheSurfaceBakesAnew) {
  Field field({}, kAgent);
  NavMeshAgent& agent = field.Agent();
  ASSERT_TRUE(agent.SetDestination({4, 0, 0}));
  field.game.Frame(10);
  const float straight = agent.remainingDistance();

  // A wall put across its way, seen once the surface bakes again.
  SceneObject* wall = field.game.Engine().CreateObject("Wall", field.game.FindObject("Ground"));
  wall->localPosition = {1, 1, 0};
  wall->AddComponent<BoxCollider>()->size = {0.4f, 2, 6};
  ASSERT_TRUE(field.game.Find<NavMeshSurface>("Ground")->BuildNavMesh());
  field.game.Frame();
  EXPECT_TRUE(agent.hasPath());
  EXPECT_GT(agent.remainingDistance(), straight + 1);
  const std::vector<Vector3> trail = field.Walk(600);
  for (const Vector3& at : trail) ASSERT_FALSE(std::abs(at.x - 1) < 0.4f && std::abs(at.z) < 3.2f);
  EXPECT_NEAR(glm::distance(field.Walker().Position(), Vector3(4, 0, 0)), 0, 0.01f);
}

/// The corners of the path across the field, from (-4, 0, 0) to (4, 0, 0).
std::vector<Vector3> PathAcross() {
  NavMeshPath path;
  NavMesh::CalculatePath({-4, 0, 0}, {4, 0, 0}, kAllAreas, path);
  return path.corners();
}

TEST(Navigation, AStoredBakeIsReadWhileTheSceneryIsTheOneItWasBakedFrom) {
  const std::string wall = Box("Wall", {0, 1, 0}, {0.4f, 2, 6});
  // One engine runs at a time.
  StoredNavMesh bake;
  std::vector<Vector3> fresh;
  {
    Field walled({wall});
    bake = walled.game.Find<NavMeshSurface>("Ground")->ToStore();
    fresh = PathAcross();
  }
  ASSERT_FALSE(bake.bytes.empty());
  ASSERT_GT(fresh.size(), 2u) << "round the wall";
  const std::uint64_t openKey = [] {
    Field open({});
    return open.game.Find<NavMeshSurface>("Ground")->ToStore().key;
  }();

  struct Case {
    const char* name;
    bool walledScenery;
    StoredNavMesh stored;
    bool roundTheWall;
  };
  const std::vector<unsigned char> junk(64, 7);
  const Case cases[] = {
      {"the same scenery: the same mesh as a fresh bake", true, bake, true},
      // The walled bake under the open field's key shows that the store is read rather than the scenery baked.
      {"read, not baked", false, {openKey, bake.bytes}, true},
      {"the scenery changed since: baked anew", false, bake, false},
      {"damaged bytes: baked anew", true, {bake.key, junk}, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Field field(test.walledScenery ? std::vector<std::string>{wall} : std::vector<std::string>{});
    const std::filesystem::path file = field.game.Folder() / "content" / StoredNavMeshFile("field");
    ASSERT_TRUE(WriteStoredNavMeshes(file.string(), {StoredNavMesh{1, junk}, test.stored}));
    const std::vector<Vector3> corners = PathAcross();
    EXPECT_EQ(corners.size() > 2, test.roundTheWall);
    if (test.roundTheWall) {
      EXPECT_EQ(corners, fresh);
    }
  }
}

}  // namespace
}  // namespace navigation_tests
