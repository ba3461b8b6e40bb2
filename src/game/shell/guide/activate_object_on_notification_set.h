#pragma once
// A badge: shows its object while any of its counters is above 0, and, with a number text, their sum ("9+" from
// 10). It hears the counters' announcements from its creation to its destruction, also while hidden, and looks
// at its first counter again whenever it is enabled. Counters it does not list are ignored.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "game/foundation/common/asset_game_events.h"
#include "game/foundation/common/generic_variable_asset.h"

namespace nelva {

class ActivateObjectOnNotificationSet : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ActivateObjectOnNotificationSet>& type);

  void SetActivation(engine::Ref<IntAsset> counter);
  /// The sum as a badge writes it.
  static std::string BadgeText(int sum);

  IntAssetGameEventHandle OnNotificationSet;
  std::vector<engine::Ref<IntAsset>> notifications;
  engine::Ref<engine::Text> number;  ///< may be unset

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDestroyed() override;
};

}  // namespace nelva
