/*
 * Turns source geometry into a Detour navigation mesh and keeps enough of that geometry to put
 * heights back on the real ground. Bake voxelises triangles and solids with Recast, carves the
 * obstacles, shrinks the result by the agent's radius and returns one tile as bytes; FromBake
 * loads those bytes and sorts the upward triangles into a coarse grid for GroundHeight. Build runs
 * the two in turn, so fresh and stored bakes take the same path. Both halves need the same source
 * and settings, since GridBounds and the cell size are worked out anew in each.
 */
#include "engine/navigation/baked_nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxNodes = 4096;
constexpr int kVerticesPerPolygon = 6;
/// Changes whenever the bake itself changes, so that bakes stored by an older build count as out of date.
constexpr std::uint32_t kBakeVersion = 1;

/// Frees what Recast allocated when the bake leaves, however it leaves.
struct RecastParts {
  rcHeightfield* heightfield = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polygons = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  ~RecastParts() {
    rcFreeHeightField(heightfield);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polygons);
    rcFreePolyMeshDetail(detail);
  }
};

/// The convex hull of points in the xz plane, for an obstacle's footprint.
std::vector<Vector2> Hull(std::vector<Vector2> points) {
  std::sort(points.begin(), points.end(), [](Vector2 p, Vector2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
  // Positive for a left turn at p. The loops pop on zero as well, which drops duplicates and
  // points in a straight line: (0,0), (1,0), (2,0) gives 0, so the middle one goes.
  auto cross = [](Vector2 o, Vector2 p, Vector2 q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
  std::vector<Vector2> hull(points.size() * 2);
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  // The way back ends on the starting point, which is dropped as a repeat.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

/// The height at (x, z) of the triangle's plane, when the point lies over the triangle.
bool HeightOver(const Vector3& a, const Vector3& b, const Vector3& c, float x, float z, float& height) {
  // Twice the signed area of the triangle seen from above, so a vertical wall gives about zero and
  // has no height to offer. u, v and w are the weights of a, b and c, which sum to 1.
  const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
  if (std::abs(d) < 1e-12f) return false;
  const float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
  const float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
  const float w = 1 - u - v;
  // Slightly below zero, so that rounding does not let a point on a shared edge fall between both
  // triangles.
  constexpr float kEdge = -1e-4f;
  if (u < kEdge || v < kEdge || w < kEdge) return false;
  height = u * a.y + v * b.y + w * c.y;
  return true;
}

/// The box that a bake's grid covers, in world space; false when the source is empty.
bool GridBounds(const NavMeshSource& source, const NavMeshBuildSettings& settings, float (&bmin)[3], float (&bmax)[3]) {
  const float cs = std::max(settings.cellSize, 0.01f);
  const float ch = cs * 0.5f;
  // Starts inside out, so that the first point sets both ends; with no vertices and no solids it
  // stays so, and the test on x catches that.
  Vector3 min(1e30f), max(-1e30f);
  for (const Vector3& vertex : source.vertices) {
    min = glm::min(min, vertex);
    max = glm::max(max, vertex);
  }
  for (const NavMeshSolid& solid : source.solids) {
    Vector3 low, high;
    solid.Bounds(low, high);
    min = glm::min(min, low);
    max = glm::max(max, high);
  }
  if (min.x > max.x) return false;
  // The grid starts on whole cells of the world, so that a floor at a round height lies on a cell's boundary
  // and two bakes of the same ground agree.
  const float margin = std::max(settings.agentRadius, cs) + cs;
  // With cells of 0.1 and a radius of 0.25 the margin is 0.35, so ground starting at x = 0 gives
  // floor(-3.5) = -4 cells, or -0.4. The bottom lies one layer below the lowest point, and the top
  // leaves room for an agent to stand on the highest.
  bmin[0] = std::floor((min.x - margin) / cs) * cs;
  bmin[1] = std::floor(min.y / ch) * ch - ch;
  bmin[2] = std::floor((min.z - margin) / cs) * cs;
  bmax[0] = max.x + margin;
  bmax[1] = max.y + settings.agentHeight + ch;
  bmax[2] = max.z + margin;
  return true;
}

/// FNV-1a over the bytes of each value in turn.
class KeyHash {
 public:
  // Reads raw bytes, so T must have no padding, whose bytes are indeterminate. 0.0 and -0.0
  // compare equal but hash differently.
  template <class T>
  void Add(const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
  }
  void Add(const Vector3& v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

NavMeshSolid NavMeshSolid::Box(const glm::mat4& toWorld) {
  NavMeshSolid solid;
  solid.unitToWorld = toWorld;
  solid.worldToUnit = glm::inverse(toWorld);
  return solid;
}

// The outputs may be read only after true; on false they can be left unset.
bool NavMeshSolid::Column(float x, float z, float& bottom, float& top, Vector3& topNormal) const {
  switch (shape) {
    case Shape::Box: {
      // The vertical line in the cube's own space, clipped by its three slabs.
      const glm::mat4& toUnit = worldToUnit;
      // The line starts at world height 0 and climbs one world unit per step of t, so the t values
      // found below are world heights themselves. w is 0 for the direction, which must not be
      // shifted.
      const Vector3 origin = Vector3(toUnit * glm::vec4(x, 0, z, 1));
      const Vector3 up = Vector3(toUnit * glm::vec4(0, 1, 0, 0));
      float low = -1e30f, high = 1e30f;
      int topAxis = -1;
      for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(up[axis]) < 1e-9f) {
          if (std::abs(origin[axis]) > 0.5f) return false;
          continue;
        }
        // For an upright box 2 tall centred at height 3, up.y is 0.5 and origin.y is -1.5, which
        // gives t1 = 2 and t2 = 4: its bottom and top.
        float t1 = (-0.5f - origin[axis]) / up[axis];
        float t2 = (0.5f - origin[axis]) / up[axis];
        if (t1 > t2) std::swap(t1, t2);
        // The line is inside the box from the last slab it enters to the first it leaves; the axis
        // of that exit tells which face is on top.
        low = std::max(low, t1);
        if (t2 < high) {
          high = t2;
          topAxis = axis;
        }
      }
      if (low > high || topAxis < 0) return false;
      bottom = low;
      top = high;
      Vector3 local{0};
      local[topAxis] = up[topAxis] > 0 ? 1.0f : -1.0f;
      // Normals go through the transpose of the inverse, which keeps them at right angles to the
      // face when the box is scaled unevenly.
      topNormal = glm::normalize(Vector3(glm::transpose(toUnit) * glm::vec4(local, 0)));
      return true;
    }
    case Shape::Sphere: {
      const float flat = (x - a.x) * (x - a.x) + (z - a.z) * (z - a.z);
      if (flat > radius * radius) return false;
      const float half = std::sqrt(radius * radius - flat);
      bottom = a.y - half;
      top = a.y + half;
      topNormal = (Vector3(x, top, z) - a) / std::max(radius, 1e-6f);
      return true;
    }
    case Shape::Capsule: {
      // Spheres along the inner segment; close enough for walls and posts at the size of a cell.
      constexpr int kSteps = 16;
      bool any = false;
      for (int i = 0; i <= kSteps; ++i) {
        // Seventeen balls, both ends included. The highest one over this column gives the top and
        // its normal, the lowest gives the bottom, and whatever lies between counts as filled.
        NavMeshSolid ball;
        ball.shape = Shape::Sphere;
        ball.a = a + (b - a) * (static_cast<float>(i) / kSteps);
        ball.radius = radius;
        float low, high;
        Vector3 normal;
        if (!ball.Column(x, z, low, high, normal)) continue;
        if (!any || high > top) {
          top = high;
          topNormal = normal;
        }
        bottom = any ? std::min(bottom, low) : low;
        any = true;
      }
      return any;
    }
  }
  return false;
}

void NavMeshSolid::Bounds(Vector3& min, Vector3& max) const {
  if (shape == Shape::Box) {
    min = Vector3(1e30f);
    max = Vector3(-1e30f);
    for (int corner = 0; corner < 8; ++corner) {
      // The three low bits of the corner number choose the sign on each axis: 5 is binary 101, so
      // (0.5, -0.5, 0.5).
      const Vector3 unit((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
      const Vector3 world = Vector3(unitToWorld * glm::vec4(unit, 1));
      min = glm::min(min, world);
      max = glm::max(max, world);
    }
    return;
  }
  min = glm::min(a, b) - Vector3(radius);
  max = glm::max(a, b) + Vector3(radius);
}

// Each list is preceded by its length, so that an element moved from the end of one list to the
// start of the next cannot leave the same bytes. The order of the elements counts too. A new
// setting or source field that changes the bake has to be added here.
std::uint64_t BakedNavMesh::Key(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
  KeyHash hash;
  hash.Add(kBakeVersion);
  hash.Add(settings.agentRadius);
  hash.Add(settings.agentHeight);
  hash.Add(settings.maxClimb);
  hash.Add(settings.maxSlope);
  hash.Add(settings.cellSize);
  hash.Add(settings.area);
  hash.Add(source.vertices.size());
  for (const Vector3& vertex : source.vertices) hash.Add(vertex);
  hash.Add(source.triangles.size());
  for (int index : source.triangles) hash.Add(index);
  hash.Add(source.solids.size());
  for (const NavMeshSolid& solid : source.solids) {
    hash.Add(static_cast<int>(solid.shape));
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 4; ++row) hash.Add(solid.unitToWorld[column][row]);
    }
    hash.Add(solid.a);
    hash.Add(solid.b);
    hash.Add(solid.radius);
  }
  hash.Add(source.obstacles.size());
  for (const std::array<Vector3, 8>& corners : source.obstacles) {
    for (const Vector3& corner : corners) hash.Add(corner);
  }
  return hash.Value();
}

// The query points into the mesh, so it goes first. Both calls accept null, which lets FromBake
// drop a half-built object at any step.
BakedNavMesh::~BakedNavMesh() {
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(mesh);
}

int BakedNavMesh::PolygonCount() const {
  const dtNavMesh& built = *mesh;
  int count = 0;
  for (int i = 0; i < built.getMaxTiles(); ++i) {
    const dtMeshTile* tile = built.getTile(i);
    if (tile && tile->header) count += tile->header->polyCount;
  }
  return count;
}

std::vector<unsigned char> BakedNavMesh::Bake(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
  const float cs = std::max(settings.cellSize, 0.01f);
  // Half a cell upward: fine enough for a step of a few centimetres, coarse enough to keep columns short.
  const float ch = cs * 0.5f;

  float bmin[3], bmax[3];
  if (!GridBounds(source, settings, bmin, bmax)) return {};

  // Whole cells, each rounded to the careful side: headroom and radius up, climb down. The default
  // settings give 24 layers of headroom, 6 of climb and a radius of 3 cells (2.5 rounded up).
  const int walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
  const int walkableClimb = static_cast<int>(std::floor(settings.maxClimb / ch));
  const int walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));
  int width = 0, depth = 0;
  rcCalcGridSize(bmin, bmax, cs, &width, &depth);

  rcContext context(false);
  RecastParts parts;
  if (!rcCreateHeightfield(&context, *parts.heightfield, width, depth, bmin, bmax, cs, ch)) return {};

  const int triangleCount = static_cast<int>(source.triangles.size() / 3);
  if (triangleCount > 0) {
    static_assert(sizeof(Vector3) == 3 * sizeof(float));
    const float* vertices = &source.vertices[0].x;
    const int vertexCount = static_cast<int>(source.vertices.size());
    // Recast marks only triangles within the slope limit and leaves the others as they were, hence
    // the start at RC_NULL_AREA. Steep ones are rasterised all the same, so that they still block.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, settings.maxSlope, vertices, vertexCount, source.triangles.data(), triangleCount,
                            areas.data());
    rcRasterizeTriangles(&context, vertices, vertexCount, source.triangles.data(), areas.data(), triangleCount,
                         *parts.heightfield, walkableClimb);
  }

  // Convex colliders are filled column by column: rasterising only their surfaces would leave the floor inside
  // a tall box walkable, an island that no path can reach.
  const float walkableCos = std::cos(glm::radians(settings.maxSlope));
  for (const NavMeshSolid& solid : source.solids) {
    Vector3 low, high;
    solid.Bounds(low, high);
    const int x0 = std::max(0, static_cast<int>(std::floor((low.x - bmin[0]) / cs)));
    const int x1 = std::min(width - 1, static_cast<int>(std::floor((high.x - bmin[0]) / cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((low.z - bmin[2]) / cs)));
    const int z1 = std::min(depth - 1, static_cast<int>(std::floor((high.z - bmin[2]) / cs)));
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        float bottom, top;
        Vector3 normal;
        if (!solid.Column(bmin[0] + (x + 0.5f) * cs, bmin[2] + (z + 0.5f) * cs, bottom, top, normal)) continue;
        // Bottom rounds down and top up, with at least one layer between. With bmin[1] at -0.05
        // and layers of 0.05, a solid from 0.02 to 0.98 gives 1.4 and 20.6, so layers 1 to 21.
        const int spanMin = std::clamp(static_cast<int>(std::floor((bottom - bmin[1]) / ch)), 0, RC_SPAN_MAX_HEIGHT);
        const int spanMax =
            std::clamp(static_cast<int>(std::ceil((top - bmin[1]) / ch)), spanMin + 1, static_cast<int>(RC_SPAN_MAX_HEIGHT));
        // The steepness at the top decides: with a limit of 45 degrees normal.y must be at least
        // about 0.707. A steeper top is still added as a span, so it blocks without being ground.
        const unsigned char area = normal.y >= walkableCos ? RC_WALKABLE_AREA : RC_NULL_AREA;
        rcAddSpan(&context, *parts.heightfield, x, z, static_cast<unsigned short>(spanMin), static_cast<unsigned short>(spanMax),
                  area, walkableClimb);
      }
    }
  }

  // The order matters. The first filter makes low steps walkable again, and the next two take away
  // ledges and places without headroom; run earlier, their verdict could be overridden. The
  // compact field is built from the spans still walkable after that.
  rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *parts.heightfield);
  rcFilterLedgeSpans(&context, walkableHeight, walkableClimb, *parts.heightfield);
  rcFilterWalkableLowHeightSpans(&context, walkableHeight, *parts.heightfield);
  if (!rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *parts.heightfield, *parts.compact)) {
    return {};
  }

  // Obstacles are carved before the erosion by the agent's radius, so that agents keep that far from them too.
  // The carve reaches an agent's height below the box: nowhere there could an agent stand without its body
  // passing through it.
  for (const std::array<Vector3, 8>& corners : source.obstacles) {
    std::vector<Vector2> flat;
    float low = 1e30f, high = -1e30f;
    for (const Vector3& corner : corners) {
      flat.emplace_back(corner.x, corner.z);
      low = std::min(low, corner.y);
      high = std::max(high, corner.y);
    }
    std::vector<float> polygon;
    for (Vector2 point : Hull(flat)) polygon.insert(polygon.end(), {point.x, low, point.y});
    // A box seen exactly edge-on flattens to a line, whose hull has fewer than three points and
    // encloses nothing.
    if (polygon.size() < 9) continue;
    rcMarkConvexPolyArea(&context, polygon.data(), static_cast<int>(polygon.size() / 3), low - settings.agentHeight, high,
                         RC_NULL_AREA, *parts.compact);
  }

  if (!rcErodeWalkableArea(&context, walkableRadius, *parts.compact)) return {};
  if (!rcBuildDistanceField(&context, *parts.compact)) return {};
  // Islands under half a square metre go, merged regions up to two square metres.
  const int minRegion = static_cast<int>(0.5f / (cs * cs));
  const int mergeRegion = static_cast<int>(2.0f / (cs * cs));
  if (!rcBuildRegions(&context, *parts.compact, 0, minRegion, mergeRegion)) return {};
  const int maxEdge = static_cast<int>(12.0f / cs);
  if (!rcBuildContours(&context, *parts.compact, 1.3f * cs, maxEdge, *parts.contours)) return {};
  if (!rcBuildPolyMesh(&context, *parts.contours, kVerticesPerPolygon, *parts.polygons)) return {};
  if (!rcBuildPolyMeshDetail(&context, *parts.polygons, *parts.compact, cs * 6, ch, *parts.detail)) return {};
  rcPolyMesh& polygons = *parts.polygons;
  if (polygons.npolys == 0) return {};

  // The flag is the bit of the area, since the query filters match flags against an area mask:
  // area 3 gives flag 8. Flags have 16 bits, hence the limit of 15.
  const int area = std::clamp(settings.area, 0, 15);
  for (int i = 0; i < polygons.npolys; ++i) {
    polygons.areas[i] = static_cast<unsigned char>(area);
    polygons.flags[i] = static_cast<unsigned short>(1u << area);
  }

  dtNavMeshCreateParams params = {};
  // params only borrows these arrays, so parts has to outlive dtCreateNavMeshData. The agent's
  // measures go in as world units here, not as the cell counts used above.
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.detailMeshes = parts.detail->meshes;
  params.detailVerts = parts.detail->verts;
  params.detailVertsCount = parts.detail->nverts;
  params.detailTris = parts.detail->tris;
  params.detailTriCount = parts.detail->ntris;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.maxClimb;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.cs = cs;
  params.ch = ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return {};
  std::vector<unsigned char> bytes(data, data + size);
  dtFree(data);
  return bytes;
}

