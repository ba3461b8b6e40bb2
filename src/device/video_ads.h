#pragma once
// The phone's video-advert client for a children's advert network: it loads the advert of a placement and plays
// it full screen, reporting each step through one outcome callback on the main thread, in a later frame. Lives as
// long as the game; reached as `engine.Service<device::VideoAds>()` (null in runs without one).

#include <functional>

namespace device {

enum class VideoAdOutcome { Loaded, Empty, FailedToLoad, AlreadyLoaded, Shown, FailedToShow, Clicked, Ended, Closed };

class VideoAds {
 public:
  virtual ~VideoAds() = default;

  using OutcomeCallback = std::function<void(int placement, VideoAdOutcome outcome)>;

  virtual void Initialize(bool childDirected) = 0;
  virtual void SetOutcomeCallback(OutcomeCallback callback) = 0;
  virtual void UseProductionConfiguration() = 0;
  virtual void UsePortraitOrientation() = 0;
  virtual void Load(int placement) = 0;
  virtual bool IsAvailable(int placement) const = 0;
  virtual void Play(int placement) = 0;
};

}  // namespace device
