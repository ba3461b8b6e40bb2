#pragma once
// Keeps its scene object (a root) across scene loads from the moment it wakes.

#include "engine/scene/component.h"

namespace nelva {

class PersistentSceneObject : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PersistentSceneObject>& type);

 protected:
  void OnWake() override;
};

}  // namespace nelva
