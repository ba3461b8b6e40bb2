#pragma once
// The event waits of graphs: each releases its node once after a raise of the event in values[0]. The plain waits
// take any raise; the checking waits take only a raise whose argument equals values[1] (a hotspot or state that
// is not of that type is expected as none, and none matches only none).

#include "engine/core/ref.h"
#include "game/flownodes/conditions/event_wait_condition.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/items/travel/travel_game_events.h"
#include "game/world/input/input_game_events.h"

namespace nelva {

class GameEventWaitCondition : public EventWaitCondition<GameEvent> {
 public:
  static void Describe(engine::TypeBuilder<GameEventWaitCondition>& type);
  GameEventWaitCondition();
};

class BoolGameEventWaitCondition : public EventWaitCondition<BoolGameEvent> {
 public:
  static void Describe(engine::TypeBuilder<BoolGameEventWaitCondition>& type);
  BoolGameEventWaitCondition();
};

class EnvironmentWaitCondition : public EventWaitCondition<EnvironmentGameItemGameEvent> {
 public:
  static void Describe(engine::TypeBuilder<EnvironmentWaitCondition>& type);
  EnvironmentWaitCondition();
};

class Vector2BoolGameEventWaitCondition : public EventWaitCondition<Vector2BoolGameEvent> {
 public:
  static void Describe(engine::TypeBuilder<Vector2BoolGameEventWaitCondition>& type);
  Vector2BoolGameEventWaitCondition();
};

class WaitEventStateChangeCondition : public EventWaitCondition<GameStateGameEvent> {
 public:
  static void Describe(engine::TypeBuilder<WaitEventStateChangeCondition>& type);
  WaitEventStateChangeCondition();
};

class BoolGameEventWaitCheckCondition : public EventWaitCondition<BoolGameEvent, bool> {
 public:
  static void Describe(engine::TypeBuilder<BoolGameEventWaitCheckCondition>& type);
  BoolGameEventWaitCheckCondition();

 protected:
  bool ReadExpected(const UseValues& values) const override { return BoolAt(values, 1); }
  bool Matches(const bool& expected, const bool& raised) const override { return raised == expected; }
};

class WaitForEventWithHotspot : public EventWaitCondition<HotspotGameItemGameEvent, engine::Ref<HotSpotGameItem>> {
 public:
  static void Describe(engine::TypeBuilder<WaitForEventWithHotspot>& type);
  WaitForEventWithHotspot();

 protected:
  engine::Ref<HotSpotGameItem> ReadExpected(const UseValues& values) const override {
    return ObjectAt<HotSpotGameItem>(values, 1);
  }
  bool Matches(const engine::Ref<HotSpotGameItem>& expected, const engine::Ref<HotSpotGameItem>& raised) const override {
    return raised == expected;
  }
};

class WaitForStateChangeCondition : public EventWaitCondition<GameStateGameEvent, engine::Ref<GameState>> {
 public:
  static void Describe(engine::TypeBuilder<WaitForStateChangeCondition>& type);
  WaitForStateChangeCondition();

 protected:
  engine::Ref<GameState> ReadExpected(const UseValues& values) const override { return ObjectAt<GameState>(values, 1); }
  bool Matches(const engine::Ref<GameState>& expected, const engine::Ref<GameState>& raised) const override {
    return raised == expected;
  }
};

}  // namespace nelva
