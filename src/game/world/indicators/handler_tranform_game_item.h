#pragma once
// Points the tutorial at a hotspot card's button: at `transformHotspotFTUE`, and only for the hotspot that the card
// `_conf` shows, it registers its own transform in `list`, remembers the target and raises
// `OnChangeToButtonColectible` and then `OnTargetActivationRequest` with the target's identifier. `Deactivate`
// raises the deactivation request for the remembered target; authored wiring calls it. Heard while enabled.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/common/asset_game_events.h"
#include "game/items/travel/travel_game_events.h"

namespace nelva {

class HotSpotGameItem;
class IndicatorTarget;
class IndicatorTargetsList;
class UI_Hotspot_Configurator;

class HandlerTranformGameItem : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<HandlerTranformGameItem>& type);

  void GetTransformGameItem(engine::Ref<HotSpotGameItem> hotspot);
  void Deactivate();

  engine::Ref<IDAssetGameEvent> OnTargetActivationRequest;
  engine::Ref<IDAssetGameEvent> OnTargetDeactivationRequest;
  engine::Ref<IDAssetGameEvent> OnChangeToButtonColectible;
  HotspotGameItemGameEventHandle transformHotspotFTUE;
  engine::Ref<UI_Hotspot_Configurator> _conf;
  engine::Ref<IndicatorTargetsList> list;
  engine::Ref<IndicatorTarget> hotspotIndicator;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace nelva
