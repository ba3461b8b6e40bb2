/*
 * Turns the component's own tags into one decision and shows or hides its object by it. Enabling,
 * a real addition or removal, and a change notice that concerns the component lead to
 * `SetUsability`, which hands the answer to the virtual `Usable(bool)`, so a subclass can show it
 * in another way.
 */
#include "game/items/tags/tags_component.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/items/tags/tag_manager_asset.h"

namespace nelva {

void TagsComponent::Describe(engine::TypeBuilder<TagsComponent>& type) {
  type.Base<engine::Component>()
      .Field("OnTagsChanged", &TagsComponent::OnTagsChanged)
      .Field("tagAssets", &TagsComponent::tagAssets)
      .Field("manager", &TagsComponent::manager)
      .Field("usable", &TagsComponent::usable)
      .Method("SetUsability", &TagsComponent::SetUsability);
}

bool TagsComponent::Usable() const { return usable; }

void TagsComponent::Usable(bool value) {
  usable = value;
  // The flag is stored first, so whatever the activation sets off already reads the new decision.
  Owner().SetActive(value);
}

void TagsComponent::SetUsability() {
  const TagManagerAsset* service = manager.Get();
  Usable(service ? service->IsTagComponentUsable(*this) : true);
}

void TagsComponent::AddTag(engine::Ref<TagAsset> tag) {
  // Keeping duplicates out matters because `RemoveTag` erases just the first match.
  if (!tag || std::find(tagAssets.begin(), tagAssets.end(), tag) != tagAssets.end()) return;
  tagAssets.push_back(tag);
  SetUsability();
}

void TagsComponent::RemoveTag(engine::Ref<TagAsset> tag) {
  auto found = std::find(tagAssets.begin(), tagAssets.end(), tag);
  if (found == tagAssets.end()) return;
  tagAssets.erase(found);
  SetUsability();
}

void TagsComponent::ClearTags() { tagAssets.clear(); }

void TagsComponent::OnTagsChangedReaction(TagList tags) {
  if (!tags) {
    SetUsability();
    return;
  }
  // Every tag is looked at, as its own reaction, before deciding once.
  bool concerned = false;
  // The call stands left of `||` on purpose: the other way round, the first match would
  // short-circuit it, and a list {a, b} with a matching would leave b unasked.
  for (const engine::Ref<TagAsset>& tag : *tags) concerned = OnTagChangedReaction(tag) || concerned;
  if (concerned) SetUsability();
}

bool TagsComponent::OnTagChangedReaction(const engine::Ref<TagAsset>& tag) const {
  return !tag || std::find(tagAssets.begin(), tagAssets.end(), tag) != tagAssets.end();
}

void TagsComponent::OnWake() { OnTagsChanged.AddEventListener({this, &TagsComponent::OnTagsChangedReaction}); }

void TagsComponent::OnEnabled() { SetUsability(); }

void TagsComponent::OnDestroyed() { OnTagsChanged.RemoveEventListener({this, &TagsComponent::OnTagsChangedReaction}); }

}  // namespace nelva
