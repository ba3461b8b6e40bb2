/*
 * Extends the base's availability evaluation by copying the icon's resulting state to a companion
 * object.
 */
#include "game/world/objects/collectibles_icon_game_item_activation.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/items/tags/tags_component.h"

namespace nelva {

void CollectiblesIconGameItemActivation::Describe(engine::TypeBuilder<CollectiblesIconGameItemActivation>& type) {
  type.Base<GameItemActivation>().Field("_tagsComponent", &CollectiblesIconGameItemActivation::_tagsComponent);
}

void CollectiblesIconGameItemActivation::SetActive() {
  GameItemActivation::SetActive();
  // Read after the base call, which may have just changed the state. The hierarchy state is used,
  // so an icon under a hidden parent hides its companion even if its own flag is on.
  if (TagsComponent* companion = _tagsComponent.Get()) companion->Owner().SetActive(Owner().ActiveInHierarchy());
}

}  // namespace nelva
