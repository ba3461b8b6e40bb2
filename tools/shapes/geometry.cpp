/*
 * Builds indexed triangle meshes, reshapes them and turns them into vertices with normals. Round
 * shapes pass a profile to lathe, which makes rings for sweep; tube lays its own rings along a
 * curve, while box and extrusion place their vertices directly. The deformers only move positions,
 * so they keep whatever sharing of vertices exists, and shade smooths only across shared vertices,
 * which is why seams are welded first. Triangles and their colours are parallel lists: a step that
 * adds, drops or splits a triangle has to do the same to its colour. Corners run counter-clockwise
 * seen from outside.
 */
#include "geometry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace nelva::shapes {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float radians(float degrees) { return degrees * pi / 180.0f; }

// The cross product's length is twice the area, so the limit is on area and not on edge length:
// two perpendicular edges of 1e-5 give 1e-10 and count as degenerate.
bool degenerate(const Mesh& mesh, glm::uvec3 t) {
  glm::vec3 a = mesh.positions[t.x], b = mesh.positions[t.y], c = mesh.positions[t.z];
  return glm::length(glm::cross(b - a, c - a)) < 1e-9f;
}

// Repeated indices are expected here: sweep passes quads that touch an apex, and one of their two
// triangles has the same corner twice. No colour is added, so finish has to follow the last call.
void add_triangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  glm::uvec3 t{a, b, c};
  if (a == b || b == c || a == c || degenerate(mesh, t)) return;
  mesh.triangles.push_back(t);
}

// White for each triangle, sized from the final count. It has to run before weld, which reads a
// colour for each triangle it keeps.
void finish(Mesh& mesh) { mesh.triangle_colours.assign(mesh.triangles.size(), glm::vec3(1)); }

// Position along `axis` as a fraction of the mesh's extent on it.
std::pair<float, float> extent(const Mesh& mesh, int axis) {
  // The result is the lowest coordinate and the length, from which callers work out the fraction.
  // The length is at least 1e-6, so a mesh that is flat on this axis gives 0 / 1e-6 = 0 instead of
  // 0 / 0.
  float low = INFINITY, high = -INFINITY;
  for (const glm::vec3& p : mesh.positions) {
    low = std::min(low, p[axis]);
    high = std::max(high, p[axis]);
  }
  return {low, std::max(high - low, 1e-6f)};
}

// Ear clipping: outlines are small, so the quadratic search costs nothing.
std::vector<glm::uvec3> triangulate(const std::vector<glm::vec2>& polygon) {
  // Holds the corners not yet clipped, as indices into `polygon`, in outline order. The outline
  // must be counter-clockwise, which extrusion sees to before it calls.
  std::vector<std::uint32_t> left(polygon.size());
  for (std::uint32_t i = 0; i < left.size(); ++i) left[i] = i;
  // Positive when c lies left of the line from a to b: (0,0), (1,0), (0,1) gives 1.
  auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  std::vector<glm::uvec3> out;
  int guard = 0;
  while (left.size() > 3 && guard < 10000) {
    ++guard;
    bool clipped = false;
    for (std::size_t i = 0; i < left.size(); ++i) {
      std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
      // A reflex or straight corner is no ear. A straight one stays in the list and can still
      // serve as the neighbour of a later ear.
      if (cross(polygon[a], polygon[b], polygon[c]) <= 1e-9f) continue;
      bool inside = false;
      for (std::uint32_t other : left) {
        if (other == a || other == b || other == c) continue;
        glm::vec2 p = polygon[other];
        // Points on an edge count as inside, so an ear is not cut across a corner that merely
        // touches it.
        if (cross(polygon[a], polygon[b], p) >= 0 && cross(polygon[b], polygon[c], p) >= 0 &&
            cross(polygon[c], polygon[a], p) >= 0) {
          inside = true;
          break;
        }
      }
      if (inside) continue;
      out.push_back({a, b, c});
      // Erasing shifts the indices the scan runs over, so the scan ends here and starts again from
      // the first corner.
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    // A self-touching outline has no ear left: fan out what remains rather than lose it.
    if (!clipped) break;
  }
  // In the normal case three corners remain and this adds the one last triangle, so n corners give
  // n - 2 triangles.
  for (std::size_t i = 1; i + 1 < left.size(); ++i) out.push_back({left[0], left[i], left[i + 1]});
  return out;
}

}  // namespace

