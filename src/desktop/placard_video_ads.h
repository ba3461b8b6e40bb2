#pragma once
// The desktop's stand-in for the video-advert network. Nothing is fetched: a load succeeds at the next frame
// (unless NELVA_VIDEO_AD_FILL says otherwise), and playing shows a full-screen placard, the template
// `services/video_ad_placard`, over everything. Its "Learn more" button reports a click; its close button ends the advert
// and closes it.
//
// NELVA_VIDEO_AD_FILL picks the network's answer, so that every outcome can be seen: unset or "fill" (an
// advert loads), "empty" (none to show), "fail-load" (loading fails) or "fail-show" (an advert loads, then
// fails to show).

#include <map>
#include <string>

#include "device/video_ads.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace desktop {

class VideoAdPlacard;

class PlacardVideoAds final : public device::VideoAds {
 public:
  PlacardVideoAds();

  /// Plays on `engine`'s screen and answers in its frames.
  void Attach(engine::Engine& engine) { engine_ = &engine; }

  void Initialize(bool childDirected) override;
  void SetOutcomeCallback(OutcomeCallback callback) override { callback_ = std::move(callback); }
  void UseProductionConfiguration() override {}
  void UsePortraitOrientation() override {}
  void Load(int placement) override;
  bool IsAvailable(int placement) const override;
  void Play(int placement) override;

 private:
  friend class VideoAdPlacard;
  void Report(int placement, device::VideoAdOutcome outcome);
  void Close(int placement);

  engine::Engine* engine_ = nullptr;
  std::string fill_;
  bool initialized_ = false;
  OutcomeCallback callback_;
  std::map<int, bool> loaded_;
  engine::SceneObject* placard_ = nullptr;
};

}  // namespace desktop
