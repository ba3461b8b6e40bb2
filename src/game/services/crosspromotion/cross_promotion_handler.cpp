/*
 * Fills the config's list of available promotions and takes apps off it once they are installed.
 * Init builds the list, an opened store page arms checkApplicationPause, and a later resume then
 * runs the check. The list lives in the config asset, so whoever holds that asset sees the
 * changes.
 */
#include "game/services/crosspromotion/cross_promotion_handler.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace nelva {

void CrossPromotionHandler::Describe(engine::TypeBuilder<CrossPromotionHandler>& type) {
  type.Base<engine::Component>()
      .Field("urlStoreOpen", &CrossPromotionHandler::urlStoreOpen)
      .Field("_crossPromotionAppInstaledGameEvent", &CrossPromotionHandler::_crossPromotionAppInstaledGameEvent)
      .Field("crossPromoConfig", &CrossPromotionHandler::crossPromoConfig)
      .Method("Init", &CrossPromotionHandler::Init);
}

void CrossPromotionHandler::OnWake() {
  urlStoreOpen.AddEventListener({this, &CrossPromotionHandler::StoreOpened});
  engine::Engine::Current().applicationPause.Add({this, &CrossPromotionHandler::OnApplicationPause});
}

void CrossPromotionHandler::OnDestroyed() {
  urlStoreOpen.RemoveEventListener({this, &CrossPromotionHandler::StoreOpened});
  engine::Engine::Current().applicationPause.Remove({this, &CrossPromotionHandler::OnApplicationPause});
}

// Clearing first lets Init run again without keeping apps installed since the last time.
void CrossPromotionHandler::Init() {
  crossPromoConfig->AvailableCrossPromotions.clear();
  InitAvailableCrossPromotions();
}

void CrossPromotionHandler::InitAvailableCrossPromotions() {
  CrossPromotionConfig& config = *crossPromoConfig;
  for (const engine::Ref<CrossPromotionApp>& app : config.crossPromoApps) {
    const CrossPromotionApp* promoted = app.Get();
    // The last test drops duplicates: with A, A, B listed and B installed, only one A is added.
    if (!promoted || promoted->CreateUrlScheme() || IsAppInstalled(*promoted) || config.IsAvailable(app)) continue;
    config.AvailableCrossPromotions.push_back(app);
  }
}

void CrossPromotionHandler::OnApplicationPause(bool paused) {
  if (!paused && checkApplicationPause) CheckAvailableCrossPromotions();
}

void CrossPromotionHandler::CheckAvailableCrossPromotions() {
  CrossPromotionConfig& config = *crossPromoConfig;
  for (const engine::Ref<CrossPromotionApp>& app : config.crossPromoApps) {
    const CrossPromotionApp* promoted = app.Get();
    if (!promoted || !config.IsAvailable(app) || !IsAppInstalled(*promoted)) continue;
    // Raised before the app leaves the list, so during the event IsAvailable still answers true
    // for it. With no event set, the app is removed all the same.
    if (CrossPromotionAppInstaledGameEvent* installed = _crossPromotionAppInstaledGameEvent.Get()) installed->Raise(app);
    // This shrinks the available list, not crossPromoApps, so the loop's iterators stay valid.
    std::erase(config.AvailableCrossPromotions, app);
    // Disarms later resumes but does not end this loop, so two apps installed during one absence
    // are both reported.
    checkApplicationPause = false;
    crossPromoAppRemoved = true;
  }
}

}  // namespace nelva
