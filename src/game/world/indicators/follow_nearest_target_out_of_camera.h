#pragma once
// Keeps one behaviour (the off-screen arrow) on the nearest active target that is out of view: after each frame's
// updates it looks through the manager's active targets, takes the one out of view (and shown out of view by its
// config) nearest to the manager's camera, first in activation order among equals, and hands its identifier to
// `behaviour` when it differs from the one followed; with none out of view the behaviour follows nothing and hides.
// Put it on an object that stays active; the manager and the behaviour may be null, and then it does nothing.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace nelva {

class IndicatorBehaviourBase;
class IndicatorManager;

class FollowNearestTargetOutOfCamera : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FollowNearestTargetOutOfCamera>& type);

  engine::Ref<IndicatorManager> manager;
  engine::Ref<IndicatorBehaviourBase> behaviour;

 protected:
  void OnLateFrame() override;
};

}  // namespace nelva
