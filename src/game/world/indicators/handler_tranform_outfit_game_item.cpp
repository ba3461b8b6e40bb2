/*
 * Filters an item event by the card this object belongs to, and on a match registers the object as
 * an indicator target and requests its activation. `hotspotIndicator` carries the target from that
 * call to `Deactivate`, which makes the opposite request.
 */
#include "game/world/indicators/handler_tranform_outfit_game_item.h"

#include "engine/content/describe.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/dressup/ui_career_configurator.h"
#include "game/world/indicators/indicator_target.h"
#include "game/world/indicators/indicator_targets_list.h"
#include "game/world/indicators/transform_indicator_requests.h"

namespace nelva {

void HandlerTranformOutfitGameItem::Describe(engine::TypeBuilder<HandlerTranformOutfitGameItem>& type) {
  type.Base<engine::Component>()
      .Field("OnTargetActivationRequest", &HandlerTranformOutfitGameItem::OnTargetActivationRequest)
      .Field("OnTargetDeactivationRequest", &HandlerTranformOutfitGameItem::OnTargetDeactivationRequest)
      .Field("OnChangeToButtonCareer", &HandlerTranformOutfitGameItem::OnChangeToButtonCareer)
      .Field("transformOutfitFTUE", &HandlerTranformOutfitGameItem::transformOutfitFTUE)
      .Field("_conf", &HandlerTranformOutfitGameItem::_conf)
      .Field("list", &HandlerTranformOutfitGameItem::list)
      .Field("hotspotIndicator", &HandlerTranformOutfitGameItem::hotspotIndicator)
      .Method("GetTransformGameItem", &HandlerTranformOutfitGameItem::GetTransformGameItem)
      .Method("Deactivate", &HandlerTranformOutfitGameItem::Deactivate);
}

void HandlerTranformOutfitGameItem::OnEnabled() {
  // Bound to the enabled time: an event raised while this component is disabled is missed and not
  // made up for later.
  transformOutfitFTUE.AddEventListener({this, &HandlerTranformOutfitGameItem::GetTransformGameItem});
}

void HandlerTranformOutfitGameItem::OnDisabled() {
  transformOutfitFTUE.RemoveEventListener({this, &HandlerTranformOutfitGameItem::GetTransformGameItem});
}

void HandlerTranformOutfitGameItem::GetTransformGameItem(engine::Ref<GameItem> item) {
  const UI_Career_Configurator* card = _conf.Get();
  // The match is by identity, so a different object describing the same career does not count. A
  // null item is refused first, since it would equal the null item of an empty card.
  if (!card || !item || card->CurrentItem().Get() != item.Get()) return;
  IndicatorTargetsList* registry = list.Get();
  // Checked before anything is assigned or raised: without a registry the previously remembered
  // target stays and no event goes out.
  if (!registry) return;
  hotspotIndicator =
      RequestIndicatorForTransform(OwnerRef(), registry, OnChangeToButtonCareer.Get(), OnTargetActivationRequest.Get());
}

void HandlerTranformOutfitGameItem::Deactivate() {
  // Does not clear `hotspotIndicator`, so the same target is passed again on a further call, and
  // null if no item has matched yet.
  RequestIndicatorDeactivation(hotspotIndicator, OnTargetDeactivationRequest.Get());
}

}  // namespace nelva
