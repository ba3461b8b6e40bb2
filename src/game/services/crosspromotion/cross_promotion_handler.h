#pragma once
// Keeps the available promotions: the promoted apps not installed yet. Once a store page has been opened, every
// resume of the application checks which listed apps have been installed since, until one is found, and raises
// the installed event for each.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/services/crosspromotion/cross_promotion_config.h"

namespace nelva {

class CrossPromotionHandler : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CrossPromotionHandler>& type);

  /// Rebuilds the available promotions (bound to the end of start-up).
  virtual void Init();
  virtual void InitAvailableCrossPromotions();
  virtual void CheckAvailableCrossPromotions();

  GameEventHandle urlStoreOpen;
  engine::Ref<CrossPromotionAppInstaledGameEvent> _crossPromotionAppInstaledGameEvent;
  engine::Ref<CrossPromotionConfig> crossPromoConfig;
  bool checkApplicationPause = false;
  bool crossPromoAppRemoved = false;  ///< set once an installed app has left the list; nothing reads it

 protected:
  void OnWake() override;
  void OnDestroyed() override;
  virtual void OnApplicationPause(bool paused);

 private:
  void StoreOpened() { checkApplicationPause = true; }
};

}  // namespace nelva
