#pragma once
// The six planes of a camera's view, for telling whether a box can show in its picture. A box is out of view
// when all of it lies behind one plane; one that only passes near a corner of the view may count as in it.

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace engine {

struct Bounds;

class Frustum {
 public:
  /// From a camera's projection times its view.
  explicit Frustum(const glm::mat4& viewProjection);

  /// Whether any of the world box may lie in view; an empty box never does.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<glm::vec4, 6> planes_;  ///< normals pointing inward
};

}  // namespace engine
