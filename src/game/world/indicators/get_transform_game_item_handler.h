#pragma once
// Points the tutorial at its own object when a game item is handed on: at `transformHandler`, whatever the item, it
// registers its own transform in `list` (a target is made at run time when the object has none), remembers the
// target and raises `OnChangeToButton` and then `OnTargetActivationRequest` with the target's identifier.
// `Deactivate`, also at `OnPressedHotspotInfoButton`, raises the deactivation request for the remembered target.
// Heard while enabled. Without a registry nothing is registered and nothing raised.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/common/asset_game_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/items/catalogue/game_item_evt_game_event.h"

namespace nelva {

class GameItem;
class IndicatorTarget;
class IndicatorTargetsList;

class GetTransformGameItemHandler : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GetTransformGameItemHandler>& type);

  virtual void GetTransformGameItem(engine::Ref<GameItem> item);
  virtual void Deactivate();

  engine::Ref<IDAssetGameEvent> OnTargetActivationRequest;
  engine::Ref<IDAssetGameEvent> OnTargetDeactivationRequest;
  engine::Ref<IDAssetGameEvent> OnChangeToButton;
  GameItemEvtGameEventHandle transformHandler;
  GameEventHandle OnPressedHotspotInfoButton;
  engine::Ref<IndicatorTargetsList> list;
  engine::Ref<IndicatorTarget> gameItemIndicator;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace nelva
