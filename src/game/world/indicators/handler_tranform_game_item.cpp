/*
 * Reacts to a hotspot event only when the hotspot is the one on its own card, then registers this
 * object as an indicator target and requests its activation. The target is kept in
 * `hotspotIndicator` for `Deactivate`, which has to come after it to have a target to name.
 */
#include "game/world/indicators/handler_tranform_game_item.h"

#include "engine/content/describe.h"
#include "game/items/dressup/ui_hotspot_configurator.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/world/indicators/indicator_target.h"
#include "game/world/indicators/indicator_targets_list.h"
#include "game/world/indicators/transform_indicator_requests.h"

namespace nelva {

void HandlerTranformGameItem::Describe(engine::TypeBuilder<HandlerTranformGameItem>& type) {
  type.Base<engine::Component>()
      .Field("OnTargetActivationRequest", &HandlerTranformGameItem::OnTargetActivationRequest)
      .Field("OnTargetDeactivationRequest", &HandlerTranformGameItem::OnTargetDeactivationRequest)
      .Field("OnChangeToButtonColectible", &HandlerTranformGameItem::OnChangeToButtonColectible)
      .Field("transformHotspotFTUE", &HandlerTranformGameItem::transformHotspotFTUE)
      .Field("_conf", &HandlerTranformGameItem::_conf)
      .Field("list", &HandlerTranformGameItem::list)
      .Field("hotspotIndicator", &HandlerTranformGameItem::hotspotIndicator)
      .Method("GetTransformGameItem", &HandlerTranformGameItem::GetTransformGameItem)
      .Method("Deactivate", &HandlerTranformGameItem::Deactivate);
}

void HandlerTranformGameItem::OnEnabled() {
  // The one event heard here; `Deactivate` has no listener and is reached through its entry in
  // `Describe`.
  transformHotspotFTUE.AddEventListener({this, &HandlerTranformGameItem::GetTransformGameItem});
}

void HandlerTranformGameItem::OnDisabled() {
  transformHotspotFTUE.RemoveEventListener({this, &HandlerTranformGameItem::GetTransformGameItem});
}

void HandlerTranformGameItem::GetTransformGameItem(engine::Ref<HotSpotGameItem> hotspot) {
  const UI_Hotspot_Configurator* card = _conf.Get();
  // Compares the objects themselves, not their contents. With cards showing A, B and C and an
  // event for B, only the handler of the second card goes on. The null test on `hotspot` matters
  // for a card without an item: null would otherwise equal null and the empty card would match.
  if (!card || !hotspot || card->CurrentItem().Get() != hotspot.Get()) return;
  IndicatorTargetsList* registry = list.Get();
  if (!registry) return;
  // Replaces the target of an earlier event, so `Deactivate` names the latest one.
  hotspotIndicator =
      RequestIndicatorForTransform(OwnerRef(), registry, OnChangeToButtonColectible.Get(), OnTargetActivationRequest.Get());
}

void HandlerTranformGameItem::Deactivate() { RequestIndicatorDeactivation(hotspotIndicator, OnTargetDeactivationRequest.Get()); }

}  // namespace nelva