// The other mesh's indices move up by the number of positions already here: after 8 positions, its
// triangle (0, 1, 2) becomes (8, 9, 10). The base is read before the insertion for that reason.
// Coinciding positions stay separate until weld.
void Mesh::append(const Mesh& other) {
  auto base = static_cast<std::uint32_t>(positions.size());
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  for (glm::uvec3 t : other.triangles) triangles.push_back(t + glm::uvec3(base));
  triangle_colours.insert(triangle_colours.end(), other.triangle_colours.begin(), other.triangle_colours.end());
}

// Applies translation as well, since w is 1. The resulting w is dropped without a division, so the
// matrix must be affine.
void Mesh::transform(const glm::mat4& matrix) {
  for (glm::vec3& p : positions) p = glm::vec3(matrix * glm::vec4(p, 1));
  // A mirroring matrix turns every triangle inside out; swapping two corners turns it back.
  if (glm::determinant(glm::mat3(matrix)) < 0)
    for (glm::uvec3& t : triangles) std::swap(t.y, t.z);
}

// Positions merge when they round to the same cell of a 1e-5 grid: 0.100004 and 0.099996 both give
// 10000. The first position in a cell is kept exactly as it was, and `remap` leads each old index
// to its new one.
void Mesh::weld() {
  std::map<std::tuple<long, long, long>, std::uint32_t> seen;
  std::vector<std::uint32_t> remap(positions.size());
  std::vector<glm::vec3> kept;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    glm::vec3 p = positions[i];
    auto key = std::make_tuple(std::lround(p.x * 1e5f), std::lround(p.y * 1e5f), std::lround(p.z * 1e5f));
    auto [at, added] = seen.try_emplace(key, static_cast<std::uint32_t>(kept.size()));
    if (added) kept.push_back(p);
    remap[i] = at->second;
  }
  positions = std::move(kept);
  std::vector<glm::uvec3> triangles_kept;
  std::vector<glm::vec3> colours_kept;
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    glm::uvec3 t{remap[triangles[i].x], remap[triangles[i].y], remap[triangles[i].z]};
    // Merging can pull two corners of a thin triangle together. Such a triangle goes, and its
    // colour with it, so that the two lists stay in step.
    if (t.x == t.y || t.y == t.z || t.x == t.z) continue;
    triangles_kept.push_back(t);
    colours_kept.push_back(triangle_colours[i]);
  }
  triangles = std::move(triangles_kept);
  triangle_colours = std::move(colours_kept);
}

void Mesh::set_colour(glm::vec3 colour) { triangle_colours.assign(triangles.size(), colour); }

// A ring takes `segments` vertices, an apex just one. The rings point, circle, point with 8
// segments give 1 + 8 + 1 = 10 vertices and 16 triangles. `rings` must not be empty: without
// `loop` the span count is its unsigned size minus one.
Mesh sweep(const std::vector<Ring>& rings, int segments, bool loop) {
  Mesh mesh;
  std::vector<std::uint32_t> first;  // index of each ring's first vertex
  for (const Ring& ring : rings) {
    first.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
    if (ring.radius <= 1e-6f) {
      mesh.positions.push_back(ring.centre);
      continue;
    }
    for (int i = 0; i < segments; ++i) {
      // Starts at the normal and turns towards the binormal. The full turn is not stored as a
      // second vertex; `vertex` wraps round to the first one, so the surface has no seam.
      float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(segments);
      mesh.positions.push_back(ring.centre + ring.radius * (std::cos(angle) * ring.squash.x * ring.normal +
                                                            std::sin(angle) * ring.squash.y * ring.binormal));
    }
  }
  auto vertex = [&](std::size_t ring, int i) {
    // The same test as where the vertices were made. If the two differed, indices would run past
    // an apex's single vertex into the next ring.
    if (rings[ring].radius <= 1e-6f) return first[ring];
    return first[ring] + static_cast<std::uint32_t>(i % segments);
  };
  // Three rings make two spans, or three with `loop`, where the last one runs from ring 2 back to
  // ring 0.
  std::size_t spans = loop ? rings.size() : rings.size() - 1;
  for (std::size_t r = 0; r < spans; ++r) {
    std::size_t a = r, b = (r + 1) % rings.size();
    for (int i = 0; i < segments; ++i) {
      // Faces outwards when the rings advance along normal x binormal; rings given in the opposite
      // order would turn the surface inside out.
      add_triangle(mesh, vertex(a, i), vertex(a, i + 1), vertex(b, i + 1));
      add_triangle(mesh, vertex(a, i), vertex(b, i + 1), vertex(b, i));
    }
  }
  finish(mesh);
  return mesh;
}

