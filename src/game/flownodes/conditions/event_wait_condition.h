#pragma once
// A condition that waits for a raise of the event in values[0]. From the opening of a use's window the asset
// listens to that event; a raise that the use accepts marks it, and the next test holds once and ends the wait.
// Closing the window ends the wait too. Raises before the window opened or after the wait ended are not seen.
//
// The asset is one listener of each event, so it waits on a given event for one use at a time: a second use that
// opens its window on an event that another use already waits on is refused with an error and never holds in
// that window. Every wait that ends leaves nothing behind, so the same use waits again on its next visit.
//
// A filtered wait reads what it expects from values[1] (`ReadExpected`) and accepts only the raises that match
// it (`Matches`); a plain wait accepts every raise.

#include <algorithm>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/flow/graph/conditions_asset.h"
#include "game/flownodes/content_parameter.h"
#include "game/flownodes/use_values.h"
#include "game/foundation/events/game_event.h"

namespace nelva {

template <class Event, class Expected = std::monostate, class Arguments = typename Event::Arguments>
class EventWaitCondition;

template <class Event, class Expected, class... A>
class EventWaitCondition<Event, Expected, std::tuple<A...>> : public ConditionsAsset, public IGameEventRegisterT<A...> {
 public:
  static void Describe(engine::TypeBuilder<EventWaitCondition>& type) { type.template Base<ConditionsAsset>(); }

  /// One use that waits now: its event, whether an accepted raise has come, and what it expects.
  struct Wait {
    UseKey use;
    engine::Ref<Event> event;
    bool arrived = false;
    Expected expected{};
  };

  explicit EventWaitCondition(const ContentParameters& params) : _params(params) {}
  ~EventWaitCondition() override {
    for (const Wait& wait : waits) {
      if (Event* event = wait.event.Get()) event->UnregisterListener(this);
    }
  }

  std::span<IContentParameter* const> Parameters() override { return _params.View(); }
  engine::Callback<A...> GetExecute() const { return {}; }
  engine::Ref<engine::SceneObject> GetSceneObject() const { return nullptr; }
  const std::vector<Wait>& Waits() const { return waits; }

  void EnterExecutionRange(SMNodeBase&, ISMPlayer&, const UseValues& values, const TimeRangeData&, float, float) override {
    const UseKey use = GetGUID(values);
    if (Find(use) != waits.end()) return;
    engine::Ref<Event> event = ObjectAt<Event>(values, 0);
    if (!event) return;
    if (std::any_of(waits.begin(), waits.end(), [&](const Wait& wait) { return wait.event == event; })) {
      engine::Log::Error("{} already waits on {} for another use; a second use that waits on it is refused", DebugName(),
                         event->DebugName());
      return;
    }
    event->RegisterListener(this);
    waits.push_back({use, event, false, ReadExpected(values)});
  }

  void OnEventRaised(GameEventT<A...>& evt, A... args) override {
    for (Wait& wait : waits) {
      if (static_cast<GameEventT<A...>*>(wait.event.Get()) != &evt) continue;
      if (Matches(wait.expected, args...)) wait.arrived = true;
      return;
    }
  }

  bool OnCheckCondition(SMNodeBase&, ISMPlayer&, const UseValues& values, const TimeRangeData&, float, float) override {
    auto wait = Find(GetGUID(values));
    if (wait == waits.end() || !wait->arrived) return false;
    End(wait);
    return true;
  }

  void ExitExecutionRange(SMNodeBase&, ISMPlayer&, const UseValues& values, const TimeRangeData&, float, float) override {
    auto wait = Find(GetGUID(values));
    if (wait != waits.end()) End(wait);
  }

 protected:
  virtual Expected ReadExpected(const UseValues&) const { return {}; }
  virtual bool Matches(const Expected&, const A&...) const { return true; }

  ContentParameters _params;
  std::vector<Wait> waits;  ///< the uses that wait now, in the order they began; not authored

 private:
  typename std::vector<Wait>::iterator Find(UseKey use) {
    return std::find_if(waits.begin(), waits.end(), [&](const Wait& wait) { return wait.use == use; });
  }
  void End(typename std::vector<Wait>::iterator wait) {
    if (Event* event = wait->event.Get()) event->UnregisterListener(this);
    waits.erase(wait);
  }
};

}  // namespace nelva
