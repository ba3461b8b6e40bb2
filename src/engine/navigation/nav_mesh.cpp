/*
 * Answers sampling, ray and path requests against the baked meshes. Each request first has
 * NavMeshWorld locate its start on a mesh, giving a polygon and two points: onMesh, which Detour's
 * queries take, and ground, which results are measured from. Points that come back from Detour are
 * then brought down through GroundHeight. Areas are chosen by a mask with one bit per area,
 * matching the flags that the bake writes.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>

#include "engine/navigation/baked_nav_mesh.h"
#include "engine/navigation/nav_mesh_world.h"

namespace engine {
namespace {

constexpr int kMaxPath = 256;
constexpr int kMaxCorners = 256;
/// How far from a path's or a ray's ends the mesh may lie.
const Vector3 kEndReach{2, 4, 2};

dtQueryFilter Filter(std::uint32_t areaMask) {
  dtQueryFilter filter;
  // A polygon passes when its flag shares a bit with the mask, so a mask of 0 matches nothing;
  // bits above 15 are cut off.
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFFu));
  filter.setExcludeFlags(0);
  return filter;
}

std::uint32_t AreaBit(const BakedNavMesh& mesh, std::uint64_t polygon) {
  unsigned char area = 0;
  if (dtStatusFailed(mesh.mesh->getPolyArea(static_cast<dtPolyRef>(polygon), &area))) return 0;
  return 1u << area;
}

}  // namespace

bool NavMesh::SamplePosition(Vector3 point, float maxDistance, std::uint32_t areaMask, NavMeshHit& hit) {
  hit = NavMeshHit();
  // Written as a negation so that NaN is refused too.
  if (!(maxDistance >= 0)) return false;
  NavMeshPlace place;
  const Vector3 reach(std::min(maxDistance, 1e4f));
  // The reach is a box, whose corners lie farther off than maxDistance, so the distance itself is
  // checked as well.
  if (!NavMeshWorld::Current().Locate(point, reach, areaMask, place) || place.distance > maxDistance) return false;
  hit.position = place.ground;
  hit.normal = {0, 1, 0};
  hit.distance = place.distance;
  hit.mask = AreaBit(*place.mesh, place.polygon);
  hit.hit = true;
  return true;
}

bool NavMesh::Raycast(Vector3 source, Vector3 target, std::uint32_t areaMask, NavMeshHit& hit) {
  hit = NavMeshHit();
  NavMeshPlace start;
  if (!NavMeshWorld::Current().Locate(source, kEndReach, areaMask, start)) {
    // Off the meshes the ray is stopped where it starts.
    hit.position = source;
    hit.hit = true;
    return true;
  }
  const BakedNavMesh& mesh = *start.mesh;
  const dtQueryFilter filter = Filter(areaMask);
  // The target's own height is ignored: the ray is walked over x and z only.
  const Vector3 end{target.x, start.onMesh.y, target.z};
  float t = 0;
  float normal[3] = {0, 0, 0};
  std::array<dtPolyRef, kMaxPath> visited;
  int visitedCount = 0;
  if (dtStatusFailed(mesh.query->raycast(static_cast<dtPolyRef>(start.polygon), &start.onMesh.x, &end.x, &filter, &t, normal,
                                         visited.data(), &visitedCount, kMaxPath))) {
    return false;
  }
  // Detour gives a huge t when the ray reaches its end without meeting a border; otherwise t is
  // the fraction covered, so 0.25 of 8 units stops after 2.
  const bool blocked = t <= 1;
  const Vector3 onMesh = blocked ? start.onMesh + (end - start.onMesh) * t : end;
  // The height comes from the polygon the ray ended in.
  Vector3 at = onMesh;
  if (visitedCount > 0) {
    float height = onMesh.y;
    if (dtStatusSucceed(mesh.query->getPolyHeight(visited[visitedCount - 1], &onMesh.x, &height))) at.y = height;
  }
  hit.position = {at.x, mesh.GroundHeight(at), at.z};
  hit.normal = {normal[0], normal[1], normal[2]};
  hit.distance = glm::distance(start.ground, hit.position);
  hit.mask = visitedCount > 0 ? AreaBit(mesh, visited[visitedCount - 1]) : AreaBit(mesh, start.polygon);
  hit.hit = blocked;
  return blocked;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, std::uint32_t areaMask, NavMeshPath& path) {
  path.ClearCorners();
  NavMeshPlace start;
  if (!NavMeshWorld::Current().Locate(from, kEndReach, areaMask, start)) return false;
  const BakedNavMesh& mesh = *start.mesh;
  NavMeshPlace end;
  // The end is looked up on the start's mesh, since polygon references and paths hold within one
  // mesh only.
  if (!NavMeshWorld::Locate(mesh, to, kEndReach, areaMask, end)) return false;
  const dtQueryFilter filter = Filter(areaMask);
  std::array<dtPolyRef, kMaxPath> polygons;
  int count = 0;
  const dtStatus status = mesh.query->findPath(static_cast<dtPolyRef>(start.polygon), static_cast<dtPolyRef>(end.polygon),
                                               &start.onMesh.x, &end.onMesh.x, &filter, polygons.data(), &count, kMaxPath);
  if (dtStatusFailed(status) || count == 0) return false;
  Vector3 goal = end.onMesh;
  // When the goal cannot be reached, Detour returns the way to the polygon nearest to it. The goal
  // is then moved to the closest point of that last polygon, so that the corners end where the
  // polygons do.
  const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polygons[count - 1] != end.polygon;
  if (partial) mesh.query->closestPointOnPoly(polygons[count - 1], &end.onMesh.x, &goal.x, nullptr);
  std::array<float, kMaxCorners * 3> corners;
  int cornerCount = 0;
  if (dtStatusFailed(mesh.query->findStraightPath(&start.onMesh.x, &goal.x, polygons.data(), count, corners.data(), nullptr,
                                                  nullptr, &cornerCount, kMaxCorners))) {
    return false;
  }
  for (int i = 0; i < cornerCount; ++i) {
    const Vector3 corner{corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
    path.corners_.emplace_back(corner.x, mesh.GroundHeight(corner), corner.z);
  }
  path.status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

}  // namespace engine
