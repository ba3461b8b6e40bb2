#pragma once
// The tag service: which tags are enabled and which disabled right now, and the defaults that a reset returns to.
// It changes them on request events from anywhere (graph nodes, captures, the tutorial, dressing) and raises
// `OnTagsChanged` after every change, synchronously, so that every tagged component decides within the
// requester's call. Until `Init` runs (authored start-up wiring calls it) the lists hold what the asset was loaded
// with and no request is heard. Every add keeps a tag in at most one of the two current lists and in at most one
// of the two default lists. Null tags are ignored everywhere; events are authored and may be null.

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/tags/tags_game_event.h"

namespace nelva {

class TagsComponent;

class TagManagerAsset : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<TagManagerAsset>& type);

  /// Resets to the defaults, then starts hearing the nine requests.
  void Init();
  /// The current lists become copies of the defaults; raises `OnTagsChanged` with no list.
  void ClearTags();

  // The plural forms apply their single form to every tag in order, through virtual dispatch, and then raise
  // `OnTagsChanged` with the given list, also when nothing changed. The single forms raise nothing.
  virtual void AddTagsToEnabled(TagList tags);
  virtual void AddTagToEnabled(engine::Ref<TagAsset> tag);
  virtual void AddTagsToDisabled(TagList tags);
  virtual void AddTagToDisabled(engine::Ref<TagAsset> tag);
  virtual void RemoveTagsFromEnabled(TagList tags);
  virtual void RemoveTagFromEnabled(engine::Ref<TagAsset> tag);
  virtual void RemoveTagsFromDisabled(TagList tags);
  virtual void RemoveTagFromDisabled(engine::Ref<TagAsset> tag);
  /// Default and current at once. A tag already in the default enabled list changes nothing, not even the
  /// current lists.
  virtual void AddTagsToDefaultEnabled(TagList tags);
  virtual void AddTagToDefaultEnabled(engine::Ref<TagAsset> tag);
  virtual void AddTagsToDefaultDisabled(TagList tags);
  virtual void AddTagToDefaultDisabled(engine::Ref<TagAsset> tag);
  virtual void RemoveTagsFromDefaultEnabled(TagList tags);
  virtual void RemoveTagFromDefaultEnabled(engine::Ref<TagAsset> tag);
  virtual void RemoveTagsFromDefaultDisabled(TagList tags);
  virtual void RemoveTagFromDefaultDisabled(engine::Ref<TagAsset> tag);
  virtual void RemoveTagFromList(engine::Ref<TagAsset> tag, TagAssetList& list);

  /// In the current enabled list and not in the current disabled one.
  bool IsTagEnabled(const engine::Ref<TagAsset>& tag) const;
  /// In the current disabled list and not in the current enabled one.
  bool IsTagDisabled(const engine::Ref<TagAsset>& tag) const;
  /// No disabled tag and at least one enabled one; a component without tags is never usable, with a warning.
  bool IsTagComponentUsable(const TagsComponent& component) const;

  /// Unloaded or at the end of the run: stops hearing requests and resets.
  void OnDisabled() override;

  TagsGameEventHandle OnTagsDeactivationRequest;
  TagsGameEventHandle OnTagsActivationRequest;
  TagsGameEventHandle OnRemoveTagsFromActivesRequest;
  TagsGameEventHandle OnRemoveTagsFromInactivesRequest;
  TagsGameEventHandle AddTagsToDefaultEnabledEvent;
  TagsGameEventHandle AddTagsToDefaultDisabledEvent;
  TagsGameEventHandle RemoveTagsFromDefaultEnabledEvent;
  TagsGameEventHandle RemoveTagsFromDefaultDisabledEvent;
  GameEventHandle OnResetTagRequest;
  engine::Ref<TagsGameEvent> OnTagsChanged;
  TagAssetList defaultEnabledTagAssets;
  TagAssetList defaultDisabledTagAssets;
  TagAssetList enabledTagAssets;
  TagAssetList disabledTagAssets;

 private:
  void RaiseChanged(const TagList& tags);
};

}  // namespace nelva
