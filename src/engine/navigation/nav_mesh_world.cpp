/*
 * Keeps the engine's lists of surfaces and agents, and finds the mesh polygon nearest a point
 * across those surfaces. The first surface or agent added hooks Update into the engine's late
 * frame work. Update runs pending bakes before it steps the agents, so that they walk on the
 * current meshes.
 */
#include "engine/navigation/nav_mesh_world.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/navigation/baked_nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

NavMeshWorld& NavMeshWorld::Current() { return Engine::Current().State<NavMeshWorld>(); }

// A second registration would run Update, and so step each agent, twice a frame. The callback
// holds `this`, so the world must keep its address for as long as the engine may call it.
void NavMeshWorld::Register() {
  if (registered_) return;
  registered_ = true;
  Engine::Current().AddLateFrameWork([this] { Update(); });
}

void NavMeshWorld::AddSurface(NavMeshSurface& surface) {
  Register();
  if (std::find(surfaces_.begin(), surfaces_.end(), Ref<NavMeshSurface>(&surface)) == surfaces_.end()) {
    surfaces_.emplace_back(&surface);
  }
}

void NavMeshWorld::RemoveSurface(NavMeshSurface& surface) {
  // Also clears out references whose surface is already gone.
  std::erase_if(surfaces_, [&surface](const Ref<NavMeshSurface>& ref) { return !ref || ref.Get() == &surface; });
}

void NavMeshWorld::AddAgent(NavMeshAgent& agent) {
  Register();
  // A duplicate entry would move the agent twice in a frame.
  if (std::find(agents_.begin(), agents_.end(), Ref<NavMeshAgent>(&agent)) == agents_.end()) agents_.emplace_back(&agent);
}

void NavMeshWorld::RemoveAgent(NavMeshAgent& agent) {
  std::erase_if(agents_, [&agent](const Ref<NavMeshAgent>& ref) { return !ref || ref.Get() == &agent; });
}

bool NavMeshWorld::Locate(const BakedNavMesh& mesh, Vector3 point, Vector3 halfExtents, std::uint32_t areaMask,
                          NavMeshPlace& place) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFFu));
  filter.setExcludeFlags(0);
  dtPolyRef polygon = 0;
  float nearest[3];
  // Detour reports success even when no polygon lies in the search box, leaving the reference 0,
  // so both are tested.
  if (dtStatusFailed(mesh.query->findNearestPoly(&point.x, &halfExtents.x, &filter, &polygon, nearest)) || !polygon) {
    return false;
  }
  place.mesh = &mesh;
  place.polygon = polygon;
  place.onMesh = {nearest[0], nearest[1], nearest[2]};
  place.ground = {nearest[0], mesh.GroundHeight(place.onMesh), nearest[2]};
  // Measured in three dimensions to the ground rather than to the mesh's cells; this is the
  // distance by which surfaces are compared.
  place.distance = glm::distance(point, place.ground);
  return true;
}

bool NavMeshWorld::Locate(Vector3 point, Vector3 halfExtents, std::uint32_t areaMask, NavMeshPlace& place) {
  bool found = false;
  // By index: a bake in here logs when it finds nothing, and a log sink may run code that adds a surface.
  for (std::size_t i = 0; i < surfaces_.size(); ++i) {
    NavMeshSurface* surface = surfaces_[i].Get();
    if (!surface || !surface->IsActiveAndEnabled()) continue;
    const BakedNavMesh* mesh = surface->Baked();
    NavMeshPlace candidate;
    if (!mesh || !Locate(*mesh, point, halfExtents, areaMask, candidate)) continue;
    // `found` is tested first because place.distance means nothing until a candidate is stored. On
    // an exact tie the later surface wins.
    if (!found || candidate.distance <= place.distance) {
      place = candidate;
      place.surface = Ref<NavMeshSurface>(surface);
      found = true;
    }
  }
  return found;
}

void NavMeshWorld::Update() {
  for (std::size_t i = 0; i < surfaces_.size(); ++i) {
    if (NavMeshSurface* surface = surfaces_[i].Get(); surface && surface->IsActiveAndEnabled()) surface->Baked();
  }
  const float deltaTime = Engine::Current().time.deltaTime;
  // By index here too, since stepping can bake and log, and may so add to the list.
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    if (NavMeshAgent* agent = agents_[i].Get(); agent && agent->IsActiveAndEnabled()) agent->Step(deltaTime);
  }
}

}  // namespace engine
