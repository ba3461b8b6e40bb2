#pragma once
// The light of a scene: one directional light (a sun) shining along its object's forward (+z), and the ambient
// light that fills in from the sky above and the ground below. The first active light of the open scenes lights
// every lit mesh; with none, a soft default sun from above does. Its values reach shaders as global properties:
//   _LightDirection  the direction the light travels, in the world (w unused)
//   _LightColor      colour times intensity
//   _AmbientSky, _AmbientGround   ambient from above and below, blended by the normal's height
//   _FogColor, _FogDensity        exponential fog by distance from the camera (density 0: none)
//   _MoonColor, _NightAmbient     what the light and the ambient become by night ("_switchNight" at 1)

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

class Engine;
template <class T>
class TypeBuilder;

class Light : public Component {
 public:
  static void Describe(TypeBuilder<Light>& type);

  Color color{1, 0.97f, 0.9f, 1};
  float intensity = 0.75f;
  Color ambientSky{0.62f, 0.68f, 0.78f, 1};
  Color ambientGround{0.42f, 0.38f, 0.34f, 1};
  Color fogColor{0.8f, 0.88f, 0.95f, 1};
  float fogDensity = 0;  ///< per metre
  /// By night: the moon's colour times its intensity, and the ambient under it. Dim and blue, never black; a
  /// table-top scene seen in a lit room wants a brighter moon than a walk-in one under its own night sky.
  Color moonColor{0.32f, 0.37f, 0.57f, 1};
  Color nightAmbient{0.17f, 0.21f, 0.37f, 1};

  /// Sets the global shader properties above from the first active light of `engine`'s scenes, or the defaults.
  static void ApplyGlobals(Engine& engine);
};

}  // namespace engine
