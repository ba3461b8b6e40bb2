/*
 * Keeps two live lists of tags, enabled and disabled, and two default lists from which they are
 * reset. Requests arrive as events, each bound in Init to a batch method that applies a single-tag
 * method to each entry and then raises OnTagsChanged once. Adding a tag to one list takes it out
 * of the opposite one, and changes to the defaults are carried into the live lists too. Components
 * ask IsTagComponentUsable whether their tags allow use, which reads the live lists only.
 */
#include "game/items/tags/tag_manager_asset.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/items/tags/tags_component.h"

namespace nelva {
namespace {

bool Holds(const TagAssetList& list, const engine::Ref<TagAsset>& tag) {
  return std::find(list.begin(), list.end(), tag) != list.end();
}

}  // namespace

void TagManagerAsset::Describe(engine::TypeBuilder<TagManagerAsset>& type) {
  type.Base<engine::Asset>()
      .Field("OnTagsDeactivationRequest", &TagManagerAsset::OnTagsDeactivationRequest)
      .Field("OnTagsActivationRequest", &TagManagerAsset::OnTagsActivationRequest)
      .Field("OnRemoveTagsFromActivesRequest", &TagManagerAsset::OnRemoveTagsFromActivesRequest)
      .Field("OnRemoveTagsFromInactivesRequest", &TagManagerAsset::OnRemoveTagsFromInactivesRequest)
      .Field("AddTagsToDefaultEnabledEvent", &TagManagerAsset::AddTagsToDefaultEnabledEvent)
      .Field("AddTagsToDefaultDisabledEvent", &TagManagerAsset::AddTagsToDefaultDisabledEvent)
      .Field("RemoveTagsFromDefaultEnabledEvent", &TagManagerAsset::RemoveTagsFromDefaultEnabledEvent)
      .Field("RemoveTagsFromDefaultDisabledEvent", &TagManagerAsset::RemoveTagsFromDefaultDisabledEvent)
      .Field("OnResetTagRequest", &TagManagerAsset::OnResetTagRequest)
      .Field("OnTagsChanged", &TagManagerAsset::OnTagsChanged)
      .Field("defaultEnabledTagAssets", &TagManagerAsset::defaultEnabledTagAssets)
      .Field("defaultDisabledTagAssets", &TagManagerAsset::defaultDisabledTagAssets)
      .Field("enabledTagAssets", &TagManagerAsset::enabledTagAssets)
      .Field("disabledTagAssets", &TagManagerAsset::disabledTagAssets)
      .Method("Init", &TagManagerAsset::Init)
      .Method("ClearTags", &TagManagerAsset::ClearTags);
}

// The live lists are filled from the defaults before any request can be heard, so the first
// request works on a complete state. The reset also raises OnTagsChanged.
void TagManagerAsset::Init() {
  ClearTags();
  OnTagsActivationRequest.AddEventListener({this, &TagManagerAsset::AddTagsToEnabled});
  OnTagsDeactivationRequest.AddEventListener({this, &TagManagerAsset::AddTagsToDisabled});
  OnRemoveTagsFromActivesRequest.AddEventListener({this, &TagManagerAsset::RemoveTagsFromEnabled});
  OnRemoveTagsFromInactivesRequest.AddEventListener({this, &TagManagerAsset::RemoveTagsFromDisabled});
  AddTagsToDefaultEnabledEvent.AddEventListener({this, &TagManagerAsset::AddTagsToDefaultEnabled});
  AddTagsToDefaultDisabledEvent.AddEventListener({this, &TagManagerAsset::AddTagsToDefaultDisabled});
  RemoveTagsFromDefaultEnabledEvent.AddEventListener({this, &TagManagerAsset::RemoveTagsFromDefaultEnabled});
  RemoveTagsFromDefaultDisabledEvent.AddEventListener({this, &TagManagerAsset::RemoveTagsFromDefaultDisabled});
  OnResetTagRequest.AddEventListener({this, &TagManagerAsset::ClearTags});
}

// Undoes Init: each listener added there is removed here, then the live lists go back to the
// defaults, so runtime changes don't outlast the asset's use. Default lists altered through events
// keep their alterations.
void TagManagerAsset::OnDisabled() {
  OnTagsActivationRequest.RemoveEventListener({this, &TagManagerAsset::AddTagsToEnabled});
  OnTagsDeactivationRequest.RemoveEventListener({this, &TagManagerAsset::AddTagsToDisabled});
  OnRemoveTagsFromActivesRequest.RemoveEventListener({this, &TagManagerAsset::RemoveTagsFromEnabled});
  OnRemoveTagsFromInactivesRequest.RemoveEventListener({this, &TagManagerAsset::RemoveTagsFromDisabled});
  AddTagsToDefaultEnabledEvent.RemoveEventListener({this, &TagManagerAsset::AddTagsToDefaultEnabled});
  AddTagsToDefaultDisabledEvent.RemoveEventListener({this, &TagManagerAsset::AddTagsToDefaultDisabled});
  RemoveTagsFromDefaultEnabledEvent.RemoveEventListener({this, &TagManagerAsset::RemoveTagsFromDefaultEnabled});
  RemoveTagsFromDefaultDisabledEvent.RemoveEventListener({this, &TagManagerAsset::RemoveTagsFromDefaultDisabled});
  OnResetTagRequest.RemoveEventListener({this, &TagManagerAsset::ClearTags});
  ClearTags();
}

// Replaces both live lists, dropping whatever was enabled or disabled since the last reset. The
// change is raised without a tag list because it isn't limited to particular tags.
void TagManagerAsset::ClearTags() {
  enabledTagAssets = defaultEnabledTagAssets;
  disabledTagAssets = defaultDisabledTagAssets;
  RaiseChanged(std::nullopt);
}

// The event goes out after the loop, so listeners see the whole batch applied. It's raised even
// when the list is absent or no tag changed place.
void TagManagerAsset::AddTagsToEnabled(TagList tags) {
  if (tags) {
    for (const engine::Ref<TagAsset>& tag : *tags) AddTagToEnabled(tag);
  }
  RaiseChanged(tags);
}

// Moves the tag rather than just adding it. Null tags and tags already enabled are ignored, which
// keeps the list free of duplicates.
void TagManagerAsset::AddTagToEnabled(engine::Ref<TagAsset> tag) {
  if (!tag || Holds(enabledTagAssets, tag)) return;
  RemoveTagFromList(tag, disabledTagAssets);
  enabledTagAssets.push_back(tag);
}

void TagManagerAsset::AddTagsToDisabled(TagList tags) {
  if (tags) {
    for (const engine::Ref<TagAsset>& tag : *tags) AddTagToDisabled(tag);
  }
  RaiseChanged(tags);
}

// Mirror of AddTagToEnabled: a tag enabled before leaves that list and is then neither duplicated
// nor held in both.
void TagManagerAsset::AddTagToDisabled(engine::Ref<TagAsset> tag) {
  if (!tag || Holds(disabledTagAssets, tag)) return;
  RemoveTagFromList(tag, enabledTagAssets);
  disabledTagAssets.push_back(tag);
}

void TagManagerAsset::RemoveTagsFromEnabled(TagList tags) {
  if (tags) {
    for (const engine::Ref<TagAsset>& tag : *tags) RemoveTagFromEnabled(tag);
  }
  RaiseChanged(tags);
}

// The tag isn't moved to the disabled list. It ends up in neither, which is a third state: not
// enabled, but not blocking a component either.
void TagManagerAsset::RemoveTagFromEnabled(engine::Ref<TagAsset> tag) { RemoveTagFromList(tag, enabledTagAssets); }

void TagManagerAsset::RemoveTagsFromDisabled(TagList tags) {
  if (tags) {
    for (const engine::Ref<TagAsset>& tag : *tags) RemoveTagFromDisabled(tag);
  }
  RaiseChanged(tags);
}

void TagManagerAsset::RemoveTagFromDisabled(engine::Ref<TagAsset> tag) { RemoveTagFromList(tag, disabledTagAssets); }

void TagManagerAsset::AddTagsToDefaultEnabled(TagList tags) {
  if (tags) {
    for (const engine::Ref<TagAsset>& tag : *tags) AddTagToDefaultEnabled(tag);
  }
  RaiseChanged(tags);
}

// Changes the default and the live state together, so the tag takes effect at once and also
// survives ClearTags. A tag that is already a default enabled one returns early, and its live
// state is then left alone: if it was disabled at runtime, it stays so until a reset.
void TagManagerAsset::AddTagToDefaultEnabled(engine::Ref<TagAsset> tag) {
  if (!tag || Holds(defaultEnabledTagAssets, tag)) return;
  RemoveTagFromList(tag, defaultDisabledTagAssets);
  defaultEnabledTagAssets.push_back(tag);
  AddTagToEnabled(tag);
}

void TagManagerAsset::AddTagsToDefaultDisabled(TagList tags) {
  if (tags) {
    for (const engine::Ref<TagAsset>& tag : *tags) AddTagToDefaultDisabled(tag);
  }
  RaiseChanged(tags);
}

// Same steps as AddTagToDefaultEnabled with the lists swapped, including the early return that
// leaves the live state untouched.
void TagManagerAsset::AddTagToDefaultDisabled(engine::Ref<TagAsset> tag) {
  if (!tag || Holds(defaultDisabledTagAssets, tag)) return;
  RemoveTagFromList(tag, defaultEnabledTagAssets);
  defaultDisabledTagAssets.push_back(tag);
  AddTagToDisabled(tag);
}

void TagManagerAsset::RemoveTagsFromDefaultEnabled(TagList tags) {
  if (tags) {
    for (const engine::Ref<TagAsset>& tag : *tags) RemoveTagFromDefaultEnabled(tag);
  }
  RaiseChanged(tags);
}

// Also takes the tag out of the live enabled list, even if a runtime request had put it there. A
// tag that is currently in the live disabled list remains there.
void TagManagerAsset::RemoveTagFromDefaultEnabled(engine::Ref<TagAsset> tag) {
  RemoveTagFromList(tag, defaultEnabledTagAssets);
  RemoveTagFromEnabled(tag);
}

void TagManagerAsset::RemoveTagsFromDefaultDisabled(TagList tags) {
  if (tags) {
    for (const engine::Ref<TagAsset>& tag : *tags) RemoveTagFromDefaultDisabled(tag);
  }
  RaiseChanged(tags);
}

// Touches only the two disabled lists, so the tag becomes neutral and not enabled.
void TagManagerAsset::RemoveTagFromDefaultDisabled(engine::Ref<TagAsset> tag) {
  RemoveTagFromList(tag, defaultDisabledTagAssets);
  RemoveTagFromDisabled(tag);
}

// Erases the first match only, which is enough as the add methods don't insert duplicates. A null
// or unknown tag leaves the list unchanged.
void TagManagerAsset::RemoveTagFromList(engine::Ref<TagAsset> tag, TagAssetList& list) {
  if (!tag) return;
  auto found = std::find(list.begin(), list.end(), tag);
  if (found != list.end()) list.erase(found);
}

// Both lists are checked because the defaults are copied as they are: a tag present in both
// default lists would land in both live ones, and then counts as neither enabled nor disabled.
bool TagManagerAsset::IsTagEnabled(const engine::Ref<TagAsset>& tag) const {
  return Holds(enabledTagAssets, tag) && !Holds(disabledTagAssets, tag);
}

bool TagManagerAsset::IsTagDisabled(const engine::Ref<TagAsset>& tag) const {
  return Holds(disabledTagAssets, tag) && !Holds(enabledTagAssets, tag);
}

// A component is usable when at least one of its tags is enabled and none is disabled. Take A
// enabled, B disabled and C in neither list: A with C is usable, A with B isn't, and C alone
// isn't. A component without tags is refused with a warning.
bool TagManagerAsset::IsTagComponentUsable(const TagsComponent& component) const {
  const TagAssetList& tags = component.tagAssets;
  if (tags.empty()) {
    engine::Log::Warning(
        "{} tagsComponent has not tags to be checked so it will NOT be usable. Check if this component is meaningful.",
        component.Owner().DebugName());
    return false;
  }
  bool anyEnabled = false;
  for (const engine::Ref<TagAsset>& tag : tags) {
    // A disabled tag decides at once, whatever came before it. An enabled one is only noted, since
    // a later tag may still be disabled.
    if (IsTagDisabled(tag)) return false;
    anyEnabled = anyEnabled || IsTagEnabled(tag);
  }
  return anyEnabled;
}

// An unset event is skipped, so the lists can change with nobody to tell. An empty optional stands
// for a full reset, as sent by ClearTags.
void TagManagerAsset::RaiseChanged(const TagList& tags) {
  if (TagsGameEvent* changed = OnTagsChanged.Get()) changed->Raise(tags);
}

}  // namespace nelva
