#pragma once
// Makes the cards of a list larger the nearer they are to the centre of the screen: after every frame's updates
// each card on screen takes its base scale times the curve at its horizontal screen position (0 at the left edge,
// 1 at the right). The base scale is the first visible card's scale the first time, taken before any change.
// Lives beside the list; the list must be set.

#include "engine/core/animation_curve.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "game/items/dressup/presets_scroll.h"

namespace nelva {

class ScrollDeformation : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ScrollDeformation>& type);

  engine::AnimationCurve _animCurve;
  engine::Ref<PresetsScroll> _presetsScroll;
  engine::Ref<engine::Camera> cam;  ///< the main camera, taken when enabled; no operation needs it
  engine::Vector3 oldSize{1};
  bool gotOldSize = false;

 protected:
  void OnEnabled() override;
  void OnLateFrame() override;
};

}  // namespace nelva
