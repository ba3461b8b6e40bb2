/*
 * Moves counter values between IntAsset objects and the preferences. Loading copies a stored
 * number into `CurrentValue`; a request goes the other way, from `CurrentValue` to the
 * preferences, and then on to `OnNotificationSet`. Whoever raises the request must have written
 * the new number into the counter first, because the manager stores what it finds there.
 */
#include "game/shell/guide/travel_guide_notification_manager.h"

#include "device/preferences.h"
#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace nelva {

void TravelGuideNotificationManager::Describe(engine::TypeBuilder<TravelGuideNotificationManager>& type) {
  type.Base<engine::Asset>()
      .Field("OnSetNotificationRequest", &TravelGuideNotificationManager::OnSetNotificationRequest)
      .Field("OnNotificationSet", &TravelGuideNotificationManager::OnNotificationSet)
      .Field("hotspotNotification", &TravelGuideNotificationManager::hotspotNotification)
      .Field("outfitNotification", &TravelGuideNotificationManager::outfitNotification)
      .Field("itemNotification", &TravelGuideNotificationManager::itemNotification)
      .Method("Init", &TravelGuideNotificationManager::Init)
      .Method("SetNotification", &TravelGuideNotificationManager::SetNotification);
}

void TravelGuideNotificationManager::OnEnabled() {
  if (OnSetNotificationRequest._Event) {
    OnSetNotificationRequest.AddEventListener({this, &TravelGuideNotificationManager::SetNotification});
  }
}

void TravelGuideNotificationManager::OnDisabled() {
  if (OnSetNotificationRequest._Event) {
    OnSetNotificationRequest.RemoveEventListener({this, &TravelGuideNotificationManager::SetNotification});
  }
}

void TravelGuideNotificationManager::Init() {
  LoadNotification(hotspotNotification);
  LoadNotification(outfitNotification);
  LoadNotification(itemNotification);
}

void TravelGuideNotificationManager::LoadNotification(const engine::Ref<IntAsset>& counter) {
  IntAsset* value = counter.Get();
  const device::Preferences* preferences = engine::Engine::Current().Service<device::Preferences>();
  // The 0 is the fallback for a name with nothing stored yet. Without preferences the counter
  // keeps the value it has.
  if (value && preferences) value->CurrentValue = preferences->GetInt(value->Name(), 0);
}

void TravelGuideNotificationManager::SetNotification(engine::Ref<IntAsset> counter) {
  IntAsset* value = counter.Get();
  if (!value) return;
  if (device::Preferences* preferences = engine::Engine::Current().Service<device::Preferences>()) {
    preferences->SetInt(value->Name(), value->CurrentValue);
  }
  // Raised after the write, and also when there are no preferences to write to, so listeners still
  // hear of the change.
  if (IntAssetGameEvent* set = OnNotificationSet.Get()) set->Raise(counter);
}

}  // namespace nelva
