#pragma once
// A tagged part of the scene: it carries its own tags and asks the tag service whether it is usable, and a plain
// one shows its object exactly while it is. It hears the service's change notice from waking until destroyed, so a
// component whose object it has hidden still hears changes and can show it again. Without a service (`manager`
// may be null) it is always usable. Subclasses that add their own wake, enable or destroy code call these.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/tags/tags_game_event.h"

namespace nelva {

class TagManagerAsset;

class TagsComponent : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TagsComponent>& type);

  /// A copy of the component's tags.
  TagAssetList Tags() const { return tagAssets; }
  virtual bool Usable() const;
  /// Stores the flag and shows or hides the component's own object.
  virtual void Usable(bool value);

  /// Decides again: usable without a service, else as the service says.
  void SetUsability();
  /// Appends and decides again, unless the component has the tag already.
  void AddTag(engine::Ref<TagAsset> tag);
  /// Removes and decides again, when the component has the tag.
  void RemoveTag(engine::Ref<TagAsset> tag);
  /// Empties the list without deciding again.
  void ClearTags();

  /// A missing list decides again; an empty one does nothing; otherwise decides again when one of the tags
  /// concerns the component.
  void OnTagsChangedReaction(TagList tags);
  /// The component has `tag`, or `tag` is null.
  bool OnTagChangedReaction(const engine::Ref<TagAsset>& tag) const;

  TagsGameEventHandle OnTagsChanged;
  TagAssetList tagAssets;
  engine::Ref<TagManagerAsset> manager;
  bool usable = false;  ///< the last decision

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDestroyed() override;
};

}  // namespace nelva
