#include "engine/render/frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/render/mesh.h"

namespace engine {

Frustum::Frustum(const glm::mat4& viewProjection) {
  // Gribb and Hartmann: each plane is the last row of the matrix plus or minus one of the others.
  const glm::mat4 rows = glm::transpose(viewProjection);
  planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.Empty()) return false;
  for (const glm::vec4& plane : planes_) {
    // The corner farthest along the plane's normal: if even that is behind the plane, all of the box is.
    const Vector3 corner{plane.x >= 0 ? bounds.max.x : bounds.min.x, plane.y >= 0 ? bounds.max.y : bounds.min.y,
                         plane.z >= 0 ? bounds.max.z : bounds.min.z};
    if (glm::dot(Vector3(plane), corner) + plane.w < 0) return false;
  }
  return true;
}

}  // namespace engine
