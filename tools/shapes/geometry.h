// Triangle meshes for the shape recipes: the primitives, the sweeps (lathe, tube), extrusions, the deformers, and
// the normals that make a chunky shape look soft.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace nelva::shapes {

struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::uvec3> triangles;
  // One colour a triangle, linear; a paint may change some, which then splits the vertices along its border.
  std::vector<glm::vec3> triangle_colours;

  void append(const Mesh& other);
  void transform(const glm::mat4& matrix);
  // Merges positions that coincide, so that normals smooth across seams and a deformer cannot tear them apart.
  void weld();
  void set_colour(glm::vec3 colour);
};

// A ring of a sweep: a circle of `radius` around `centre` in the plane of `normal` and `binormal` (the axis
// being normal x binormal). A ring of radius 0 is a single point: an apex.
struct Ring {
  glm::vec3 centre;
  glm::vec3 normal;
  glm::vec3 binormal;
  float radius = 0;
  // Scales the circle along the normal and the binormal, for flattened tubes (ears, tails).
  glm::vec2 squash{1, 1};
};

// Joins consecutive rings with `segments` quads around; `loop` joins the last ring to the first (a torus).
Mesh sweep(const std::vector<Ring>& rings, int segments, bool loop);
// A 2D profile of (radius, height) points revolved around y, bottom to top along the outside.
Mesh lathe(const std::vector<glm::vec2>& profile, int segments, bool loop);

Mesh box(glm::vec3 size, float round, int round_segments);
Mesh ellipsoid(glm::vec3 radii, int segments, int rings);
Mesh cylinder(float radius_bottom, float radius_top, float height, int segments, bool capped);
Mesh capsule(float radius, float height, int segments, int rings);
Mesh torus(float radius, float thickness, int segments, int sides);
// A polygon in the xy plane (either winding) pushed `depth` along z, centred, with its edges cut by `bevel`.
Mesh extrusion(const std::vector<glm::vec2>& outline, float depth, float bevel);

enum class Caps { none, flat, round };
// A tube through `path` with a radius at each point; `smoothing` extra rings a span make it curve.
Mesh tube(const std::vector<glm::vec3>& path, const std::vector<float>& radii, int segments, int smoothing, Caps caps,
          glm::vec2 squash);

// The deformers, along one axis (0 x, 1 y, 2 z) across the mesh's extent on it.
void taper(Mesh& mesh, int axis, float from, float to);
void bend(Mesh& mesh, int axis, int towards, float degrees);
void twist(Mesh& mesh, int axis, float degrees);
// Moves every position by up to `amount` each way, the same for the same seed.
void jitter(Mesh& mesh, float amount, std::uint32_t seed);

// Cuts every triangle that `field` changes sign across along its zero line (found by bisection), so that a paint
// border is a clean line rather than a saw of whole triangles. Positions a cut makes on a shared edge are the same
// from both sides, so weld() joins them.
void split_along(Mesh& mesh, const std::function<float(glm::vec3)>& field);

// A small portable random source: std::mt19937's sequence is fixed by the standard, its distributions are not.
class Random {
 public:
  explicit Random(std::uint32_t seed);
  float uniform(float low, float high);

 private:
  std::mt19937 engine_;
};

// The rotation of Euler angles in degrees, applied z, then x, then y.
glm::quat euler_degrees(glm::vec3 degrees);

// A mesh ready to write: one vertex a (position, normal, colour), normals smoothed between faces that meet at
// less than `smooth_degrees` (0: flat shading).
struct Shaded {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec3> colours;
  std::vector<std::uint32_t> indices;
  // For each vertex, the position of the source mesh it came from, so morph offsets can follow.
  std::vector<std::uint32_t> source;
};
Shaded shade(const Mesh& mesh, float smooth_degrees);

}  // namespace nelva::shapes