std::unique_ptr<BakedNavMesh> BakedNavMesh::Build(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
  const std::vector<unsigned char> bytes = Bake(source, settings);
  return bytes.empty() ? nullptr : FromBake(source, settings, bytes);
}

std::unique_ptr<BakedNavMesh> BakedNavMesh::FromBake(const NavMeshSource& source, const NavMeshBuildSettings& settings,
                                                     std::span<const unsigned char> bytes) {
  if (bytes.empty()) return nullptr;
  const float cs = std::max(settings.cellSize, 0.01f);
  const float ch = cs * 0.5f;
  std::unique_ptr<BakedNavMesh> baked(new BakedNavMesh());
  baked->settings = settings;
  baked->cellHeight = ch;
  baked->mesh = dtAllocNavMesh();
  // Detour frees the tile's bytes with the mesh, so it gets a copy of its own.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
  if (!baked->mesh || !data) {
    dtFree(data);
    return nullptr;
  }
  std::copy(bytes.begin(), bytes.end(), data);
  // A failed init has not taken over the bytes, so they are freed here; after a success the mesh
  // owns them.
  if (dtStatusFailed(baked->mesh->init(data, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA))) {
    dtFree(data);
    return nullptr;
  }
  baked->query = dtAllocNavMeshQuery();
  if (!baked->query || dtStatusFailed(baked->query->init(baked->mesh, kMaxNodes))) return nullptr;
  baked->bytes.assign(bytes.begin(), bytes.end());
  float bmin[3], bmax[3];
  if (!GridBounds(source, settings, bmin, bmax)) return nullptr;

  // The ground for heights: upward-facing triangles in buckets of about a metre, and the solids.
  for (int i = 0; i + 2 < static_cast<int>(source.triangles.size()); i += 3) {
    const Vector3& a = source.vertices[source.triangles[i]];
    const Vector3& b = source.vertices[source.triangles[i + 1]];
    const Vector3& c = source.vertices[source.triangles[i + 2]];
    if (glm::cross(b - a, c - a).y <= 0) continue;
    baked->ground_.insert(baked->ground_.end(), {a, b, c});
  }
  baked->solids_ = source.solids;
  baked->gridMin_ = {bmin[0], bmin[2]};
  // Buckets are at least 1 wide and grow for large ground, which keeps each side to 129 at most:
  // 320 units give a step of 2.5 and 128 + 1 buckets, 40 units give 41.
  baked->gridStep_ = std::max(1.0f, std::max(bmax[0] - bmin[0], bmax[2] - bmin[2]) / 128);
  baked->gridWidth_ = static_cast<int>((bmax[0] - bmin[0]) / baked->gridStep_) + 1;
  baked->gridDepth_ = static_cast<int>((bmax[2] - bmin[2]) / baked->gridStep_) + 1;
  std::vector<std::vector<int>> buckets(static_cast<std::size_t>(baked->gridWidth_) * baked->gridDepth_);
  for (int t = 0; t < static_cast<int>(baked->ground_.size() / 3); ++t) {
    const Vector3* corner = &baked->ground_[t * 3];
    const Vector3 low = glm::min(corner[0], glm::min(corner[1], corner[2]));
    const Vector3 high = glm::max(corner[0], glm::max(corner[1], corner[2]));
    const auto cell = [&](float at, float origin, int count) {
      return std::clamp(static_cast<int>((at - origin) / baked->gridStep_), 0, count - 1);
    };
    // A triangle goes into every bucket its bounding box touches, so GroundHeight needs to look in
    // just one.
    for (int z = cell(low.z, bmin[2], baked->gridDepth_); z <= cell(high.z, bmin[2], baked->gridDepth_); ++z) {
      for (int x = cell(low.x, bmin[0], baked->gridWidth_); x <= cell(high.x, bmin[0], baked->gridWidth_); ++x) {
        buckets[static_cast<std::size_t>(z) * baked->gridWidth_ + x].push_back(t);
      }
    }
  }
  // Flattens the buckets into one array, each cell keeping its start and length. The order, z *
  // gridWidth_ + x, is the one GroundHeight indexes by.
  for (const std::vector<int>& bucket : buckets) {
    baked->cells_.push_back({static_cast<int>(baked->cellTriangles_.size()), static_cast<int>(bucket.size())});
    baked->cellTriangles_.insert(baked->cellTriangles_.end(), bucket.begin(), bucket.end());
  }
  return baked;
}

