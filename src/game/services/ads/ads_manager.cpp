/*
 * Decides when an advert may play and passes the network's outcomes on as game events. The play
 * and load events reach the virtual `PlayVideoAd` and `LoadVideoAd` through listeners that live
 * from `OnWake` to `OnDestroyed`. `canShowAdByTimer` is the gate between adverts: starting the
 * timer closes it and the timer routine opens it again. An accepted play request restarts that
 * timer, and a loaded menu state goes through the same `PlayVideoAd` as a direct request.
 */
#include "game/services/ads/ads_manager.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "game/flow/tutorial/ftue_database.h"
#include "game/foundation/config/nelva_travel_game_config_asset.h"
#include "game/services/ads/ad_provider.h"

namespace nelva {

void AdsManager::Describe(engine::TypeBuilder<AdsManager>& type) {
  type.Base<engine::Component>()
      .Field("playVideoAd", &AdsManager::playVideoAd)
      .Field("loadVideoAd", &AdsManager::loadVideoAd)
      .Field("timeBetweenVideoAds", &AdsManager::timeBetweenVideoAds)
      .Field("useDelayBetweenVideoAds", &AdsManager::useDelayBetweenVideoAds)
      .Field("currentProviders", &AdsManager::currentProviders);
}

void AdsManager::OnWake() {
  playVideoAd.AddEventListener({this, &AdsManager::PlayRequested});
  loadVideoAd.AddEventListener({this, &AdsManager::LoadRequested});
}

void AdsManager::OnDestroyed() {
  playVideoAd.RemoveEventListener({this, &AdsManager::PlayRequested});
  loadVideoAd.RemoveEventListener({this, &AdsManager::LoadRequested});
  ResetVideoTimerRoutine();
}

// Adds up frame times until the delay is reached, then opens the gate. With a delay of 1 second
// and frames of 0.4 it opens after the third frame, at 1.2. A delay of zero opens it without
// waiting for a frame.
engine::Routine AdsManager::CheckDelayBetweenVideoAds() {
  float elapsed = 0;
  while (elapsed < timeBetweenVideoAds) {
    co_await engine::EndOfFrame{};
    elapsed += engine::Engine::Current().time.deltaTime;
  }
  canShowAdByTimer = true;
}

// Stops the wait but leaves `canShowAdByTimer` as it is: a gate closed by the stopped wait stays
// closed until a new wait runs to its end.
void AdsManager::ResetVideoTimerRoutine() {
  if (videoTimer) StopRoutine(videoTimer);
  videoTimer = {};
}

// A wait still running must be reset first, as `PlayVideoAd` does, or the older one would open the
// gate early. With the delay off the gate is left untouched.
void AdsManager::StartVideoTimerRoutine() {
  if (!useDelayBetweenVideoAds) return;
  canShowAdByTimer = false;
  videoTimer = StartRoutine(CheckDelayBetweenVideoAds());
}

void NVAdsManager::Describe(engine::TypeBuilder<NVAdsManager>& type) {
  type.Base<AdsManager>()
      .Field("videoAdLoaded", &NVAdsManager::videoAdLoaded)
      .Field("videoAdEmpty", &NVAdsManager::videoAdEmpty)
      .Field("videoAdFailedToLoad", &NVAdsManager::videoAdFailedToLoad)
      .Field("videoAdShown", &NVAdsManager::videoAdShown)
      .Field("videoAdFailedToShow", &NVAdsManager::videoAdFailedToShow)
      .Field("videoAdClicked", &NVAdsManager::videoAdClicked)
      .Field("videoAdEnded", &NVAdsManager::videoAdEnded)
      .Field("videoAdClosed", &NVAdsManager::videoAdClosed)
      .Field("videoAdAlreadyLoaded", &NVAdsManager::videoAdAlreadyLoaded)
      .Field("OnPressedEarthButton", &NVAdsManager::OnPressedEarthButton)
      .Field("OnLoadedState", &NVAdsManager::OnLoadedState)
      .Field("_ftueDatabase", &NVAdsManager::_ftueDatabase)
      .Field("travelGuideStep", &NVAdsManager::travelGuideStep)
      .Field("menuState", &NVAdsManager::menuState)
      .Field("_gameConfigAsset", &NVAdsManager::_gameConfigAsset);
}

void NVAdsManager::OnWake() {
  AdsManager::OnWake();
  OnPressedEarthButton.AddEventListener({this, &NVAdsManager::EarthButtonPressed});
  OnLoadedState.AddEventListener({this, &NVAdsManager::StateLoaded});
}

void NVAdsManager::OnDestroyed() {
  OnPressedEarthButton.RemoveEventListener({this, &NVAdsManager::EarthButtonPressed});
  OnLoadedState.RemoveEventListener({this, &NVAdsManager::StateLoaded});
  AdsManager::OnDestroyed();
}

// A missing configuration counts as adverts switched off.
bool NVAdsManager::AdsAvailable() const { return _gameConfigAsset && _gameConfigAsset->videoAdsAvailable; }

void NVAdsManager::Init(engine::Callback<> callback) {
  if (AdsAvailable()) {
    InitProviders();
    StartVideoTimerRoutine();
  }
  // Called with adverts off too, and without waiting for a load to be answered, so start-up goes
  // on either way.
  if (callback) callback();
}

void NVAdsManager::InitProviders() {
  const engine::Ref<NVAdsManager> self(this);
  for (const engine::Ref<AdProvider>& provider : currentProviders) {
    // Holds the manager as a reference, so an outcome that arrives after its destruction is
    // ignored.
    provider->Init([self](AdCallbackType type) {
      if (NVAdsManager* manager = self.Get()) manager->VideoAdCallback(type);
    });
  }
}

void NVAdsManager::LoadVideoAd() {
  if (AdsAvailable() && !currentProviders.empty()) currentProviders.front()->LoadAd();
}

void NVAdsManager::PlayVideoAd() {
  // Without the tutorial's progress the travel guide's step counts as not finished.
  const FtueDatabase* progress = _ftueDatabase.Get();
  // A refused request returns before the timer is touched, so repeated requests don't prolong the
  // wait.
  if (!canShowAdByTimer || !progress || !progress->WasAlreadyFinished(travelGuideStep) || !AdsAvailable()) return;
  if (!currentProviders.empty()) currentProviders.front()->PlayAd();
  // The delay counts from the accepted request, even when the provider still has to load the
  // advert. With a delay of 60 seconds, a request accepted at second 100 keeps the gate closed
  // until about second 160.
  ResetVideoTimerRoutine();
  StartVideoTimerRoutine();
}

void NVAdsManager::StateLoaded(engine::Ref<GameState> state) {
  // The check on `state` keeps an unset state from matching an unset `menuState`. The tutorial and
  // timer rules are applied by `PlayVideoAd`.
  if (state && state == menuState && canShowAdInMenu && AdsAvailable()) PlayVideoAd();
}

void NVAdsManager::VideoAdCallback(AdCallbackType type) {
  engine::Ref<GameEvent> raised;
  switch (type) {
    case AdCallbackType::AdLoaded: raised = videoAdLoaded; break;
    case AdCallbackType::AdEmpty: raised = videoAdEmpty; break;
    case AdCallbackType::AdFailedToLoad: raised = videoAdFailedToLoad; break;
    case AdCallbackType::AdShown: raised = videoAdShown; break;
    case AdCallbackType::AdFailedToShow: raised = videoAdFailedToShow; break;
    case AdCallbackType::AdClicked: raised = videoAdClicked; break;
    case AdCallbackType::AdEnded: raised = videoAdEnded; break;
    case AdCallbackType::AdClosed: raised = videoAdClosed; break;
    case AdCallbackType::AdAlreadyLoaded: raised = videoAdAlreadyLoaded; break;
    case AdCallbackType::None: break;
  }
  // An outcome whose event is unset, like `None`, raises nothing.
  if (GameEvent* event = raised.Get()) event->Raise();
}

}  // namespace nelva
