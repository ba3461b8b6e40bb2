#pragma once
// The advert manager. AdsManager listens to the play and load requests and keeps the delay between adverts:
// with the delay on, no advert plays until `timeBetweenVideoAds` seconds of game time have passed since start-up
// or since the last play request. NVAdsManager adds the game's rules: adverts only when the configuration's
// `videoAdsAvailable` is on, only once the travel guide's tutorial step is finished, and in the menu only after
// the globe button has been pressed once in the run. It raises one event per outcome of the network.

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/services/ads/ad_callback_type.h"

namespace nelva {

class AdProvider;
class FtueDatabase;
class FtueStep;
class NelvaTravelGameConfigAsset;

class AdsManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AdsManager>& type);

  virtual void Init(engine::Callback<> /*callback*/) {}
  virtual void Init() {}
  virtual void InitProviders() {}
  virtual void PlayVideoAd() {}
  virtual void LoadVideoAd() {}
  /// Whether the phone reports any network; the simulated phone always has one.
  virtual bool CheckNetworkConnection() { return true; }

  GameEventHandle playVideoAd;
  GameEventHandle loadVideoAd;
  float timeBetweenVideoAds = 0;
  bool useDelayBetweenVideoAds = false;
  std::vector<engine::Ref<AdProvider>> currentProviders;
  bool canShowAdByTimer = true;
  engine::RoutineHandle videoTimer;

 protected:
  void OnWake() override;
  void OnDestroyed() override;
  virtual engine::Routine CheckDelayBetweenVideoAds();
  void ResetVideoTimerRoutine();
  void StartVideoTimerRoutine();

 private:
  void PlayRequested() { PlayVideoAd(); }
  void LoadRequested() { LoadVideoAd(); }
};

class NVAdsManager : public AdsManager {
 public:
  static void Describe(engine::TypeBuilder<NVAdsManager>& type);

  void Init(engine::Callback<> callback) override;
  void InitProviders() override;
  void PlayVideoAd() override;
  void LoadVideoAd() override;
  void VideoAdCallback(AdCallbackType type);

  engine::Ref<GameEvent> videoAdLoaded, videoAdEmpty, videoAdFailedToLoad, videoAdShown, videoAdFailedToShow, videoAdClicked,
      videoAdEnded, videoAdClosed, videoAdAlreadyLoaded;
  GameEventHandle OnPressedEarthButton;
  GameStateGameEventHandle OnLoadedState;
  engine::Ref<FtueDatabase> _ftueDatabase;
  engine::Ref<FtueStep> travelGuideStep;
  engine::Ref<GameState> menuState;
  engine::Ref<NelvaTravelGameConfigAsset> _gameConfigAsset;
  bool canShowAdInMenu = false;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  bool AdsAvailable() const;
  void EarthButtonPressed() { canShowAdInMenu = true; }
  void StateLoaded(engine::Ref<GameState> state);
};

}  // namespace nelva
