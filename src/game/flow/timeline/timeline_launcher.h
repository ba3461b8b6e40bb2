#pragma once
// Plays the timeline that a dealer picks on a controller, from an authored callback. Both are authored and
// required.

#include "engine/scene/component.h"
#include "game/flow/timeline/timeline_controller.h"
#include "game/flow/timeline/timeline_dealer.h"

namespace nelva {

class TimelineLauncher : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TimelineLauncher>& type);
  void LaunchTimeline() { controller->PlayTimeline(dealer->GetTimeline()); }

  engine::Ref<TimelineDealer> dealer;
  engine::Ref<TimelineController> controller;
};

}  // namespace nelva
