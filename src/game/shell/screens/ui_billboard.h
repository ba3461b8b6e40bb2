#pragma once
// A piece of interface in the world that faces the camera: every frame it turns so that its front looks back
// along the camera's view, and with `scaleByDistance` it grows with the distance, a quarter of its initial scale
// a metre, between `minScale` and `maxScale`. With `applyOverlay` its image gets, once, a copy of its material
// that passes every depth test as `comparison` says, so that it is drawn over the world.

#include "engine/content/describe.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace nelva {

/// The depth test of the interface shader, by its property "_DepthTest".
enum class DepthComparison {
  Never = 1,
  Less = 2,
  Equal = 3,
  LessEqual = 4,
  Greater = 5,
  NotEqual = 6,
  GreaterEqual = 7,
  Always = 8
};
constexpr std::array<engine::EnumName, 8> EnumNames(DepthComparison) {
  return {{{"Never", 1},
           {"Less", 2},
           {"Equal", 3},
           {"LessEqual", 4},
           {"Greater", 5},
           {"NotEqual", 6},
           {"GreaterEqual", 7},
           {"Always", 8}}};
}

class UI_Billboard : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_Billboard>& type);

  /// The scale factor for a camera at `distance` metres.
  float ScaleFor(float distance) const;

  float minScale = 0.5f;
  float maxScale = 4;
  bool applyOverlay = false;
  engine::Ref<engine::ui::Image> m_Image;
  bool scaleByDistance = false;
  DepthComparison comparison = DepthComparison::Always;

  bool set = false;  ///< a camera was found
  engine::Vector3 initialScale{1};
  engine::Ref<engine::Camera> mainCamera;

 protected:
  void OnWake() override;
  void OnFirstFrame() override { StartRoutine(FindCamera()); }
  void OnFrame() override;

 private:
  engine::Routine FindCamera();
  void ScaleByDistance();
};

}  // namespace nelva
