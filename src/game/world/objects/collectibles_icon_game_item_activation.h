#pragma once
// A collectible's icon: shown by its item's availability like any `GameItemActivation`, and it carries a tagged
// companion object along, active exactly while the icon is active in the hierarchy. The companion is authored and
// may be null.

#include "engine/core/ref.h"
#include "game/items/availability/game_item_activation.h"

namespace nelva {

class TagsComponent;

class CollectiblesIconGameItemActivation : public GameItemActivation {
 public:
  static void Describe(engine::TypeBuilder<CollectiblesIconGameItemActivation>& type);

  /// The base evaluation, then the companion follows the icon. A forced `Refresh(true)` does not pass here.
  void SetActive() override;

  engine::Ref<TagsComponent> _tagsComponent;
};

}  // namespace nelva