// With layers of 0.05, a mesh point at 2.00 accepts ground from 1.85 to 2.05, and the highest in
// that range wins. The window keeps a floor above or below from being taken.
float BakedNavMesh::GroundHeight(Vector3 onMesh) const {
  // The mesh lies on the tops of voxels, between the ground and two cells above it; a little below counts too,
  // for the detail mesh's rounding.
  const float highest = onMesh.y + cellHeight;
  const float lowest = onMesh.y - 3 * cellHeight;
  float best = -1e30f;
  // floor rather than a plain cast: -0.4 has to become -1 and fail the test below, where a cast
  // would give 0.
  const int x = static_cast<int>(std::floor((onMesh.x - gridMin_.x) / gridStep_));
  const int z = static_cast<int>(std::floor((onMesh.z - gridMin_.y) / gridStep_));
  if (x >= 0 && z >= 0 && x < gridWidth_ && z < gridDepth_) {
    const GroundCell& cell = cells_[static_cast<std::size_t>(z) * gridWidth_ + x];
    for (int i = cell.first; i < cell.first + cell.count; ++i) {
      const Vector3* corner = &ground_[cellTriangles_[i] * 3];
      float height;
      if (HeightOver(corner[0], corner[1], corner[2], onMesh.x, onMesh.z, height) && height <= highest && height >= lowest) {
        best = std::max(best, height);
      }
    }
  }
  // Solids are in no bucket, so each one is tried; only its top counts as ground.
  for (const NavMeshSolid& solid : solids_) {
    float bottom, top;
    Vector3 normal;
    if (solid.Column(onMesh.x, onMesh.z, bottom, top, normal) && top <= highest && top >= lowest) best = std::max(best, top);
  }
  return best > -1e29f ? best : onMesh.y;
}

}  // namespace engine
