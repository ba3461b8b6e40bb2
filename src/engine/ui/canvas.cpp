#include "engine/ui/canvas.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Base<Component>().Field("sortingOrder", &Canvas::sortingOrder).Field("overrideSorting", &Canvas::overrideSorting);
}

bool Canvas::IsRoot() const {
  for (const SceneObject* at = Owner().Parent(); at; at = at->Parent()) {
    if (Canvas* above = at->GetComponent<Canvas>(); above && above->Enabled()) return false;
  }
  return true;
}

void Canvas::OnEnabled() {
  layoutDirty_ = true;
  UiSystem::Of(Engine::Current()).Add(this);
}

void Canvas::OnDisabled() { UiSystem::Of(Engine::Current()).Remove(this); }

void Canvas::OnLateFrame() {
  // Layout comes after the game's late updates of the frame have had their say; drawing repeats the check,
  // which costs nothing when nothing changed.
  UiSystem::Of(Engine::Current()).UpdateCanvas(*this);
}

void ForceUpdateCanvases() { UiSystem::Of(Engine::Current()).UpdateLayout(true); }

}  // namespace engine::ui
