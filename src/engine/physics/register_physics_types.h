#pragma once
// Makes the colliders known to content; called by RegisterEngineTypes.

namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine
