/*
 * Small components that switch their own object on or off when a game event is raised. Each
 * subscribes on waking and unsubscribes on destruction, not on enabling and disabling, because the
 * reaction itself changes whether the object is active. The handlers that receive a payload ignore
 * it: only the fact that the event was raised counts.
 */
#include "game/world/environment/scene_reactions.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void DeactivateOnBackgroundInstantiated::Describe(engine::TypeBuilder<DeactivateOnBackgroundInstantiated>& type) {
  type.Base<engine::Component>()
      .Field("OnPortalInstantiated", &DeactivateOnBackgroundInstantiated::OnPortalInstantiated)
      .Field("OnArenaInstantiated", &DeactivateOnBackgroundInstantiated::OnArenaInstantiated)
      .Method("Deactivate", &DeactivateOnBackgroundInstantiated::Deactivate);
}

void DeactivateOnBackgroundInstantiated::OnWake() {
  // Both events share one handler, so whichever is raised first switches the object off, and the
  // other merely sets the same state again.
  OnPortalInstantiated.AddEventListener({this, &DeactivateOnBackgroundInstantiated::Deactivate});
  OnArenaInstantiated.AddEventListener({this, &DeactivateOnBackgroundInstantiated::Deactivate});
}

void DeactivateOnBackgroundInstantiated::OnDestroyed() {
  OnPortalInstantiated.RemoveEventListener({this, &DeactivateOnBackgroundInstantiated::Deactivate});
  OnArenaInstantiated.RemoveEventListener({this, &DeactivateOnBackgroundInstantiated::Deactivate});
}

// The position is unnamed because it is not used; the parameter is there to match the event's
// signature. Nothing in this class switches the object on again.
void DeactivateOnBackgroundInstantiated::Deactivate(engine::Vector3) { Owner().SetActive(false); }

void TurnOffObjectOnBackgroundChosen::Describe(engine::TypeBuilder<TurnOffObjectOnBackgroundChosen>& type) {
  type.Base<engine::Component>()
      .Field("OnBackgroundChosen", &TurnOffObjectOnBackgroundChosen::OnBackgroundChosen)
      .Method("TurnOffObject", &TurnOffObjectOnBackgroundChosen::TurnOffObject);
}

void TurnOffObjectOnBackgroundChosen::OnWake() {
  // The listener remains after TurnOffObject has run, so if something else activates the object,
  // the next choice switches it off again.
  OnBackgroundChosen.AddEventListener({this, &TurnOffObjectOnBackgroundChosen::TurnOffObject});
}

void TurnOffObjectOnBackgroundChosen::OnDestroyed() {
  OnBackgroundChosen.RemoveEventListener({this, &TurnOffObjectOnBackgroundChosen::TurnOffObject});
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the event's callbacks take its payload by value
void TurnOffObjectOnBackgroundChosen::TurnOffObject(std::string) { Owner().SetActive(false); }

void TurnOnObjectOnBackgroundLoaded::Describe(engine::TypeBuilder<TurnOnObjectOnBackgroundLoaded>& type) {
  type.Base<engine::Component>()
      .Field("OnBackgroundLoaded", &TurnOnObjectOnBackgroundLoaded::OnBackgroundLoaded)
      .Method("TurnOnObject", &TurnOnObjectOnBackgroundLoaded::TurnOnObject);
}

void TurnOnObjectOnBackgroundLoaded::OnWake() {
  // Must not be tied to enabling: the object is expected to be inactive when the event comes, and
  // a listener removed on disabling would never switch it back on. Until OnWake has run, the
  // object does not hear the event.
  OnBackgroundLoaded.AddEventListener({this, &TurnOnObjectOnBackgroundLoaded::TurnOnObject});
}

void TurnOnObjectOnBackgroundLoaded::OnDestroyed() {
  OnBackgroundLoaded.RemoveEventListener({this, &TurnOnObjectOnBackgroundLoaded::TurnOnObject});
}

void TurnOnObjectOnBackgroundLoaded::TurnOnObject(engine::Vector3) { Owner().SetActive(true); }

void ActivateOnTutorialReset::Describe(engine::TypeBuilder<ActivateOnTutorialReset>& type) {
  type.Base<engine::Component>()
      .Field("OnTutorialReset", &ActivateOnTutorialReset::OnTutorialReset)
      .Field("active", &ActivateOnTutorialReset::active)
      .Method("SetActive", &ActivateOnTutorialReset::SetActive);
}

void ActivateOnTutorialReset::OnWake() { OnTutorialReset.AddEventListener({this, &ActivateOnTutorialReset::SetActive}); }

// Takes away the same object and method pair that OnWake added; the two must stay matched, or the
// event would keep a callback to a destroyed component.
void ActivateOnTutorialReset::OnDestroyed() { OnTutorialReset.RemoveEventListener({this, &ActivateOnTutorialReset::SetActive}); }

// The field is read when the event comes, not on waking, so a change made to it in between counts.
// With false, a tutorial reset hides the object instead of showing it.
void ActivateOnTutorialReset::SetActive() { Owner().SetActive(active); }

}  // namespace nelva
