/*
 * Ties the surface, obstacle and agent types to fixed strings; changing a string breaks content
 * that names the component by the old one.
 */
#include "engine/navigation/register_navigation_types.h"

#include "engine/content/describe.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace engine {

void RegisterNavigationTypes() {
  Register<NavMeshSurface>("Engine.AI.NavMeshSurface");
  Register<NavMeshObstacle>("Engine.AI.NavMeshObstacle");
  Register<NavMeshAgent>("Engine.AI.NavMeshAgent");
}

}  // namespace engine