// The normal is z and the binormal x, so their cross product is +y and a profile going upwards
// faces out. A radius that rounding has pushed just below zero is clamped and becomes an apex.
Mesh lathe(const std::vector<glm::vec2>& profile, int segments, bool loop) {
  std::vector<Ring> rings;
  rings.reserve(profile.size());
  for (glm::vec2 p : profile) rings.push_back({{0, p.y, 0}, {0, 0, 1}, {1, 0, 0}, std::max(p.x, 0.0f)});
  return sweep(rings, segments, loop);
}

// Each of the six faces is a grid of samples. A sample is clamped to the inner box, then pushed
// out from there by `round`, which leaves the flat parts flat and bends the borders into arcs and
// sphere corners.
Mesh box(glm::vec3 size, float round, int round_segments) {
  glm::vec3 half = size * 0.5f;
  // Staying just under the smallest half size keeps the inner box from vanishing: size (2, 2, 1)
  // with round 5 gives 0.4995, and the inner half depth is 0.0005.
  round = std::clamp(round, 0.0f, std::min({half.x, half.y, half.z}) * 0.999f);
  glm::vec3 inner = half - glm::vec3(round);
  // Samples along each axis: the flat middle and, near each end, offsets spaced so the corner arcs have equal angles.
  auto samples = [&](int axis) {
    std::vector<float> out;
    int steps = round > 0 ? std::max(round_segments, 1) : 0;
    std::vector<float> arc;
    arc.reserve(static_cast<std::size_t>(steps));
    // Seen from the inner edge, an offset d lies at the angle atan(d / round). Two steps give 45
    // and 22.5 degrees, that is offsets of 1 and 0.414 times `round`. Each face covers its half of
    // the quarter circle, and the adjoining face covers the other.
    for (int k = steps; k >= 1; --k) arc.push_back(round * std::tan(pi / 4 * static_cast<float>(k) / static_cast<float>(steps)));
    out.reserve(2 * arc.size() + 2);
    for (float d : arc) out.push_back(-inner[axis] - d);
    out.push_back(-inner[axis]);
    // With no inner extent the two ends are one sample, and a second copy would only add a strip
    // without area.
    if (inner[axis] > 1e-6f) out.push_back(inner[axis]);
    for (auto d = arc.rbegin(); d != arc.rend(); ++d) out.push_back(inner[axis] + *d);
    return out;
  };
  Mesh mesh;
  for (int axis = 0; axis < 3; ++axis) {
    int u = (axis + 1) % 3, v = (axis + 2) % 3;
    std::vector<float> us = samples(u), vs = samples(v);
    for (float sign : {1.0f, -1.0f}) {
      auto base = static_cast<std::uint32_t>(mesh.positions.size());
      for (float sv : vs) {
        for (float su : us) {
          glm::vec3 p;
          p[axis] = sign * (inner[axis] + round);
          p[u] = su;
          p[v] = sv;
          glm::vec3 clamped = glm::clamp(p, -inner, inner);
          glm::vec3 out = p - clamped;
          // With `round` at 0 the sample already lies on the inner box, so there is no direction
          // to normalise and the point is used as it is.
          mesh.positions.push_back(glm::length(out) > 1e-7f ? clamped + glm::normalize(out) * round : p);
        }
      }
      auto nu = static_cast<std::uint32_t>(us.size());
      for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
        for (std::uint32_t i = 0; i + 1 < nu; ++i) {
          std::uint32_t a = base + j * nu + i, b = a + 1, c = a + nu + 1, d = a + nu;
          // u x v points along +axis, so this winding faces out on the positive side and is swapped on the other.
          if (sign > 0) {
            add_triangle(mesh, a, b, c);
            add_triangle(mesh, a, c, d);
          } else {
            add_triangle(mesh, a, c, b);
            add_triangle(mesh, a, d, c);
          }
        }
      }
    }
  }
  finish(mesh);
  // The faces made their own copies of shared borders. For a box without rounding this joins 24
  // positions into 8.
  mesh.weld();
  return mesh;
}

