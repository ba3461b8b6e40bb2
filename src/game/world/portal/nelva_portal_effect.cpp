/*
 * Chooses between the two drawings of the base class from game states, unloading and dressing as
 * well as from the crossing. The handlers end in the base's ShowEverything or ShowThroughPortal,
 * which also record the choice in `currentlyVisible`; Refresh reads it back to treat newly
 * collected materials like the old ones.
 */
#include "game/world/portal/nelva_portal_effect.h"

#include "engine/content/describe.h"
#include "game/items/dressing/dressable_entity.h"

namespace nelva {

void NelvaPortalEffect::Describe(engine::TypeBuilder<NelvaPortalEffect>& type) {
  type.Base<PortalEffect>()
      .Field("OnGameStateStarted", &NelvaPortalEffect::OnGameStateStarted)
      .Field("OnBackgroundUnloaded", &NelvaPortalEffect::OnBackgroundUnloaded)
      .Field("OnFinishingDressing", &NelvaPortalEffect::OnFinishingDressing)
      .Field("camp", &NelvaPortalEffect::camp)
      .Method("ShowThroughPortalOnPortalInstantiated", &NelvaPortalEffect::ShowThroughPortalOnPortalInstantiated)
      .Method("ShowEverythingOnArenaInstantiated", &NelvaPortalEffect::ShowEverythingOnArenaInstantiated);
}

void NelvaPortalEffect::OnWake() {
  // The base OnWake is not called, so its `Crossed` handler is subscribed here and materials are
  // not collected yet.
  OnPortalCrossed.AddEventListener({this, &NelvaPortalEffect::Crossed});
  OnBackgroundUnloaded.AddEventListener({this, &NelvaPortalEffect::OnUnloaded});
  OnGameStateStarted.AddEventListener({this, &NelvaPortalEffect::OnStateStarted});
  OnFinishingDressing.AddEventListener({this, &NelvaPortalEffect::Refresh});
}

void NelvaPortalEffect::OnDestroyed() {
  OnPortalCrossed.RemoveEventListener({this, &NelvaPortalEffect::Crossed});
  OnBackgroundUnloaded.RemoveEventListener({this, &NelvaPortalEffect::OnUnloaded});
  OnGameStateStarted.RemoveEventListener({this, &NelvaPortalEffect::OnStateStarted});
  OnFinishingDressing.RemoveEventListener({this, &NelvaPortalEffect::Refresh});
}

void NelvaPortalEffect::OnStateStarted(engine::Ref<GameState> state) {
  // The null test keeps a null state from passing as the camp when `camp` is unset too.
  if (state && state == camp) {
    ShowThroughPortal();
  } else {
    ShowEverything();
  }
}

void NelvaPortalEffect::Refresh(engine::Ref<DressableEntity>) {
  // Collect first: GetMaterials empties and rebuilds the list, and SetMaterials reaches only what
  // is listed. With `currentlyVisible` false, new clothes get 3.
  GetMaterials();
  SetMaterials(currentlyVisible);
}

}  // namespace nelva
