#pragma once
// Switches the tags of careers with the character's outfit: after every dressing it withdraws the tags of the
// career worn before from the enabled tags and then enables those of the career worn now, so that scene objects
// and controls of a career are usable only while the character wears it. A career is recognised by its first
// outfit preset's category (`presetCategory`): the preset of that category identifies the whole outfit.
//
// It hears the dressing-completed event from waking until destroyed, and raises the two tag requests within
// that event. The careers service and the category are authored; the request events may be unset.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/items/dressing/dressable_entity_game_events.h"
#include "game/items/tags/tags_game_event.h"

namespace nelva {

class OutfitGameItem;
class OutfitsManager;
class PresetCategoryAsset;

class AddTagFromOutfit : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AddTagFromOutfit>& type);

  void OnDressableEntityCompletedReaction(engine::Ref<DressableEntity> entity, std::vector<std::string> before,
                                          std::vector<std::string> after);
  /// The first career, over the identifiers in order, that holds the preset and whose first outfit preset is of
  /// `presetCategory`; null when none is.
  engine::Ref<OutfitGameItem> GetOutfitFromStringList(const std::vector<std::string>& ids) const;
  /// A new list with the career's tags; empty for no career.
  TagAssetList GetTagFromGameItem(const engine::Ref<OutfitGameItem>& outfit) const;
  /// The tags looked up last: the new career's, else the old one's, else none.
  const TagAssetList& tags() const { return tags_; }

  DressableEntityCompletedGameEventHandle OnDressableEntityCompleted;
  engine::Ref<TagsGameEvent> OnTagsActivationRequest;
  engine::Ref<TagsGameEvent> OnRemoveTagFromActivesRequestEvt;
  engine::Ref<OutfitsManager> _manager;
  engine::Ref<PresetCategoryAsset> presetCategory;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  TagAssetList tags_;
};

}  // namespace nelva