// A unit sphere from the bottom pole to the top one, stretched afterwards. The sine at the top
// pole is not exactly zero in floats; lathe still makes a single point of it.
Mesh ellipsoid(glm::vec3 radii, int segments, int rings) {
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    float angle = pi * static_cast<float>(i) / static_cast<float>(rings);
    profile.push_back({std::sin(angle), -std::cos(angle)});
  }
  Mesh mesh = lathe(profile, segments, false);
  for (glm::vec3& p : mesh.positions) p *= radii;
  return mesh;
}

// A cap is an extra profile point of radius 0 at the rim's height, so cap and wall share the rim's
// vertices and the angle given to shade decides whether the rim looks sharp. A zero end radius
// makes a cone.
Mesh cylinder(float radius_bottom, float radius_top, float height, int segments, bool capped) {
  float h = height / 2;
  std::vector<glm::vec2> profile;
  if (capped) profile.push_back({0, -h});
  profile.push_back({radius_bottom, -h});
  profile.push_back({radius_top, h});
  if (capped) profile.push_back({0, h});
  return lathe(profile, segments, false);
}

// `height` includes both round ends: radius 0.5 and height 2 leave a straight part from -0.5 to
// 0.5. A height below twice the radius leaves no straight part, and the shape is then as high as
// the sphere.
Mesh capsule(float radius, float height, int segments, int rings) {
  float straight = std::max(height - 2 * radius, 0.0f) / 2;
  std::vector<glm::vec2> profile;
  int half = std::max(rings / 2, 1);
  for (int i = 0; i <= half; ++i) {
    float angle = pi / 2 * static_cast<float>(i) / static_cast<float>(half);
    profile.push_back({radius * std::sin(angle), -straight - radius * std::cos(angle)});
  }
  for (int i = 0; i <= half; ++i) {
    float angle = pi / 2 * static_cast<float>(i) / static_cast<float>(half);
    profile.push_back({radius * std::cos(angle), straight + radius * std::sin(angle)});
  }
  return lathe(profile, segments, false);
}

// `thickness` is the radius of the tube itself: radius 1 and thickness 0.25 reach from 0.75 to
// 1.25. The profile's first point is not repeated, because `loop` closes the circle.
Mesh torus(float radius, float thickness, int segments, int sides) {
  std::vector<glm::vec2> profile;
  for (int i = 0; i < sides; ++i) {
    float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(sides);
    profile.push_back({radius + thickness * std::cos(angle), thickness * std::sin(angle)});
  }
  return lathe(profile, segments, true);
}

