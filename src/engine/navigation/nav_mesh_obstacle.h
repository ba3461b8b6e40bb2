#pragma once
// A box that navigation meshes leave out, for things agents walk round (a chest, a tent) whatever geometry
// they are drawn with. It carves when a surface bakes: moving it later changes nothing until the next bake.
// It counts while enabled on an active object of an open scene, under a surface or not.

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class NavMeshObstacle : public Component {
 public:
  static void Describe(TypeBuilder<NavMeshObstacle>& type);

  Vector3 center{0};  ///< in the object's local space
  Vector3 size{1};    ///< full edge lengths, local; scaled with the object
  bool carve = true;  ///< false: the obstacle is ignored by bakes
};

}  // namespace engine
