/*
 * Gives the event waits their editor descriptors and registers their types; the waiting itself
 * happens in the EventWaitCondition template that they derive from. A constructor hands the base
 * its descriptors in value order, so position 0 names the event that the base listens to and
 * position 1, where there is one, what `ReadExpected` reads. Swapping two descriptors here would
 * make the editor's choices disagree with those fixed positions.
 */
#include "game/flownodes/conditions/event_wait_conditions.h"

#include "engine/content/describe.h"

namespace nelva {

void GameEventWaitCondition::Describe(engine::TypeBuilder<GameEventWaitCondition>& type) {
  type.Base<EventWaitCondition<GameEvent>>();
}
// EventWaitCondition is here the base's own injected name, so its template arguments need not be
// repeated. The braces build a ContentParameters with one entry.
GameEventWaitCondition::GameEventWaitCondition() : EventWaitCondition({AssetParameter("GameEvent", "GameEvent")}) {}

void BoolGameEventWaitCondition::Describe(engine::TypeBuilder<BoolGameEventWaitCondition>& type) {
  type.Base<EventWaitCondition<BoolGameEvent>>();
}
BoolGameEventWaitCondition::BoolGameEventWaitCondition()
    : EventWaitCondition({AssetParameter("BoolGameEvent", "BoolGameEvent")}) {}

void EnvironmentWaitCondition::Describe(engine::TypeBuilder<EnvironmentWaitCondition>& type) {
  type.Base<EventWaitCondition<EnvironmentGameItemGameEvent>>();
}
EnvironmentWaitCondition::EnvironmentWaitCondition()
    : EventWaitCondition({AssetParameter("EnvironmentGameItemGameEvent", "EnvironmentGameItemGameEvent")}) {}

void Vector2BoolGameEventWaitCondition::Describe(engine::TypeBuilder<Vector2BoolGameEventWaitCondition>& type) {
  type.Base<EventWaitCondition<Vector2BoolGameEvent>>();
}
Vector2BoolGameEventWaitCondition::Vector2BoolGameEventWaitCondition()
    : EventWaitCondition({AssetParameter("Vector2BoolGameEvent", "Vector2BoolGameEvent")}) {}

void WaitEventStateChangeCondition::Describe(engine::TypeBuilder<WaitEventStateChangeCondition>& type) {
  type.Base<EventWaitCondition<GameStateGameEvent>>();
}
WaitEventStateChangeCondition::WaitEventStateChangeCondition()
    : EventWaitCondition({AssetParameter("GameStateGameEvent", "GameStateGameEvent")}) {}

// The second template argument makes this a different base from that of
// BoolGameEventWaitCondition, though both wait on a BoolGameEvent, so the registered base has to
// carry it too.
void BoolGameEventWaitCheckCondition::Describe(engine::TypeBuilder<BoolGameEventWaitCheckCondition>& type) {
  type.Base<EventWaitCondition<BoolGameEvent, bool>>();
}
// With an expected value of true, a raise of false leaves the wait open and a later raise of true
// marks it. The expected value is read when the window opens and stays fixed for that wait.
BoolGameEventWaitCheckCondition::BoolGameEventWaitCheckCondition()
    : EventWaitCondition({AssetParameter("BoolGameEvent", "BoolGameEvent"), ValueParameter(VarType::BOOL, "Expected")}) {}

void WaitForEventWithHotspot::Describe(engine::TypeBuilder<WaitForEventWithHotspot>& type) {
  type.Base<EventWaitCondition<HotspotGameItemGameEvent, engine::Ref<HotSpotGameItem>>>();
}
WaitForEventWithHotspot::WaitForEventWithHotspot()
    : EventWaitCondition({AssetParameter("HotspotGameItemGameEvent", "HotspotGameItemGameEvent"),
                          AssetParameter("HotSpotGameItem", "HotSpot")}) {}

void WaitForStateChangeCondition::Describe(engine::TypeBuilder<WaitForStateChangeCondition>& type) {
  type.Base<EventWaitCondition<GameStateGameEvent, engine::Ref<GameState>>>();
}
// WaitEventStateChangeCondition takes the same event without the second value and so accepts a
// change to any state.
WaitForStateChangeCondition::WaitForStateChangeCondition()
    : EventWaitCondition({AssetParameter("GameStateGameEvent", "GameStateGameEvent"), AssetParameter("GameState", "GameState")}) {
}

}  // namespace nelva
