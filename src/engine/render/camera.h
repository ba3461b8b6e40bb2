#pragma once
// A camera: a component that draws what its culling mask lets through, as seen from its object, into the
// phone's canvas or into its render target. Cameras draw in order of `depth`, lowest first. The view looks
// along the object's forward (+z) with +y up. Its world scale does not change the view but scales its clip
// planes: under a tracking origin of scale s the world looks 1/s as large, and the planes follow so that
// what is in view stays in view at any s.

#include <glm/mat4x4.hpp>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/content/serializer.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/render/frustum.h"
#include "engine/render/render_target.h"
#include "engine/scene/component.h"

namespace engine {

struct Bounds;
template <class T>
class TypeBuilder;

enum class ClearMode {
  Color = 0,      ///< the background colour, and depth
  DepthOnly = 1,  ///< keeps what earlier cameras drew
  Nothing = 2,
  Skybox = 3,  ///< the background colour, then the sky (sky.h) over it, and depth
};
constexpr std::array<EnumName, 4> EnumNames(ClearMode) {
  return {{{"Color", 0}, {"DepthOnly", 1}, {"Nothing", 2}, {"Skybox", 3}}};
}

class Camera : public Component {
 public:
  static void Describe(TypeBuilder<Camera>& type);

  ClearMode clearMode = ClearMode::Color;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  std::uint32_t cullingMask = 0xFFFFFFFFu;  ///< bit n: layer n is drawn (32 layers)
  bool orthographic = false;
  float orthographicSize = 5;  ///< half the view's height in metres, when orthographic
  float fieldOfView = 60;      ///< vertical, in degrees, when perspective
  float nearClipPlane = 0.3f;  ///< metres
  float farClipPlane = 1000;
  float depth = 0;                  ///< drawing order among cameras, lowest first
  Ref<RenderTarget> targetTexture;  ///< null: the phone's canvas
  /// With a target: what is drawn onto the canvas (the interface, as it stands in this frame) is drawn over its
  /// picture too, stretched from the screen's logical size, so that the picture is the whole screen.
  bool drawsInterface = false;
  /// The main camera is the one that world queries look through: rays under a touch, finders, placement.
  bool isMain = false;
  /// Per layer (index = layer, up to 32), how far away in metres its objects are still drawn; 0 or missing is the
  /// far plane. Scaled with the camera, as the clip planes are.
  std::vector<float> layerCullDistances;

  /// How far away objects of `layer` are drawn, in world units.
  float WorldCullDistance(int layer) const;

  /// The main camera that was enabled first among those enabled now; null when there is none.
  static Camera* Main();

  /// Whether objects of `layer` (0 to 31) are drawn by this camera.
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

  /// The size in pixels of what it draws into: its target's, else the screen's.
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

  /// World to camera space; the camera looks along +z.
  glm::mat4 ViewMatrix() const;
  /// The clip planes in world metres: the authored ones times the world scale.
  float WorldNear() const;
  float WorldFar() const;
  /// Camera space to GL clip space, for its aspect.
  glm::mat4 ProjectionMatrix() const;
  /// Its view now, from its projection and pose.
  Frustum ViewFrustum() const;
  /// Whether something of `layer` with the world box `bounds` is within what it draws: in `frustum` (its
  /// ViewFrustum, passed in so that one camera's is made once) and no farther than the layer's cull distance.
  /// The culling mask is not asked: see Sees.
  bool InView(const Bounds& bounds, int layer, const Frustum& frustum) const;
  /// A world point to pixels from the bottom left of its picture; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// The inverse: pixels from the bottom left, and z the distance in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
