#pragma once
// Puts a model into a scene from content: when it wakes, the model's top-level nodes are built as children of
// its object (see Model::Instantiate). A model that cannot be loaded leaves the object empty, with the error
// logged once for the model.
//
//   {"name": "Tent", "position": [2, 0, 5], "components": [{"$type": "ModelInstance", "model": "Tent"}]}

#include "engine/core/ref.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class ModelInstance : public Component {
 public:
  static void Describe(TypeBuilder<ModelInstance>& type);

  Ref<Model> model;

 protected:
  void OnWake() override;
};

}  // namespace engine
