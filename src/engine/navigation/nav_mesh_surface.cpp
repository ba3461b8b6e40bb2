/*
 * Collects the scene under a surface as world-space triangles, solids and obstacle boxes, and
 * turns them into a navigation mesh. Waking only marks a bake as pending; the first call of
 * Baked() runs BuildNavMesh. That computes a key from the gathered source and the cleaned
 * settings, takes a stored bake with the same key if there is one, and otherwise builds afresh.
 * Each new mesh gets its own generation number, by which agents notice that theirs has been
 * replaced.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/navigation/baked_nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_world.h"
#include "engine/navigation/stored_nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

bool Counts(const Component& component) { return component.Enabled() && component.Owner().ActiveInHierarchy(); }

/// The object's pose with its lossy scale, local to world, as colliders take it.
glm::mat4 ColliderToWorld(const SceneObject& object) {
  return glm::scale(glm::translate(glm::mat4(1), object.Position()) * glm::mat4_cast(object.Rotation()), LossyScale(object));
}

// Boxes, spheres and capsules become solids, mesh colliders loose triangles; a collider of another
// kind adds nothing.
void AddCollider(const Collider& collider, NavMeshSource& source) {
  const SceneObject& object = collider.Owner();
  const Vector3 scale = LossyScale(object);
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    const glm::mat4 toWorld = glm::scale(glm::translate(ColliderToWorld(object), box->center), box->size);
    // A box flat in some axis has no inside, and no inverse to find its columns with.
    if (std::abs(glm::determinant(toWorld)) > 1e-12f) source.solids.push_back(NavMeshSolid::Box(toWorld));
  } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    NavMeshSolid solid;
    solid.shape = NavMeshSolid::Shape::Sphere;
    solid.a = object.TransformPoint(sphere->center);
    // The largest axis scale applies, so the shape stays a sphere: radius 0.5 under scale (1, -3,
    // 2) gives 1.5.
    solid.radius = sphere->radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    source.solids.push_back(solid);
  } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    const int axis = std::clamp(capsule->direction, 0, 2);
    // The radius follows the larger scale of the two axes across the capsule, while its height
    // follows the scale along it.
    float across = 0;
    for (int other = 0; other < 3; ++other) {
      if (other != axis) across = std::max(across, std::abs(scale[other]));
    }
    NavMeshSolid solid;
    solid.shape = NavMeshSolid::Shape::Capsule;
    solid.radius = capsule->radius * across;
    // Distance from the center to the center of each round end. Height 2 and radius 0.5 give 0.5;
    // height 0.8 would give -0.1, which is raised to 0, so both ends coincide and the capsule is a
    // sphere.
    const float half = std::max(0.0f, capsule->height * std::abs(scale[axis]) / 2 - solid.radius);
    Vector3 along{0};
    along[axis] = 1;
    const Vector3 center = object.TransformPoint(capsule->center);
    // Rotated only, not scaled, because `half` already includes the scale.
    const Vector3 direction = object.Rotation() * along;
    solid.a = center - direction * half;
    solid.b = center + direction * half;
    source.solids.push_back(solid);
  } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
    // All sources share one vertex list, so a mesh's own indices are shifted by the count before
    // it: after 100 vertices, index 2 becomes 102.
    const int base = static_cast<int>(source.vertices.size());
    for (const Vector3& point : mesh->points) source.vertices.push_back(object.TransformPoint(point));
    // Checked in full before a triangle is added, so one bad index leaves out the whole mesh. Its
    // points stay in the list, but no triangle of this collider uses them.
    for (int index : mesh->indices) {
      if (index < 0 || index >= static_cast<int>(mesh->points.size())) return;  // the collider reports these itself
    }
    // Leftover indices that make no full triangle are ignored: of 7, the first 6 are used.
    const std::size_t whole = mesh->indices.size() - mesh->indices.size() % 3;
    for (std::size_t i = 0; i < whole; ++i) source.triangles.push_back(base + mesh->indices[i]);
  }
}

void AddRenderer(const MeshRenderer& renderer, NavMeshSource& source) {
  const Mesh* mesh = renderer.mesh.Get();
  if (!mesh) return;
  const glm::mat4 toWorld = renderer.LocalToWorld();
  const int base = static_cast<int>(source.vertices.size());
  for (const MeshVertex& vertex : mesh->vertices) {
    source.vertices.emplace_back(toWorld * glm::vec4(vertex.px, vertex.py, vertex.pz, 1));
  }
  const std::size_t whole = mesh->indices.size() - mesh->indices.size() % 3;
  for (std::size_t i = 0; i < whole; i += 3) {
    // Unlike a mesh collider, a renderer's mesh loses only the triangles with a bad index.
    if (mesh->indices[i] >= mesh->vertices.size() || mesh->indices[i + 1] >= mesh->vertices.size() ||
        mesh->indices[i + 2] >= mesh->vertices.size()) {
      continue;
    }
    for (std::size_t k = 0; k < 3; ++k) source.triangles.push_back(base + static_cast<int>(mesh->indices[i + k]));
  }
}

// Walks the tree depth first. An inactive object or an enabled agent ends the walk for everything
// below it, but the layer mask does not: an object on an unwanted layer is skipped while its
// children are still visited.
void Gather(const NavMeshSurface& surface, const SceneObject& object, NavMeshSource& source) {
  if (!object.ActiveInHierarchy()) return;
  // A character does not stand on itself.
  if (const auto* agent = object.GetComponent<NavMeshAgent>(); agent && agent->Enabled()) return;
  // Masking with 31 keeps the shift within the 32 bits of the mask.
  if (surface.layerMask & (1u << (object.layer & 31))) {
    for (const Ref<Component>& ref : object.Components()) {
      const Component* component = ref.Get();
      if (!component || !component->Enabled()) continue;
      if (const auto* collider = dynamic_cast<const Collider*>(component)) {
        if (surface.useColliders && !collider->isTrigger) AddCollider(*collider, source);
      } else if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component)) {
        if (surface.useMeshes) AddRenderer(*renderer, source);
      }
    }
  }
  for (const Ref<SceneObject>& child : object.Children()) {
    if (const SceneObject* live = child.Get()) Gather(surface, *live, source);
  }
}

}  // namespace

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
  type.Base<Component>()
      .Field("agentRadius", &NavMeshSurface::agentRadius)
      .Field("agentHeight", &NavMeshSurface::agentHeight)
      .Field("maxClimb", &NavMeshSurface::maxClimb)
      .Field("maxSlope", &NavMeshSurface::maxSlope)
      .Field("cellSize", &NavMeshSurface::cellSize)
      .Field("layerMask", &NavMeshSurface::layerMask)
      .Field("useMeshes", &NavMeshSurface::useMeshes)
      .Field("useColliders", &NavMeshSurface::useColliders)
      .Field("defaultArea", &NavMeshSurface::defaultArea);
}

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::OnWake() {
  pending_ = true;
  NavMeshWorld::Current().AddSurface(*this);
}

// Clearing pending_ as well as the mesh makes a later Baked() return null instead of baking for a
// destroyed surface.
void NavMeshSurface::OnDestroyed() {
  NavMeshWorld::Current().RemoveSurface(*this);
  baked_.reset();
  pending_ = false;
}

const BakedNavMesh* NavMeshSurface::Baked() {
  if (pending_) BuildNavMesh();
  return baked_.get();
}

// The result depends on the scene at the moment of the call. Geometry comes only from below the
// owner, whereas obstacles come from a search of the whole engine.
NavMeshSource NavMeshSurface::Source() const {
  NavMeshSource source;
  Gather(*this, Owner(), source);
  for (NavMeshObstacle* obstacle : Engine::Current().FindAll<NavMeshObstacle>()) {
    if (!obstacle->carve || !Counts(*obstacle)) continue;
    std::array<Vector3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit of the corner number picks a side on one axis: corner 5, binary 101, is (+0.5,
      // -0.5, +0.5). Transforming all eight corners keeps the box's rotation and scale.
      const Vector3 unit((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
      corners[corner] = obstacle->Owner().TransformPoint(obstacle->center + unit * obstacle->size);
    }
    source.obstacles.push_back(corners);
  }
  return source;
}

// Pulls out-of-range fields to usable values: a cellSize of 0 becomes 0.01, a maxSlope of 120
// becomes 89, area 20 becomes 15. The key is computed from these values, so fields that clamp to
// the same settings match the same stored bake.
NavMeshBuildSettings NavMeshSurface::Settings() const {
  NavMeshBuildSettings settings;
  settings.agentRadius = std::max(agentRadius, 0.0f);
  settings.agentHeight = std::max(agentHeight, 0.01f);
  settings.maxClimb = std::max(maxClimb, 0.0f);
  settings.maxSlope = std::clamp(maxSlope, 0.0f, 89.0f);
  settings.cellSize = std::max(cellSize, 0.01f);
  settings.area = std::clamp(defaultArea, 0, 15);
  return settings;
}

// The key travels with the bytes because BuildNavMesh uses it to tell whether they still fit the
// scene.
StoredNavMesh NavMeshSurface::ToStore() {
  const BakedNavMesh* baked = Baked();
  return baked ? StoredNavMesh{baked->key, baked->bytes} : StoredNavMesh{};
}

bool NavMeshSurface::BuildNavMesh() {
  // Cleared first, so that a bake that finds nothing is not repeated at each query, and code
  // reached from within the bake that calls Baked() does not start another.
  pending_ = false;
  const NavMeshSource source = Source();
  const NavMeshBuildSettings settings = Settings();
  // The bake stored with the scene when the content was built, while the scenery is still the same.
  baked_.reset();
  Engine& engine = Engine::Current();
  const std::string stored = engine.assets.FilePath(StoredNavMeshFile(engine.scenes.NameOf(Owner().GetScene())));
  const std::uint64_t key = BakedNavMesh::Key(source, settings);
  const std::vector<StoredNavMesh> bakes = ReadStoredNavMeshes(stored);
  // The file may hold several bakes, and the key picks the one for this source and these settings.
  // If none matches, or FromBake returns null, baked_ stays empty and the mesh is built below.
  for (const StoredNavMesh& bake : bakes) {
    if (bake.key == key) baked_ = BakedNavMesh::FromBake(source, settings, bake.bytes);
  }
  // Logged only if the file held bakes; a scene without any builds its mesh without this message.
  if (!baked_ && !bakes.empty()) Log::Info("{}: its scenery changed since the content was built, so it bakes now", DebugName());
  if (!baked_) baked_ = BakedNavMesh::Build(source, settings);
  if (!baked_) {
    Log::Warning("{}: nothing under it is walkable, so it has no navigation mesh", DebugName());
    return false;
  }
  baked_->key = key;
  // A stored bake gets a new number too, so agents that stood on the previous mesh place
  // themselves again in either case.
  baked_->generation = NavMeshWorld::Current().NextGeneration();
  return true;
}

}  // namespace engine
