/*
 * Runs the switch between day and night as a game flow with two states. A request passes through
 * TryToSetDayOrNight as a state change; Initializing then prepares the tags of both phases, and
 * Starting launches the routine that blends the shader value and afterwards sorts the tags by the
 * current state. Each of these two stages ends in NextStep, the second one only after the blend.
 */
#include "game/world/daynight/day_night_manager.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/scene/engine.h"

namespace nelva {

void DayNightManager::GameStateTag::Describe(engine::TypeBuilder<GameStateTag>& type) {
  type.Field("state", &GameStateTag::state)
      .Field("objectTag", &GameStateTag::objectTag)
      .Field("colliderTag", &GameStateTag::colliderTag);
}

void DayNightManager::Describe(engine::TypeBuilder<DayNightManager>& type) {
  type.Base<GameFlow>()
      .Field("OnDayActivationRequest", &DayNightManager::OnDayActivationRequest)
      .Field("OnDayNightChanged", &DayNightManager::OnDayNightChanged)
      .Field("AddTagsToDefaultDisabled", &DayNightManager::AddTagsToDefaultDisabled)
      .Field("RemoveTagsFromDefaultDisabled", &DayNightManager::RemoveTagsFromDefaultDisabled)
      .Field("config", &DayNightManager::config)
      .Field("OnGameStateChangeRequestEvt", &DayNightManager::OnGameStateChangeRequestEvt)
      .Field("day", &DayNightManager::day)
      .Field("night", &DayNightManager::night)
      .Field("tagsPerGameState", &DayNightManager::tagsPerGameState)
      .Method("TryToSetDayOrNight", &DayNightManager::TryToSetDayOrNight)
      .Method("ChangeFinished", &DayNightManager::ChangeFinished);
}

void DayNightManager::OnEnabled() { OnDayActivationRequest.AddEventListener({this, &DayNightManager::TryToSetDayOrNight}); }

void DayNightManager::OnDisabled() {
  OnDayActivationRequest.RemoveEventListener({this, &DayNightManager::TryToSetDayOrNight});
  // The other phase's objects become usable again.
  const auto other = std::find_if(tagsPerGameState.begin(), tagsPerGameState.end(),
                                  [this](const GameStateTag& entry) { return entry.state != CurrentState(); });
  // No entry differs from the current state, for instance when the list is empty, so there is
  // nothing to release.
  if (other == tagsPerGameState.end()) return;
  Raise(RemoveTagsFromDefaultDisabled, {other->colliderTag, other->objectTag});
}

void DayNightManager::TryToSetDayOrNight(bool toDay) {
  // A request for the phase already in force is dropped here, so it does not start another blend.
  if (IsDay() == toDay) return;
  if (GameStateGameEvent* request = OnGameStateChangeRequestEvt.Get()) request->Raise(toDay ? day : night);
}

void DayNightManager::ChangeFinished() {
  if (BoolGameEvent* changed = OnDayNightChanged.Get()) changed->Raise(IsDay());
}

// For the length of the blend the objects of both phases are taken off the default-disabled tags
// while the colliders of both are put on them. MakeTransition settles which phase keeps what.
void DayNightManager::Initializing(engine::Ref<GameState>) {
  TagAssetList colliders, objects;
  for (const GameStateTag& entry : tagsPerGameState) {
    colliders.push_back(entry.colliderTag);
    objects.push_back(entry.objectTag);
  }
  Raise(AddTagsToDefaultDisabled, std::move(colliders));
  Raise(RemoveTagsFromDefaultDisabled, std::move(objects));
  NextStep();
}

void DayNightManager::Starting(engine::Ref<GameState> startingState) {
  // The null test keeps a missing state from matching an unset day; a null state, like one other
  // than day, blends to night.
  StartRoutine(MakeTransition(startingState && startingState == day));
}

// One curve serves both directions: as the timer falls, the point sampled moves back along the
// curve for day and forward for night.
engine::Routine DayNightManager::MakeTransition(bool toDay) {
  const AnimationCurveAsset* blend = config.Get();
  const engine::NextFrame frame;
  if (!blend) {
    engine::Log::Error("{} has no config to blend day and night; it switches at once", DebugName());
    engine::ShaderGlobals::Current().SetFloat(SwitchNight, toDay ? 0.0f : 1.0f);
    // The flow hears its next step from a routine that has started, as after a blend.
    co_await frame;
  }
  // Without a config the timer is 0, which skips the loop below and its use of the null blend.
  float timer = blend ? blend->Time() : 0;
  const float inverse = blend ? 1 / blend->Time() : 0;
  while (timer > 0) {
    timer = engine::maths::Clamp01(timer - engine::Engine::Current().time.deltaTime);
    engine::ShaderGlobals::Current().SetFloat(SwitchNight, blend->Curve().Evaluate(inverse * (toDay ? timer : 1 - timer)));
    co_await frame;
  }
  // Sorted after the blend, by the state current at that moment: its tags leave the
  // default-disabled ones and those of other states join them.
  TagAssetList enable, disable;
  for (const GameStateTag& entry : tagsPerGameState) {
    TagAssetList& into = entry.state == CurrentState() ? enable : disable;
    into.push_back(entry.colliderTag);
    into.push_back(entry.objectTag);
  }
  Raise(RemoveTagsFromDefaultDisabled, std::move(enable));
  Raise(AddTagsToDefaultDisabled, std::move(disable));
  NextStep();
}

// Takes the list by value so that callers can move theirs in; with no event authored the tags are
// simply dropped.
void DayNightManager::Raise(const engine::Ref<TagsGameEvent>& event, TagAssetList tags) {
  if (TagsGameEvent* live = event.Get()) live->Raise(TagList(std::move(tags)));
}

}  // namespace nelva
