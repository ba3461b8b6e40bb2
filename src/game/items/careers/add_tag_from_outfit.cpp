/*
 * Turns a finished dressing into at most two tag requests. The identifiers worn before and after
 * are each resolved to a career through the careers service, and that career's tags go out with
 * the withdraw or the enable event. `tags_` is overwritten at each step, so after the reaction it
 * holds the result of the last career found.
 */
#include "game/items/careers/add_tag_from_outfit.h"

#include "engine/content/describe.h"
#include "game/items/careers/nv_preset_game_item.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/careers/outfits_manager.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressing/preset_category_asset.h"

namespace nelva {

void AddTagFromOutfit::Describe(engine::TypeBuilder<AddTagFromOutfit>& type) {
  type.Base<engine::Component>()
      .Field("OnDressableEntityCompleted", &AddTagFromOutfit::OnDressableEntityCompleted)
      .Field("OnTagsActivationRequest", &AddTagFromOutfit::OnTagsActivationRequest)
      .Field("OnRemoveTagFromActivesRequestEvt", &AddTagFromOutfit::OnRemoveTagFromActivesRequestEvt)
      .Field("_manager", &AddTagFromOutfit::_manager)
      .Field("presetCategory", &AddTagFromOutfit::presetCategory);
}

void AddTagFromOutfit::OnWake() {
  OnDressableEntityCompleted.AddEventListener({this, &AddTagFromOutfit::OnDressableEntityCompletedReaction});
}

void AddTagFromOutfit::OnDestroyed() {
  // Must name the same object and method as the registration in `OnWake`, so that the event does
  // not call a destroyed component.
  OnDressableEntityCompleted.RemoveEventListener({this, &AddTagFromOutfit::OnDressableEntityCompletedReaction});
}

// NOLINTBEGIN(performance-unnecessary-value-param): the event's callbacks take its payload by value
void AddTagFromOutfit::OnDressableEntityCompletedReaction(engine::Ref<DressableEntity> entity, std::vector<std::string> before,
                                                          std::vector<std::string> after) {
  (void)entity;
  // Emptied first so that a dressing with no career before or after leaves no tags from an earlier
  // one.
  tags_.clear();
  // Withdrawn first: a tag that both careers carry stays enabled.
  if (const engine::Ref<OutfitGameItem> old = GetOutfitFromStringList(before)) {
    tags_ = GetTagFromGameItem(old);
    if (TagsGameEvent* withdraw = OnRemoveTagFromActivesRequestEvt.Get()) withdraw->Raise(TagList(tags_));
  }
  // Not compared with the old career: when the career is unchanged, its tags are withdrawn and
  // enabled again.
  if (const engine::Ref<OutfitGameItem> worn = GetOutfitFromStringList(after)) {
    tags_ = GetTagFromGameItem(worn);
    if (TagsGameEvent* enable = OnTagsActivationRequest.Get()) enable->Raise(TagList(tags_));
  }
}
// NOLINTEND(performance-unnecessary-value-param)

engine::Ref<OutfitGameItem> AddTagFromOutfit::GetOutfitFromStringList(const std::vector<std::string>& ids) const {
  const OutfitsManager* careers = _manager.Get();
  // Without the service no career is found, so the reaction raises neither request.
  if (!careers) return nullptr;
  for (const std::string& id : ids) {
    const engine::Ref<OutfitGameItem> career = careers->GetOutfitPackage(id);
    if (!career) continue;
    const std::vector<engine::Ref<NVPresetGameItem>> outfits = career->Outfits();
    // A career whose first outfit is absent or of another category does not end the search. For
    // two identifiers where only the second leads to a career of `presetCategory`, the first is
    // passed over and the second's career is returned.
    if (!outfits.empty() && outfits.front() && outfits.front()->PresetCategory() == presetCategory) return career;
  }
  return nullptr;
}

TagAssetList AddTagFromOutfit::GetTagFromGameItem(const engine::Ref<OutfitGameItem>& outfit) const {
  return outfit ? outfit->Tags() : TagAssetList{};
}

}  // namespace nelva
