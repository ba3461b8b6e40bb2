#pragma once
// What a camera of clear mode Skybox draws behind everything: a material of the background kind, drawn over the
// whole picture before any mesh. The built-in "Sky" shader is a gradient by height with the colours
// _SkyTop, _SkyHorizon and _SkyBottom. A camera uses the sky on its own object, else the first active one of the
// open scenes (the environment's); with none it clears with its background colour, which is not an error.

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class Engine;
template <class T>
class TypeBuilder;

class Skybox : public Component {
 public:
  static void Describe(TypeBuilder<Skybox>& type);

  Ref<Material> material;  ///< null: nothing drawn

  /// The sky that `camera` shows, or null.
  static const Material* For(Engine& engine, const Camera& camera);
};

}  // namespace engine
