/*
 * Listens to two events while enabled: one registers this object as an indicator target and
 * requests its activation, the other requests the deactivation of the target kept in
 * `gameItemIndicator`. The requests themselves are made by the shared functions of
 * `transform_indicator_requests.h`.
 */
#include "game/world/indicators/get_transform_game_item_handler.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/items/catalogue/game_item.h"
#include "game/world/indicators/indicator_targets_list.h"
#include "game/world/indicators/transform_indicator_requests.h"

namespace nelva {

void GetTransformGameItemHandler::Describe(engine::TypeBuilder<GetTransformGameItemHandler>& type) {
  type.Base<engine::Component>()
      .Field("OnTargetActivationRequest", &GetTransformGameItemHandler::OnTargetActivationRequest)
      .Field("OnTargetDeactivationRequest", &GetTransformGameItemHandler::OnTargetDeactivationRequest)
      .Field("OnChangeToButton", &GetTransformGameItemHandler::OnChangeToButton)
      .Field("transformHandler", &GetTransformGameItemHandler::transformHandler)
      .Field("OnPressedHotspotInfoButton", &GetTransformGameItemHandler::OnPressedHotspotInfoButton)
      .Field("list", &GetTransformGameItemHandler::list)
      .Field("gameItemIndicator", &GetTransformGameItemHandler::gameItemIndicator)
      .Method("GetTransformGameItem", &GetTransformGameItemHandler::GetTransformGameItem)
      .Method("Deactivate", &GetTransformGameItemHandler::Deactivate);
}

void GetTransformGameItemHandler::OnEnabled() {
  // `OnDisabled` must name the same object and method pairs as here, or a listener would outlive
  // the enabled time. Both methods are virtual, so a subclass's override is the one that runs.
  transformHandler.AddEventListener({this, &GetTransformGameItemHandler::GetTransformGameItem});
  OnPressedHotspotInfoButton.AddEventListener({this, &GetTransformGameItemHandler::Deactivate});
}

void GetTransformGameItemHandler::OnDisabled() {
  transformHandler.RemoveEventListener({this, &GetTransformGameItemHandler::GetTransformGameItem});
  OnPressedHotspotInfoButton.RemoveEventListener({this, &GetTransformGameItemHandler::Deactivate});
}

// The item is not looked at: the event serves purely as the signal, and the target is this object.
void GetTransformGameItemHandler::GetTransformGameItem(engine::Ref<GameItem>) {
  IndicatorTargetsList* registry = list.Get();
  // Leaves before the assignment, so a target remembered from an earlier event is kept.
  if (!registry) return;
  gameItemIndicator = RequestIndicatorForTransform(OwnerRef(), registry, OnChangeToButton.Get(), OnTargetActivationRequest.Get());
}

void GetTransformGameItemHandler::Deactivate() {
  // The remembered target is not cleared, so a second call passes the same one again; before the
  // first registration the reference passed is null.
  RequestIndicatorDeactivation(gameItemIndicator, OnTargetDeactivationRequest.Get());
}

}  // namespace nelva