Mesh extrusion(const std::vector<glm::vec2>& outline_in, float depth, float bevel) {
  std::vector<glm::vec2> outline = outline_in;
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    // Sums to twice the signed area: 2 for a counter-clockwise unit square, -2 for a clockwise
    // one. Wall winding, inset direction and ear clipping all rely on the reversal below.
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0) std::reverse(outline.begin(), outline.end());
  std::size_t n = outline.size();
  float h = depth / 2;
  // Keeps the front and back bevels from meeting: depth 1 with bevel 0.8 gives 0.475, which leaves
  // a straight wall of 0.05.
  bevel = std::clamp(bevel, 0.0f, h * 0.95f);
  // The outline moved in by the bevel, each corner along its mitre.
  std::vector<glm::vec2> inset(n);
  for (std::size_t i = 0; i < n; ++i) {
    glm::vec2 prev = outline[(i + n - 1) % n], at = outline[i], next = outline[(i + 1) % n];
    // Neighbouring corners must differ, since an edge without length has no direction.
    glm::vec2 e1 = glm::normalize(at - prev), e2 = glm::normalize(next - at);
    glm::vec2 n1{-e1.y, e1.x}, n2{-e2.y, e2.x};  // inward for a counter-clockwise outline
    glm::vec2 mitre = n1 + n2;
    // The two normals cancel where the outline doubles straight back on itself; one of them then
    // stands in for the mitre.
    mitre = glm::length(mitre) > 1e-6f ? glm::normalize(mitre) : n1;
    // At a square corner the dot product is 0.707, so the corner moves 1.414 bevels and both edges
    // move in by exactly one. The floor of 0.5 limits a sharp corner to two bevels, where the
    // mitre would otherwise shoot far inside.
    float length = bevel / std::max(glm::dot(mitre, n1), 0.5f);
    inset[i] = at + mitre * length;
  }
  // Corner loops from back to front with their z. They point at the two local vectors, which must
  // not be replaced while the layers are in use.
  std::vector<std::pair<const std::vector<glm::vec2>*, float>> layers;
  if (bevel > 0)
    layers = {{&inset, -h}, {&outline, -h + bevel}, {&outline, h - bevel}, {&inset, h}};
  else
    layers = {{&outline, -h}, {&outline, h}};
  Mesh mesh;
  for (auto [points, z] : layers)
    for (glm::vec2 p : *points) mesh.positions.push_back({p.x, p.y, z});
  auto at = [&](std::size_t layer, std::size_t i) { return static_cast<std::uint32_t>(layer * n + i % n); };
  for (std::size_t layer = 0; layer + 1 < layers.size(); ++layer) {
    for (std::size_t i = 0; i < n; ++i) {
      add_triangle(mesh, at(layer, i), at(layer, i + 1), at(layer + 1, i + 1));
      add_triangle(mesh, at(layer, i), at(layer + 1, i + 1), at(layer + 1, i));
    }
  }
  // One triangulation serves both ends, as each layer lists its corners in the same order. It uses
  // the inset when there is a bevel, because that is the shape the caps have.
  std::vector<glm::uvec3> cap = triangulate(layers.back().first == &inset ? inset : outline);
  std::size_t top = layers.size() - 1;
  for (glm::uvec3 t : cap) {
    add_triangle(mesh, at(top, t.x), at(top, t.y), at(top, t.z));
    // Two corners swapped, so that the back cap faces -z.
    add_triangle(mesh, at(0, t.x), at(0, t.z), at(0, t.y));
  }
  finish(mesh);
  return mesh;
}

