#include "engine/physics/register_physics_types.h"

#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"

namespace engine {

void RegisterPhysicsTypes() {
  // The base, so that references to any collider read well in content errors; content cannot create it.
  Register<Collider>("Engine.Physics.Collider");
  Register<BoxCollider>("Engine.Physics.BoxCollider");
  Register<SphereCollider>("Engine.Physics.SphereCollider");
  Register<CapsuleCollider>("Engine.Physics.CapsuleCollider");
  Register<MeshCollider>("Engine.Physics.MeshCollider");
}

}  // namespace engine
