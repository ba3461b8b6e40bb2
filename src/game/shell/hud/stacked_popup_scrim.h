#pragma once
// The deep scrim of a popup that opens both on its own and over another popup: the small hotspot card is a light
// banner over the world, but over the next-career popup it must hide that popup and its close button, as every
// stacked popup does. `scrim` (a child of the view) shows while another popup lies beneath the one whose view this
// component is on, and is hidden otherwise; it is looked at as the popup is about to show and whenever a window
// hides.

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
