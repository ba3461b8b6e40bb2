/*
 * Describes the group's settings to content and decides whether controls may respond, by walking
 * from an object up through its ancestors.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Base<Component>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

bool GroupsAllowInteraction(const SceneObject& object) {
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    for (const Ref<Component>& component : at->Components()) {
      auto* group = dynamic_cast<CanvasGroup*>(component.Get());
      if (!group || !group->Enabled()) continue;
      // Tested before ignoreParentGroups, so a group that ignores those above it still blocks
      // through its own flag.
      if (!group->interactable) return false;
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace engine::ui
