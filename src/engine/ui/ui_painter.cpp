/*
 * Turns quads, triangles and rectangles into textured quads for the batch, transformed by the
 * current matrix, faded by the current alpha and cut to the clip rectangle. The shape calls all
 * end in Emit, which drops what cannot show, passes on whole what lies inside, and cuts the rest
 * into smaller pieces. Clipping comes after the matrix, so the clip rectangle is in transformed
 * coordinates.
 */
#include "engine/ui/ui_painter.h"

#include <glm/vec4.hpp>

namespace engine::ui {
namespace {

/// Keeps the part of a convex polygon on the inner side of one edge of the clip rectangle (Sutherland-Hodgman).
template <class Vertex>
int ClipEdge(const Vertex* in, int count, Vertex* out, int axis, float limit, bool keepAbove) {
  int written = 0;
  // A point exactly on the limit counts as inside. Two neighbours that differ here therefore have
  // different coordinates on this axis, so the division below is never by zero.
  auto inside = [&](const Vertex& v) { return keepAbove ? v.position[axis] >= limit : v.position[axis] <= limit; };
  for (int i = 0; i < count; ++i) {
    const Vertex& a = in[i];
    const Vertex& b = in[(i + 1) % count];
    const bool aIn = inside(a), bIn = inside(b);
    if (aIn) out[written++] = a;
    if (aIn != bIn) {
      // From x = -10 to x = 30 with the limit at 0, t is 10 / 40 = 0.25, and the texture
      // coordinates move a quarter of the way too.
      const float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
      out[written++] = {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
    }
  }
  return written;
}

}  // namespace

void UiPainter::Quad(const Vector2 (&corners)[4], const Vector2 (&uv)[4], Color color, GpuTexture* texture,
                     const Material* material) {
  Vertex vertices[4];
  // The 1 in w makes the matrix's translation apply to the corner.
  for (int i = 0; i < 4; ++i) vertices[i] = {Vector2(matrix_ * glm::vec4(corners[i], 0, 1)), uv[i]};
  Emit(vertices, 4, color, texture, material);
}

void UiPainter::Triangle(const Vector2 (&corners)[3], const Vector2 (&uv)[3], Color color, GpuTexture* texture,
                         const Material* material) {
  Vertex vertices[3];
  for (int i = 0; i < 3; ++i) vertices[i] = {Vector2(matrix_ * glm::vec4(corners[i], 0, 1)), uv[i]};
  Emit(vertices, 3, color, texture, material);
}

void UiPainter::RectQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color, GpuTexture* texture,
                         const Material* material) {
  // An empty or reversed rectangle draws nothing; to mirror the picture, swap uvMin and uvMax
  // instead.
  if (max.x <= min.x || max.y <= min.y) return;
  const Vector2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  const Vector2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  Quad(corners, uv, color, texture, material);
}

void UiPainter::Emit(const Vertex* vertices, int count, Color color, GpuTexture* texture, const Material* material) {
  color.w *= alpha_;
  if (color.w <= 0) return;
  // The batch takes only quads, so a triangle repeats its last corner, which makes the quad's
  // second triangle empty. pieces_ counts the quads handed over, not the shapes asked for.
  auto add = [&](const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const Vector2 corners[4] = {a.position, b.position, c.position, d.position};
    const Vector2 uv[4] = {a.uv, b.uv, c.uv, d.uv};
    batch_.Add(corners, uv, color, texture, material);
    ++pieces_;
  };
  if (!clip_) {
    if (count == 4)
      add(vertices[0], vertices[1], vertices[2], vertices[3]);
    else
      add(vertices[0], vertices[1], vertices[2], vertices[2]);
    return;
  }
  const Rect& clip = *clip_;
  bool allInside = true, allLeft = true, allRight = true, allBelow = true, allAbove = true;
  for (int i = 0; i < count; ++i) {
    const Vector2 p = vertices[i].position;
    allInside &= p.x >= clip.x && p.x <= clip.x + clip.width && p.y >= clip.y && p.y <= clip.y + clip.height;
    allLeft &= p.x <= clip.x;
    allRight &= p.x >= clip.x + clip.width;
    allBelow &= p.y <= clip.y;
    allAbove &= p.y >= clip.y + clip.height;
  }
  // Shapes that merely touch an edge from outside are dropped as well. A slanted shape beyond a
  // corner can pass this test and is then removed by the clipping below.
  if (allLeft || allRight || allBelow || allAbove) return;
  if (allInside) {
    if (count == 4)
      add(vertices[0], vertices[1], vertices[2], vertices[3]);
    else
      add(vertices[0], vertices[1], vertices[2], vertices[2]);
    return;
  }
  // Cut as triangles, since the batch draws a quad as the two triangles (0 1 2) and (0 2 3), and texture
  // coordinates vary linearly over each of them only.
  const int triangles = count == 4 ? 2 : 1;
  for (int t = 0; t < triangles; ++t) {
    // Cutting a convex polygon along one edge adds at most one corner, so a triangle has at most 3
    // + 4 = 7 after four cuts and fits in 8. The cuts alternate between the two arrays, and the
    // fourth leaves its result in a.
    Vertex a[8] = {vertices[0], vertices[t + 1], vertices[t + 2]}, b[8];
    int n = 3;
    n = ClipEdge(a, n, b, 0, clip.x, true);
    n = ClipEdge(b, n, a, 0, clip.x + clip.width, false);
    n = ClipEdge(a, n, b, 1, clip.y, true);
    n = ClipEdge(b, n, a, 1, clip.y + clip.height, false);
    // A fan of the convex polygon left, two triangles a quad.
    for (int i = 1; i + 1 < n; i += 2) {
      // Five corners give the quad 0 1 2 3 and then the lone triangle 0 3 4, with its last corner
      // repeated. Fewer than three corners never enter the loop.
      if (i + 2 < n)
        add(a[0], a[i], a[i + 1], a[i + 2]);
      else
        add(a[0], a[i], a[i + 1], a[i + 1]);
    }
  }
}

}  // namespace engine::ui
