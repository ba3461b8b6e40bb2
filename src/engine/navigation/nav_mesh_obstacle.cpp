/*
 * Lists the obstacle's fields for the type builder; NavMeshSurface::Source reads the box when a
 * surface bakes.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/content/describe.h"

namespace engine {

void NavMeshObstacle::Describe(TypeBuilder<NavMeshObstacle>& type) {
  type.Base<Component>()
      .Field("center", &NavMeshObstacle::center)
      .Field("size", &NavMeshObstacle::size)
      .Field("carve", &NavMeshObstacle::carve);
}

}  // namespace engine
