#pragma once
// A photo frame around what the finder looks at: hidden from waking until the finder finds a collectible, then it
// animates in while the focus lasts and out when it ends. It hears the finder's events from waking until destroyed,
// also while hidden. The animator is authored and may be null; its trigger names are authored data.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/custom_game_events.h"

namespace engine {
class Animator;
}

namespace nelva {

class FrameBehaviour : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FrameBehaviour>& type);

  BoolGameEventHandle OnCollectibleFocused;
  BoolGameEventHandle OnCollectibleFound;
  engine::Ref<engine::Animator> animator;
  std::string inTrigger;
  std::string outTrigger;
  bool focus = false;  ///< the last focus state heard

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void HandleFocus(bool focused);
  /// `unlocked`: the hotspot found is available already; the animator's bool "unlocked" shows it.
  void HandleFound(bool unlocked);
};

}  // namespace nelva
