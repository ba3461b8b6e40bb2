#pragma once
// Settings for everything under its object: an alpha that multiplies theirs, whether their controls respond
// (`interactable`), and whether touches stop on their graphics at all (`blocksRaycasts`; a fading popup turns it
// off so that presses reach what is below). Groups nest unless one ignores those above it.

#include "engine/scene/component.h"

namespace engine {
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& type);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

/// Whether the enabled groups at and above `object` let its controls respond.
bool GroupsAllowInteraction(const SceneObject& object);

}  // namespace engine::ui
