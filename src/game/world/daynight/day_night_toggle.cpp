/*
 * Keeps a UI toggle and an animator in step with the day state. The toggle component copies the
 * state into both when it is enabled; after that, its change event updates the animator's bool and
 * leaves the toggle's on value alone. The button component listens while enabled and passes a
 * change on to SetInteractable, which works out its answer afresh from the tags and the game
 * states. The test component writes the same shader global that the manager's blend uses.
 */
#include "game/world/daynight/day_night_toggle.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/render/material.h"
#include "game/items/tags/control_tags_components.h"
#include "game/world/daynight/day_night_manager.h"

namespace nelva {

void DayNightToggle::Describe(engine::TypeBuilder<DayNightToggle>& type) {
  type.Base<engine::Component>()
      .Field("OnDayNightChanged", &DayNightToggle::OnDayNightChanged)
      .Field("day", &DayNightToggle::day)
      .Field("toggle", &DayNightToggle::toggle)
      .Field("animator", &DayNightToggle::animator)
      .Field("booleName", &DayNightToggle::booleName)
      .Field("stateToBeActive", &DayNightToggle::stateToBeActive)
      .Field("selectable", &DayNightToggle::selectable)
      .Method("SetInteractable", &DayNightToggle::SetInteractable)
      .Method("SetAnimatorBool", &DayNightToggle::SetAnimatorBool);
}

bool DayNightToggle::isDay() const { return day && day->StateWasStarted(); }

// Bound to waking and destruction, so disabling the component does not remove the listener.
// OnEnabled still reads the state again, which covers the first showing, before any change was
// raised.
void DayNightToggle::OnWake() { OnDayNightChanged.AddEventListener({this, &DayNightToggle::SetAnimatorBool}); }

void DayNightToggle::OnDestroyed() { OnDayNightChanged.RemoveEventListener({this, &DayNightToggle::SetAnimatorBool}); }

void DayNightToggle::OnEnabled() {
  SetInteractable(true);
  // Set without notifying: the toggle's change is bound to the day request, so a notifying write
  // would send a request merely because the switch was shown.
  if (engine::ui::Toggle* live = toggle.Get()) live->SetIsOnWithoutNotify(isDay());
  SetAnimatorBool(isDay());
}

void DayNightToggle::SetInteractable(bool) {
  engine::ui::Toggle* live = toggle.Get();
  if (!live) return;
  const SelectableTagsComponent* tags = selectable.Get();
  // Null entries are skipped and an empty list gives false, so a toggle with no states listed
  // stays unusable. With the list {null, started} the result is true.
  const bool started = std::any_of(stateToBeActive.begin(), stateToBeActive.end(),
                                   [](const engine::Ref<GameState>& state) { return state && state->StateWasStarted(); });
  live->interactable = tags && tags->Usable() && started;
}

void DayNightToggle::SetAnimatorBool(bool value) {
  if (engine::Animator* live = animator.Get()) live->SetBool(booleName, value);
}

void DayNightActivationButton::Describe(engine::TypeBuilder<DayNightActivationButton>& type) {
  type.Base<engine::Component>()
      .Field("onDayNightChanged", &DayNightActivationButton::onDayNightChanged)
      .Field("selectable", &DayNightActivationButton::selectable)
      .Field("toogle", &DayNightActivationButton::toogle)
      .Method("CheckInteraction", &DayNightActivationButton::CheckInteraction);
}

void DayNightActivationButton::OnEnabled() {
  onDayNightChanged.AddEventListener({this, &DayNightActivationButton::CheckInteraction});
}

void DayNightActivationButton::OnDisabled() {
  onDayNightChanged.RemoveEventListener({this, &DayNightActivationButton::CheckInteraction});
}

void DayNightActivationButton::CheckInteraction(bool isDay) {
  const SelectableTagsComponent* tags = selectable.Get();
  // These tags decide only whether the check is made. When they are not usable the toggle keeps
  // the interactable value it had; it is not switched off.
  if (!tags || !tags->Usable()) return;
  if (DayNightToggle* toggle = toogle.Get()) toggle->SetInteractable(isDay);
}

void scrpt_daynightTest::Describe(engine::TypeBuilder<scrpt_daynightTest>& type) {
  type.Base<engine::Component>()
      .Field("shaderDayNight", &scrpt_daynightTest::shaderDayNight)
      .Method("SetDayNight", &scrpt_daynightTest::SetDayNight);
}

void scrpt_daynightTest::OnFrame() { engine::ShaderGlobals::Current().SetFloat(DayNightManager::SwitchNight, shaderDayNight); }

}  // namespace nelva
