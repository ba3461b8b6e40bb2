/*
 * Adapts the phone's video-advert client to the provider interface. `Init` connects the client's
 * outcomes to `VideoAdCallback`, which passes them to the manager as `AdCallbackType` values, and
 * starts a first load. `PlayAd` and `VideoAdCallback` share `playAfterLoad`, the wish to play that
 * a request leaves behind when no advert is ready.
 */
#include "game/services/ads/ad_provider.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace nelva {
namespace {

device::VideoAds* Client() { return engine::Engine::Current().Service<device::VideoAds>(); }

}  // namespace

void AdProvider::Describe(engine::TypeBuilder<AdProvider>& type) { type.Base<DescribedAsset>(); }

void KidsVideoAdProvider::Describe(engine::TypeBuilder<KidsVideoAdProvider>& type) { type.Base<AdProvider>(); }

void KidsVideoAdProvider::Init(ManagerCallback callback) {
  // The base stores the callback first, because `VideoAdCallback` drops every outcome while there
  // is none.
  AdProvider::Init(std::move(callback));
  device::VideoAds* client = Client();
  if (!client) {
    engine::Log::Warning("{}: the phone has no video-advert client", Name());
    return;
  }
  client->Initialize(true);
  // Set before the load below, so that the first load's answer is heard.
  client->SetOutcomeCallback([this](int placement, device::VideoAdOutcome outcome) { VideoAdCallback(placement, outcome); });
  client->UseProductionConfiguration();
  client->UsePortraitOrientation();
  LoadAd();
}

void KidsVideoAdProvider::LoadAd() {
  if (device::VideoAds* client = Client()) client->Load(kPlacement);
}

void KidsVideoAdProvider::PlayAd() {
  device::VideoAds* client = Client();
  if (!client) return;
  if (client->IsAvailable(kPlacement)) {
    client->Play(kPlacement);
    return;
  }
  engine::Log::Info("Video with id: {} isn't available", kPlacement);
  LoadAd();
  playAfterLoad = true;
}

void KidsVideoAdProvider::VideoAdCallback(int, device::VideoAdOutcome outcome) {
  if (!managerCallback) return;
  using device::VideoAdOutcome;
  using Type = AdCallbackType;
  switch (outcome) {
    case VideoAdOutcome::Loaded:
      managerCallback(Type::AdLoaded);
      if (playAfterLoad) {
        // Cleared before playing: `PlayAd` sets the wish again if the client no longer has the
        // advert, and clearing it afterwards would lose that.
        playAfterLoad = false;
        PlayAd();
      }
      return;
    case VideoAdOutcome::Empty:
    case VideoAdOutcome::FailedToLoad:
      // A load that brought nothing ends the wish to play: a later load must not play outside the rules.
      playAfterLoad = false;
      // Told only after the wish is cleared, so a play request made from within this callback
      // leaves a fresh wish that survives.
      managerCallback(outcome == VideoAdOutcome::Empty ? Type::AdEmpty : Type::AdFailedToLoad);
      return;
    case VideoAdOutcome::AlreadyLoaded:
      // No new load comes after this answer either, so the wish ends here too.
      playAfterLoad = false;
      managerCallback(Type::AdAlreadyLoaded);
      return;
    case VideoAdOutcome::Shown: managerCallback(Type::AdShown); return;
    case VideoAdOutcome::FailedToShow: managerCallback(Type::AdFailedToShow); return;
    case VideoAdOutcome::Clicked: managerCallback(Type::AdClicked); return;
    case VideoAdOutcome::Ended: managerCallback(Type::AdEnded); return;
    case VideoAdOutcome::Closed: managerCallback(Type::AdClosed); return;
  }
}

}  // namespace nelva
