#pragma once
// An advert network behind one interface: the manager initialises it with its outcome callback and asks it to
// load or play. KidsVideoAdProvider wraps the phone's video-advert client with one placement; a play request
// while no advert is ready loads one and plays it when the load succeeds.

#include <functional>

#include "device/video_ads.h"
#include "game/foundation/common/described_asset.h"
#include "game/services/ads/ad_callback_type.h"

namespace nelva {

class AdProvider : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<AdProvider>& type);

  using ManagerCallback = std::function<void(AdCallbackType)>;

  virtual void Init() {}
  virtual void Init(ManagerCallback callback) { managerCallback = std::move(callback); }
  virtual void LoadAd() {}
  virtual void PlayAd() {}

  ManagerCallback managerCallback;
};

class KidsVideoAdProvider : public AdProvider {
 public:
  static void Describe(engine::TypeBuilder<KidsVideoAdProvider>& type);

  static constexpr int kPlacement = 40126;

  void OnEnabled() override { playAfterLoad = false; }
  void Init(ManagerCallback callback) override;
  void LoadAd() override;
  void PlayAd() override;
  void VideoAdCallback(int placement, device::VideoAdOutcome outcome);

  bool playAfterLoad = false;
};

}  // namespace nelva
