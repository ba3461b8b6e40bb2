/*
 * Runs the adverts manager in a small game against a scripted network that records what it is
 * asked and answers only on command. Start builds the assets and the scene, installs the network
 * as the game's video advert service and runs the initialiser; the tests then raise game events,
 * let time pass and feed outcomes back through the callback. Between them they cover the rules
 * that decide whether a request becomes a play: the configuration switch, the finished guide step,
 * the delay, the pressed globe and the wish that waits for a load.
 */
#include "game/services/ads/ads_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "device/video_ads.h"
#include "engine/scene/engine.h"
#include "game/flow/tutorial/ftue_database.h"
#include "game/foundation/config/nelva_travel_game_config_asset.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/register_game_types.h"
#include "game/services/ads/ad_provider.h"
#include "game/services/ads/ads_manager_initializer.h"
#include "support/test_game.h"

namespace {

using device::VideoAdOutcome;

/// An advert network that answers only when told to.
class ScriptedAds final : public device::VideoAds {
 public:
  void Initialize(bool childDirected) override {
    ++initialized;
    forChildren = childDirected;
  }
  void SetOutcomeCallback(OutcomeCallback callback) override { callback_ = std::move(callback); }
  void UseProductionConfiguration() override {}
  void UsePortraitOrientation() override {}
  // Only records the request. The answer comes later from the test, so a load can stay pending for
  // as long as a case needs.
  void Load(int placement) override { loads.push_back(placement); }
  // The placement is ignored: one flag stands for the readiness of the whole network.
  bool IsAvailable(int) const override { return ready; }
  void Play(int placement) override {
    plays.push_back(placement);
    // A play uses the advert up, so the next one needs a fresh Loaded answer.
    ready = false;
  }
  void Answer(VideoAdOutcome outcome) {
    // The flag goes up before the callback runs, because a play that was waiting for this load is
    // started from inside that call. Other outcomes leave the flag as it was.
    if (outcome == VideoAdOutcome::Loaded) ready = true;
    // Needs SetOutcomeCallback to have been called before; the tests answer only after
    // Start(true).
    callback_(40126, outcome);
  }

  int initialized = 0;
  bool forChildren = false;
  bool ready = false;
  std::vector<int> loads, plays;

 private:
  OutcomeCallback callback_;
};

class AdsManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  // Both arguments are spliced into the JSON as a bare true or false: available as the
  // configuration's videoAdsAvailable, delay as the manager's useDelayBetweenVideoAds. The length
  // of the delay is fixed at 120 seconds, the figure that the waits in the tests are measured
  // against.
  void Start(bool available, bool delay = true) {
    game.Write("assets/ads.json", std::string(R"([
      {"$type": "NelvaTravelGameConfigAsset", "$name": "Config", "videoAdsAvailable": )") +
                                      (available ? "true" : "false") + R"(},
      {"$type": "FtueStep", "$name": "7.Guide"},
      {"$type": "FtueDatabase", "$name": "Progress"},
      {"$type": "GameState", "$names": ["Menu", "Hud"]},
      {"$type": "GameStateGameEvent", "$name": "StateLoaded"},
      {"$type": "GameEvent", "$names": ["Play", "Load", "Globe", "Loaded", "Empty", "FailedToLoad", "Shown",
                                       "FailedToShow", "Clicked", "Ended", "Closed", "AlreadyLoaded"]},
      {"$type": "KidsVideoAdProvider", "$name": "Network"}
    ])");
    game.Write("scenes/main.json", std::string(R"({"objects": [{"name": "Ads", "components": [
      {"$type": "NVAdsManager", "playVideoAd": {"_Event": "Play"}, "loadVideoAd": {"_Event": "Load"},
       "timeBetweenVideoAds": 120, "useDelayBetweenVideoAds": )") +
                                       (delay ? "true" : "false") + R"(, "currentProviders": ["Network"],
       "videoAdLoaded": "Loaded", "videoAdEmpty": "Empty", "videoAdFailedToLoad": "FailedToLoad",
       "videoAdShown": "Shown", "videoAdFailedToShow": "FailedToShow", "videoAdClicked": "Clicked",
       "videoAdEnded": "Ended", "videoAdClosed": "Closed", "videoAdAlreadyLoaded": "AlreadyLoaded",
       "OnPressedEarthButton": {"_Event": "Globe"}, "OnLoadedState": {"_Event": "StateLoaded"},
       "_ftueDatabase": "Progress", "travelGuideStep": "7.Guide", "menuState": "Menu", "_gameConfigAsset": "Config"},
      {"$type": "AdsManagerInitializer", "adsManager": "Ads"}]}]})");
    // The network has to be in place as a service before the scene loads and before Init, since
    // initialising already reaches it and asks for the first load.
    game.Start().SetService<device::VideoAds>(&ads);
    game.Load("main");
    game.Find<nelva::AdsManagerInitializer>("Ads")->Init();
  }
  // Puts the step straight on the finished list, the same one that the scene gives the manager as
  // travelGuideStep, so no tutorial has to be played.
  void FinishGuideStep() {
    game.Asset<nelva::FtueDatabase>("Progress")->stepsFinished.push_back(game.Asset<nelva::FtueStep>("7.Guide"));
  }
  void Raise(const char* event) { game.Asset<nelva::GameEvent>(event)->Raise(); }
  // Counts sixty frames to the second: 121 seconds become 7260 frames. A fraction of a frame is
  // cut off.
  void Wait(float seconds) { game.Frame(static_cast<int>(seconds * 60)); }

  ScriptedAds ads;  // declared before the game, which holds it as a service, so that it outlives it
  testing_support::TestGame game;
};

