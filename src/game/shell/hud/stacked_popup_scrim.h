#pragma once
// The deep scrim of a popup that opens both on its own and over another popup: the small hotspot card is a light
// banner over the world, but over the next-career popup it must hide that popup and its close button, as every
// stacked popup does. `scrim` (a child of the view) shows while another popup lies beneath the one whose view this
// component is on, and is hidden otherwise; it is looked at as the popup is about to show and whenever a window
// hides. When the popup beneath has a picture of the screen that it captured before it showed, `scene` (a raw image
// over the shade) shows that picture while the shade does, so that the world stays in view, frosted, behind this
// popup while the one beneath is hidden; without a picture, or without `scene`, the plain shade shows.

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/windows/window.h"

namespace nelva {

class StackedPopupScrim : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<StackedPopupScrim>& type);

  engine::Ref<engine::SceneObject> scrim;
  engine::Ref<engine::SceneObject> scene;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void PreShown(trelvix::window_manager::Window* window, bool forward);
  void Hidden(trelvix::window_manager::Window* window);
  /// Shows the scrim when a popup lies beneath the one whose view holds this component.
  void Update();
};

}  // namespace nelva