// Needs at least two path points, neighbours apart from each other, and a radius for each. The
// path is first refined into points and sizes, then frames make rings of them, and the caps add
// rings at the ends before sweep joins the lot.
Mesh tube(const std::vector<glm::vec3>& path, const std::vector<float>& radii, int segments, int smoothing, Caps caps,
          glm::vec2 squash) {
  // Catmull-Rom through the points, so that a few points make a curved neck or trunk.
  std::vector<glm::vec3> points;
  std::vector<float> sizes;
  auto get = [&](int i) { return path[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(path.size()) - 1))]; };
  for (int i = 0; i + 1 < static_cast<int>(path.size()); ++i) {
    for (int s = 0; s <= smoothing; ++s) {
      // Stops short of 1, because the next span starts at that point. Three path points with
      // smoothing 2 give 2 x 3 + 1 = 7 rings, the last one added after the loop.
      float t = static_cast<float>(s) / static_cast<float>(smoothing + 1);
      glm::vec3 p0 = get(i - 1), p1 = get(i), p2 = get(i + 1), p3 = get(i + 2);
      // Beyond either end the neighbour is mirrored, so the curve runs straight out of its end
      // point. A path of two points thus stays a straight, evenly divided line.
      if (i == 0) p0 = 2.0f * p1 - p2;
      if (i + 2 >= static_cast<int>(path.size())) p3 = 2.0f * p2 - p1;
      float t2 = t * t, t3 = t2 * t;
      points.push_back(0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                               (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
      sizes.push_back(radii[static_cast<std::size_t>(i)] * (1 - t) + radii[static_cast<std::size_t>(i) + 1] * t);
    }
  }
  points.push_back(path.back());
  sizes.push_back(radii.back());
  // Frames carried along the path without twisting (parallel transport).
  std::vector<Ring> rings;
  glm::vec3 tangent = glm::normalize(points[1] - points[0]);
  // The helper must not be parallel to the tangent, or the cross product would vanish. The normal
  // is the helper's part at right angles to the path, so on a path that does not start nearly
  // vertical `squash.x` acts upwards and `squash.y` sideways.
  glm::vec3 helper = std::abs(tangent.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  glm::vec3 normal = glm::normalize(glm::cross(glm::cross(tangent, helper), tangent));
  for (std::size_t i = 0; i < points.size(); ++i) {
    glm::vec3 next_tangent;
    if (i == 0)
      next_tangent = glm::normalize(points[1] - points[0]);
    else if (i + 1 == points.size())
      next_tangent = glm::normalize(points[i] - points[i - 1]);
    else
      next_tangent = glm::normalize(points[i + 1] - points[i - 1]);
    glm::vec3 axis = glm::cross(tangent, next_tangent);
    // Turns the normal by the rotation that takes the old tangent to the new one. On a straight
    // stretch there is no axis to turn around, and the normal carries over unchanged.
    if (glm::length(axis) > 1e-6f) {
      float angle = std::acos(std::clamp(glm::dot(tangent, next_tangent), -1.0f, 1.0f));
      normal = glm::normalize(glm::angleAxis(angle, glm::normalize(axis)) * normal);
    }
    tangent = next_tangent;
    // Tangent x normal, so that normal x binormal gives the tangent again, as the winding in sweep
    // needs.
    rings.push_back({points[i], normal, glm::cross(tangent, normal), sizes[i], squash});
  }
  auto cap_rings = [&](const Ring& end, glm::vec3 outward, bool at_start) {
    std::vector<Ring> out;
    if (caps == Caps::round) {
      for (int k = 1; k <= 2; ++k) {
        // Angles of 30 and 60 degrees: for radius 1 without squash the rings have radii 0.866 and
        // 0.5 at distances 0.5 and 0.866, and the apex sits at 0.95. The smaller squash factor
        // shortens the cap of a flattened tube.
        float angle = pi / 2 * static_cast<float>(k) / 3;
        Ring ring = end;
        ring.centre = end.centre + outward * end.radius * std::sin(angle) * std::min(squash.x, squash.y);
        ring.radius = end.radius * std::cos(angle);
        out.push_back(ring);
      }
    }
    Ring apex = end;
    apex.radius = 0;
    apex.centre = end.centre + outward * (caps == Caps::round ? end.radius * std::min(squash.x, squash.y) * 0.95f : 0.0f);
    out.push_back(apex);
    // At the start the order has to lead from the apex to the first ring, so that the rings keep
    // advancing along the path.
    if (at_start) std::reverse(out.begin(), out.end());
    return out;
  };
  if (caps != Caps::none) {
    glm::vec3 start_out = glm::normalize(points[0] - points[1]);
    glm::vec3 end_out = glm::normalize(points.back() - points[points.size() - 2]);
    std::vector<Ring> start = cap_rings(rings.front(), start_out, true), end = cap_rings(rings.back(), end_out, false);
    rings.insert(rings.begin(), start.begin(), start.end());
    rings.insert(rings.end(), end.begin(), end.end());
  }
  return sweep(rings, segments, false);
}

// Scales about the axis line through the origin, not through the mesh's middle. From 1 to 0.5, a
// point halfway along gets 0.75.
void taper(Mesh& mesh, int axis, float from, float to) {
  auto [low, length] = extent(mesh, axis);
  for (glm::vec3& p : mesh.positions) {
    float t = (p[axis] - low) / length;
    float factor = from + (to - from) * t;
    for (int other = 0; other < 3; ++other)
      if (other != axis) p[other] *= factor;
  }
}

// Rolls the mesh onto an arc with the low end fixed; `axis` and `towards` must differ. The line
// where `towards` is 0 keeps its length: length 1 bent by 90 degrees has radius 0.637, and its far
// end lands 0.637 along both axes. A tiny angle returns early because the radius divides by it.
void bend(Mesh& mesh, int axis, int towards, float degrees) {
  float angle = radians(degrees);
  if (std::abs(angle) < 1e-5f) return;
  auto [low, length] = extent(mesh, axis);
  float radius = length / angle;
  for (glm::vec3& p : mesh.positions) {
    // Angle and distance are both taken before either coordinate is overwritten.
    float theta = angle * (p[axis] - low) / length;
    float distance = radius - p[towards];
    p[axis] = low + distance * std::sin(theta);
    p[towards] = radius - distance * std::cos(theta);
  }
  // A bend the other way (negative angle) mirrors nothing: the formulas hold with a negative radius.
}

// The low end stays still and the high end gets the full angle, turning about the axis line
// through the origin. Taking u and v in cyclic order makes a positive angle right-handed about
// +axis.
void twist(Mesh& mesh, int axis, float degrees) {
  auto [low, length] = extent(mesh, axis);
  int u = (axis + 1) % 3, v = (axis + 2) % 3;
  for (glm::vec3& p : mesh.positions) {
    float angle = radians(degrees) * (p[axis] - low) / length;
    float c = std::cos(angle), s = std::sin(angle);
    float pu = p[u], pv = p[v];
    p[u] = c * pu - s * pv;
    p[v] = s * pu + c * pv;
  }
}

// Takes three draws a position in list order, so an extra position shifts the offsets of those
// after it. Coinciding positions get different offsets: weld first, or seams open.
void jitter(Mesh& mesh, float amount, std::uint32_t seed) {
  Random random(seed);
  for (glm::vec3& p : mesh.positions) {
    p.x += random.uniform(-amount, amount);
    p.y += random.uniform(-amount, amount);
    p.z += random.uniform(-amount, amount);
  }
}

void split_along(Mesh& mesh, const std::function<float(glm::vec3)>& field) {
  std::vector<float> values;
  // Values exist for the original positions only. That is enough, since only original corners are
  // looked up; a value of exactly 0 counts as outside.
  for (glm::vec3 p : mesh.positions) values.push_back(field(p));
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> cuts;
  auto cut = [&](std::uint32_t a, std::uint32_t b) {
    // Edges (7, 3) and (3, 7) become one key, so both triangles on an edge get the same new vertex
    // and no crack opens between them.
    if (a > b) std::swap(a, b);
    auto [at, added] = cuts.try_emplace({a, b}, 0);
    if (!added) return at->second;
    // Bisection from the lower index, so the point is the same whichever triangle asks first.
    glm::vec3 low = mesh.positions[a], high = mesh.positions[b];
    bool low_inside = values[a] > 0;
    // Twelve halvings leave 1/4096 of the edge, and the midpoint taken afterwards is within 1/8192
    // of the edge's length from a crossing.
    for (int step = 0; step < 12; ++step) {
      glm::vec3 middle = (low + high) * 0.5f;
      if ((field(middle) > 0) == low_inside)
        low = middle;
      else
        high = middle;
    }
    at->second = static_cast<std::uint32_t>(mesh.positions.size());
    mesh.positions.push_back((low + high) * 0.5f);
    return at->second;
  };
  std::vector<glm::uvec3> triangles;
  std::vector<glm::vec3> colours;
  for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
    glm::uvec3 t = mesh.triangles[i];
    glm::vec3 colour = mesh.triangle_colours[i];
    bool inside[3] = {values[t.x] > 0, values[t.y] > 0, values[t.z] > 0};
    // Only the corners are tested, so a triangle with its corners on one side stays whole whatever
    // the field does between them.
    if (inside[0] == inside[1] && inside[1] == inside[2]) {
      triangles.push_back(t);
      colours.push_back(colour);
      continue;
    }
    // Rotate so that corner 0 is the one alone on its side; the winding is kept.
    int alone = inside[0] != inside[1] && inside[0] != inside[2] ? 0 : inside[1] != inside[0] && inside[1] != inside[2] ? 1 : 2;
    std::uint32_t a = t[alone], b = t[(alone + 1) % 3], c = t[(alone + 2) % 3];
    std::uint32_t ab = cut(a, b), ac = cut(a, c);
    // The lone corner keeps one triangle, and the four-sided rest is split in two. The pieces
    // inherit the colour; painting one side is left to the caller.
    for (glm::uvec3 piece : {glm::uvec3(a, ab, ac), glm::uvec3(ab, b, c), glm::uvec3(ab, c, ac)}) {
      // A border passing very near a corner leaves slivers, which have no usable normal for shade.
      if (degenerate(mesh, piece)) continue;
      triangles.push_back(piece);
      colours.push_back(colour);
    }
  }
  mesh.triangles = std::move(triangles);
  mesh.triangle_colours = std::move(colours);
}

Random::Random(std::uint32_t seed) : engine_(seed) {}

float Random::uniform(float low, float high) {
  // Dividing by 2^32 maps the engine's output to 0 up to just under 1; 2147483648 gives 0.5.
  // Rounding to float can still make it 1, so `high` itself can be returned.
  double unit = static_cast<double>(engine_()) / 4294967296.0;
  return low + static_cast<float>(unit) * (high - low);
}

glm::quat euler_degrees(glm::vec3 degrees) {
  glm::quat x = glm::angleAxis(radians(degrees.x), glm::vec3(1, 0, 0));
  glm::quat y = glm::angleAxis(radians(degrees.y), glm::vec3(0, 1, 0));
  glm::quat z = glm::angleAxis(radians(degrees.z), glm::vec3(0, 0, 1));
  return y * x * z;
}

// Each triangle corner gets a normal summed over the faces at its position that turn less than the
// limit from its own face, and equal corners share a vertex. A welded white cube gives 24 vertices
// at 30 degrees and 8 at 100.
Shaded shade(const Mesh& mesh, float smooth_degrees) {
  std::vector<glm::vec3> face_normals;
  std::vector<std::vector<std::uint32_t>> faces_at(mesh.positions.size());
  for (std::uint32_t i = 0; i < mesh.triangles.size(); ++i) {
    glm::uvec3 t = mesh.triangles[i];
    glm::vec3 a = mesh.positions[t.x], b = mesh.positions[t.y], c = mesh.positions[t.z];
    // Needs triangles with some area, because a zero cross product cannot be normalised.
    face_normals.push_back(glm::normalize(glm::cross(b - a, c - a)));
    for (int k = 0; k < 3; ++k) faces_at[t[k]].push_back(i);
  }
  float threshold = std::cos(radians(std::max(smooth_degrees, 0.0f)));
  bool flat = smooth_degrees <= 0;
  Shaded out;
  std::map<std::tuple<std::uint32_t, int, int, int, int, int, int>, std::uint32_t> seen;
  // Steps of 1/4096 let normals that differ only by rounding share a vertex.
  auto quantise = [](float value) { return static_cast<int>(std::lround(value * 4096)); };
  // Each face counts by its angle at the corner, so that cutting a face in pieces (for paint) changes no normal.
  auto corner_angle = [&](std::uint32_t face, std::uint32_t p) {
    glm::uvec3 t = mesh.triangles[face];
    int k = t.x == p ? 0 : t.y == p ? 1 : 2;
    glm::vec3 e1 = mesh.positions[t[(k + 1) % 3]] - mesh.positions[p], e2 = mesh.positions[t[(k + 2) % 3]] - mesh.positions[p];
    return std::acos(std::clamp(glm::dot(glm::normalize(e1), glm::normalize(e2)), -1.0f, 1.0f));
  };
  for (std::uint32_t i = 0; i < mesh.triangles.size(); ++i) {
    glm::vec3 own = face_normals[i];
    glm::vec3 colour = mesh.triangle_colours[i];
    for (int k = 0; k < 3; ++k) {
      std::uint32_t p = mesh.triangles[i][k];
      glm::vec3 sum(0);
      if (flat)
        sum = own;
      else
        for (std::uint32_t other : faces_at[p])
          if (glm::dot(face_normals[other], own) >= threshold - 1e-6f) sum += face_normals[other] * corner_angle(other, p);
      // Under a wide limit, normals of opposing faces can cancel out; the face's own normal then
      // steps in.
      glm::vec3 normal = glm::length(sum) > 1e-12f ? glm::normalize(sum) : own;
      // The position index keeps distinct positions apart even where they coincide, so `source`
      // stays exact. The colour splits the vertices along a paint border without changing their
      // normals.
      auto key = std::make_tuple(p, quantise(normal.x), quantise(normal.y), quantise(normal.z), quantise(colour.r),
                                 quantise(colour.g), quantise(colour.b));
      auto [at, added] = seen.try_emplace(key, static_cast<std::uint32_t>(out.positions.size()));
      if (added) {
        out.positions.push_back(mesh.positions[p]);
        out.normals.push_back(normal);
        out.colours.push_back(colour);
        out.source.push_back(p);
      }
      out.indices.push_back(at->second);
    }
  }
  return out;
}

}  // namespace nelva::shapes