TEST_F(AdsManagerTest, SwitchedOffNothingIsInitialisedLoadedOrPlayed) {
  Start(false);
  // With the step finished, that gate cannot be what keeps the network idle.
  FinishGuideStep();
  Raise("Load");
  Raise("Play");
  EXPECT_EQ(ads.initialized, 0);
  EXPECT_TRUE(ads.loads.empty());
  EXPECT_TRUE(ads.plays.empty());
}

TEST_F(AdsManagerTest, AdvertsWaitForTheGuideStepAndTheDelayFromStartUpAndFromEachPlay) {
  Start(true);
  EXPECT_EQ(ads.initialized, 1);
  EXPECT_TRUE(ads.forChildren);
  EXPECT_EQ(ads.loads, std::vector<int>{40126}) << "initialising loads the first advert";
  ads.Answer(VideoAdOutcome::Loaded);
  // One second past the 120 second delay from start-up, so only the unfinished guide step can
  // refuse the request that follows.
  Wait(121);
  Raise("Play");
  EXPECT_TRUE(ads.plays.empty()) << "the guide's step is not finished";
  FinishGuideStep();
  Raise("Play");
  EXPECT_EQ(ads.plays.size(), 1u) << "a refused request did not restart the delay";
  // The play lowered the ready flag; raising it again leaves the delay as the only reason for the
  // next refusal.
  ads.Answer(VideoAdOutcome::Loaded);
  Wait(60);
  Raise("Play");
  EXPECT_EQ(ads.plays.size(), 1u) << "within the delay after a play";
  // 60 and 61 seconds make 121 since the play, again one past the delay; the request refused
  // halfway did not restart it.
  Wait(61);
  Raise("Play");
  EXPECT_EQ(ads.plays.size(), 2u);
}

// The delay is off, the guide step is finished and an advert is ready, so the press alone decides.
// A Hud state arriving after the press does not use it up: the Menu that follows still plays.
TEST_F(AdsManagerTest, TheMenuAsksForAnAdvertOnlyAfterTheGlobeWasPressed) {
  Start(true, false);
  FinishGuideStep();
  ads.Answer(VideoAdOutcome::Loaded);
  auto* loaded = game.Asset<nelva::GameStateGameEvent>("StateLoaded");
  loaded->Raise(engine::Ref<nelva::GameState>(game.Asset<nelva::GameState>("Menu")));
  EXPECT_TRUE(ads.plays.empty());
  Raise("Globe");
  loaded->Raise(engine::Ref<nelva::GameState>(game.Asset<nelva::GameState>("Hud")));
  EXPECT_TRUE(ads.plays.empty()) << "only the menu state asks";
  loaded->Raise(engine::Ref<nelva::GameState>(game.Asset<nelva::GameState>("Menu")));
  EXPECT_EQ(ads.plays.size(), 1u);
}

// A request while nothing is ready loads and plays once the load arrives; a load that brings nothing drops the
// wish, so that a later load does not play outside the rules; so does one that finds an advert loaded already.
TEST_F(AdsManagerTest, APlayWaitsForItsLoadAndAnEmptyLoadForgetsIt) {
  Start(true, false);
  FinishGuideStep();
  Raise("Play");
  EXPECT_TRUE(game.Logged("Video with id: 40126 isn't available"));
  // One load from initialising and one from the request that found nothing ready.
  EXPECT_EQ(ads.loads.size(), 2u);
  ads.Answer(VideoAdOutcome::Loaded);
  EXPECT_EQ(ads.plays.size(), 1u);

  for (const VideoAdOutcome outcome : {VideoAdOutcome::Empty, VideoAdOutcome::FailedToLoad, VideoAdOutcome::AlreadyLoaded}) {
    // The Loaded answer that closes each round leaves the flag up; lowering it makes the next Play
    // find nothing and wait for a load again.
    ads.ready = false;
    Raise("Play");
    ads.Answer(outcome);
    EXPECT_FALSE(game.Asset<nelva::KidsVideoAdProvider>("Network")->playAfterLoad) << static_cast<int>(outcome);
    Raise("Load");
    ads.Answer(VideoAdOutcome::Loaded);
    // The count stays at the single play made before the loop, through all three rounds.
    EXPECT_EQ(ads.plays.size(), 1u) << "the load that brought nothing ended the request: " << static_cast<int>(outcome);
  }
}

TEST_F(AdsManagerTest, EachOutcomeRaisesItsEvent) {
  Start(true);
  const std::pair<VideoAdOutcome, const char*> outcomes[] = {{VideoAdOutcome::Loaded, "Loaded"},
                                                             {VideoAdOutcome::Empty, "Empty"},
                                                             {VideoAdOutcome::FailedToLoad, "FailedToLoad"},
                                                             {VideoAdOutcome::AlreadyLoaded, "AlreadyLoaded"},
                                                             {VideoAdOutcome::Shown, "Shown"},
                                                             {VideoAdOutcome::FailedToShow, "FailedToShow"},
                                                             {VideoAdOutcome::Clicked, "Clicked"},
                                                             {VideoAdOutcome::Ended, "Ended"},
                                                             {VideoAdOutcome::Closed, "Closed"}};
  for (const auto& [outcome, name] : outcomes) {
    // Each round has its own listener counting from zero, so a missing raise and a doubled one
    // both fail. It lives only for the round and must be unregistered before the round ends, or
    // the event would keep a pointer to a dead object.
    struct : nelva::IGameEventRegister {
      void OnEventRaised(nelva::GameEvent&) override { ++count; }
      int count = 0;
    } heard;
    auto* event = game.Asset<nelva::GameEvent>(name);
    event->RegisterListener(&heard);
    ads.Answer(outcome);
    event->UnregisterListener(&heard);
    EXPECT_EQ(heard.count, 1) << name;
  }
}

}  // namespace
