#pragma once
// Points the tutorial at a career card's button: at `transformOutfitFTUE`, and only for the career that the card
// `_conf` shows, it registers its own transform in `list`, remembers the target and raises
// `OnChangeToButtonCareer` and then `OnTargetActivationRequest` with the target's identifier. `Deactivate`
// raises the deactivation request for the remembered target; authored wiring calls it. Heard while enabled.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/common/asset_game_events.h"
#include "game/items/catalogue/game_item_evt_game_event.h"

namespace nelva {

class GameItem;
class IndicatorTarget;
class IndicatorTargetsList;
class UI_Career_Configurator;

class HandlerTranformOutfitGameItem : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<HandlerTranformOutfitGameItem>& type);

  void GetTransformGameItem(engine::Ref<GameItem> item);
  void Deactivate();

  engine::Ref<IDAssetGameEvent> OnTargetActivationRequest;
  engine::Ref<IDAssetGameEvent> OnTargetDeactivationRequest;
  engine::Ref<IDAssetGameEvent> OnChangeToButtonCareer;
  GameItemEvtGameEventHandle transformOutfitFTUE;
  engine::Ref<UI_Career_Configurator> _conf;
  engine::Ref<IndicatorTargetsList> list;
  engine::Ref<IndicatorTarget> hotspotIndicator;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace nelva
