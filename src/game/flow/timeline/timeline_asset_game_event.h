#pragma once
// The timeline-asset event family: an event carrying a timeline (to play, mostly), its handle and listener in
// the common shapes, and a caller that raises its event with its own timeline. The caller's event is required.

#include <array>

#include "engine/timeline/timeline_asset.h"
#include "game/foundation/events/event_family.h"

namespace nelva {

class TimelineAssetGameEvent : public GameEventOf<TimelineAssetGameEvent, engine::Ref<engine::TimelineAsset>> {
 public:
  static constexpr std::array kLabels{"timeline"};
};

using ITimelineAssetGameEventRegister = IGameEventRegisterT<engine::Ref<engine::TimelineAsset>>;
using TimelineAssetGameEventHandle = EventHandle<TimelineAssetGameEvent>;
using TimelineAssetGameEventListener = EventListener<TimelineAssetGameEvent>;
using TimelineAssetCallbackList = engine::CallbackList<engine::Ref<engine::TimelineAsset>>;

class TimelineAssetGameEventCaller : public GameEventCallerBase {
 public:
  static void Describe(engine::TypeBuilder<TimelineAssetGameEventCaller>& type);
  void Raise();

  engine::Ref<TimelineAssetGameEvent> _Event;
  engine::Ref<engine::TimelineAsset> timeline;
};

}  // namespace nelva
